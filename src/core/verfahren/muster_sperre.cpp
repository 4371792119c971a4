// Claiming ("Block-Zeilen-Sperre"): a digit whose places in a row (column) all lie in one box must
// stand in that row (column) of the box, so the rest of the box loses it. The mirror of checks 8
// and 9, which look from the box to the line.

#include "verfahren/muster.h"
#include "verfahren/muster_lage.h"

using namespace Muster;

bool Claiming(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  const Lage l(b);
  for (int u = 0; u < 18; ++u)
    for (int n = 1; n <= 9; ++n) {
      const unsigned m = l.P[std::size_t(n)][std::size_t(u)];
      if (m == 0) continue;
      const int teil = std::countr_zero(m) / 3;
      if ((m & ~(7u << (3 * teil))) != 0) continue;
      const int linie = u % 9;
      const int q = u < 9 ? 18 + linie / 3 * 3 + teil : 18 + teil * 3 + linie / 3;
      const Zellmenge ziel =
          Ohne(l.Z[std::size_t(n)] & kEinheitMenge[std::size_t(q)], kEinheitMenge[std::size_t(u)]);
      if (Leer(ziel)) continue;
      Beginne(f, FundArt::Linie);
      MitEinheit(f, u);
      MitEinheit(f, q);
      f.Ziffern = Bit(n);
      MitZellen(f, l.Z[std::size_t(n)] & kEinheitMenge[std::size_t(u)]);
      Streiche(f, ziel, n);
      return true;
    }
  return false;
}
