// Any bytes as a puzzle file, opened into a running core: the board must hold only digits 0..9
// and, with the input check ticked, never two equal digits in a row, column or box.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_hilfe.h"
#include "gitterlupe.h"
#include "textdatei/textdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static StilleOberflaeche o;
  static Gitterlupe g(o);
  const auto zeilen = Textdatei::InZeilen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  g.Dateiwege.RaetselEinlesen("fuzz.txt", zeilen);
  if (!fuzz::Gesund(g.Spielbrett) || g.Zwischenstaende.AnzZW() != 1) std::abort();
  // Each run adds one intermediate state; the next run starts from an empty store.
  g.Zwischenstaende.Leeren();
  return 0;
}
