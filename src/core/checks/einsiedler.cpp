// Hermits: an empty cell for which the placed digits of its row, column and box leave one digit.

#include <bit>

#include "checks/pruefverfahren.h"

void Pruefverfahren::Einsiedler() {
  Brett& b = b_;
  Fundmelder* m = Melder();
  // The placed digits do not change during the scan, so each unit's blocked set is taken once.
  Maske zeile[10] = {}, spalte[10] = {}, quadrant[10] = {};
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = b.Setzungen[z][s];
      if (v < 1 || v > 9) continue;
      zeile[z] |= Bit(v);
      spalte[s] |= Bit(v);
      quadrant[3 * ((z - 1) / 3) + (s - 1) / 3 + 1] |= Bit(v);
    }
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      if (b.Setzungen[z][s] != 0) continue;
      const Maske frei =
          kAlleOptionen & Maske(~(zeile[z] | spalte[s] | quadrant[3 * ((z - 1) / 3) + (s - 1) / 3 + 1]));
      const int K = AnzahlBits(Maske(frei));
      if (K > 1) continue;
      // Who hears only what strikes is not told of a hermit whose cell holds its digit alone.
      if (m && m->NurWirksame() && b.Opt[z][s] == frei) continue;
      if (m) {
        Fund& f = m->Neu(7, K == 0 ? FundArt::EinsiedlerWiderspruch : FundArt::Einsiedler);
        f.NeueZelle(z, s);
        f.Ziffern = frei;
        if (K == 1) {
          f.Platz = {uint8_t(z), uint8_t(s)};
          f.Ziffer = std::countr_zero(unsigned(frei));
        }
        m->Melden();
      }
      // A hermit's digit is set even if another check had struck it: the placed digits leave
      // nothing else. A dead cell loses every candidate.
      b.Opt[z][s] = frei;
      if (m) m->Angewendet();
    }
}
