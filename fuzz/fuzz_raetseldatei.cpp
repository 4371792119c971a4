// Any bytes as a puzzle file, opened into a running core: the board must hold only digits 0..9
// and, with the input check ticked, never two equal digits in a row, column or box.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/textdatei.h"
#include "gitterlupe.h"
#include "stille_oberflaeche.h"

namespace {
bool Doppelt(const Brett& b) {
  for (int i = 0; i < 9; ++i) {
    int zeile = 0, spalte = 0, box = 0;
    for (int j = 0; j < 9; ++j) {
      const int vz = b.Setzungen[i + 1][j + 1], vs = b.Setzungen[j + 1][i + 1];
      const int vq = b.Setzungen[3 * (i / 3) + j / 3 + 1][3 * (i % 3) + j % 3 + 1];
      for (auto [v, maske] : {std::pair{vz, &zeile}, std::pair{vs, &spalte}, std::pair{vq, &box}}) {
        if (v == 0) continue;
        if (*maske & (1 << v)) return true;
        *maske |= 1 << v;
      }
    }
  }
  return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static StilleOberflaeche o;
  static Gitterlupe g(o);
  const auto zeilen = Textdatei::InZeilen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  g.D.RaetselEinlesen("fuzz.txt", zeilen);
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (g.B.Setzungen[z][s] < 0 || g.B.Setzungen[z][s] > 9) std::abort();
  if (Doppelt(g.B) || g.ZW.AnzZW() != 1) std::abort();
  // Each run adds one intermediate state; the next run starts from an empty store.
  g.ZW.Leeren();
  return 0;
}
