// Any file through "Öffnen", the whole way from the dialog: a puzzle file of this program, a file
// of one-line puzzles with the question which one to load, a bare nine-line grid, anything else.
// The board is always a board, and a chosen one-line puzzle is the one loaded.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fenster/raetseltausch.h"
#include "fuzz_hilfe.h"
#include "gitterlupe.h"
#include "textdatei/textdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static fuzz::DateiOberflaeche o;
  static Gitterlupe g(o);
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  o.Datei = fuzz::AlsDatei(text);
  // The answer to "which puzzle": cancelled, out of range or one of the first few.
  const int antwort = int(groesse % 7) - 1;
  o.Zahl = antwort < 0 ? std::nullopt : std::optional<int>(antwort);
  g.Befehl(Bedienelement::OeffnenBt);
  if (!fuzz::Gesund(g.Spielbrett) || g.Zwischenstaende.AnzZW() > 1) std::abort();

  const auto raetsel = EinzeiligeRaetsel(Textdatei::InZeilen(text));
  const std::size_t nr = raetsel.size() == 1 ? 1 : std::size_t(o.Zahl.value_or(0));
  if (nr >= 1 && nr <= raetsel.size())
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        const int v = g.Spielbrett.Setzungen[z][s];
        if (v != 0 && v != raetsel[nr - 1][std::size_t((z - 1) * 9 + s - 1)]) std::abort();
      }
  g.Zwischenstaende.Leeren();
  return 0;
}
