// Any text pasted from the clipboard: a puzzle is loaded digit by digit through the input check,
// anything else leaves the board as it was; the board is always a board, and what is copied from
// it reads back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_hilfe.h"
#include "gitterlupe.h"
#include "textdatei/einzeilig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static StilleOberflaeche o;
  static Gitterlupe g(o);
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  const Feld9x9<int> vorher = g.Spielbrett.Setzungen;
  g.Tausch.Einfuegen(text);
  if (!fuzz::Gesund(g.Spielbrett)) std::abort();
  const auto ziffern = Einzeilig::LiesText(text);
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = g.Spielbrett.Setzungen[z][s];
      // A refused digit leaves its cell empty; no other digit can appear.
      if (ziffern ? v != 0 && v != (*ziffern)[std::size_t((z - 1) * 9 + s - 1)] : v != vorher[z][s])
        std::abort();
    }
  const std::string kopie = g.Tausch.Kopieren();
  const auto wieder = Einzeilig::LiesText(kopie);
  if (!wieder || Einzeilig::Schreibe(*wieder) != kopie) std::abort();
  g.Zwischenstaende.Leeren();
  return 0;
}
