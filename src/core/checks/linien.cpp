// Safe row and column identification: a digit whose candidates inside a box all lie in one row
// (column) of the box cannot stand in that row (column) outside the box.

#include <bit>

#include "checks/pruefverfahren.h"

template <bool Spalten>
void Pruefverfahren::SichereLinienIdentifikation() {
  Brett& b = b_;
  Fundmelder* m = Melder();
  // Cell (line i, position j): row i, column j in the row check, transposed in the column check.
  auto opt = [&b](int i, int j) -> Maske& { return Spalten ? b.Opt[j][i] : b.Opt[i][j]; };
  for (int qz = 1; qz <= 3; ++qz)
    for (int qs = 1; qs <= 3; ++qs) {
      const int QNr = 3 * (qz - 1) + qs;
      const int z0 = 3 * (qz - 1) + 1, s0 = 3 * (qs - 1) + 1;
      const int l0 = Spalten ? s0 : z0;  // first line of the box
      const int p0 = Spalten ? z0 : s0;  // first position of the box along a line
      // What the box holds does not change while it is examined: striking touches only cells
      // outside it.
      Maske gesetzt = 0, abschnitt[4] = {};
      for (int r = 1; r <= 3; ++r)
        for (int p = p0; p < p0 + 3; ++p) {
          const int z = Spalten ? p : l0 + r - 1, s = Spalten ? l0 + r - 1 : p;
          const int v = b.Setzungen[z][s];
          if (v >= 1 && v <= 9) gesetzt |= Bit(v);
          if (v == 0) abschnitt[r] |= b.Opt[z][s];
        }
      // The digits confined to one line of the box, per line; the strikes touch only cells
      // outside the box, so these stay as they are while it is examined.
      Maske nur[4] = {};
      for (int r = 1; r <= 3; ++r)
        nur[r] = Maske(abschnitt[r] & ~(abschnitt[r % 3 + 1] | abschnitt[(r + 1) % 3 + 1] | gesetzt) &
                       kAlleOptionen);
      if (!m) {
        // Nobody listens: each line's digits go from the rest of that line all at once.
        for (int r = 1; r <= 3; ++r)
          for (int p = 1; p <= 9; ++p)
            if (p < p0 || p >= p0 + 3) opt(l0 + r - 1, p) &= Maske(~nur[r]);
        continue;
      }
      // Who hears only what strikes is not told of a digit already gone from the rest of its
      // line, which is most of them. A strike takes only its own digit, so what the rest of a line
      // holds of the others can be taken before the first.
      if (m->NurWirksame())
        for (int r = 1; r <= 3; ++r) {
          Maske draussen = 0;
          for (int p = 1; p <= 9; ++p)
            if (p < p0 || p >= p0 + 3) draussen |= opt(l0 + r - 1, p);
          nur[r] &= draussen;
        }
      // Digit by digit, each with its record.
      for (unsigned rest = nur[1] | nur[2] | nur[3]; rest != 0; rest &= rest - 1) {
        const int n = std::countr_zero(rest);
        const int r = (nur[1] & Bit(n)) ? 1 : (nur[2] & Bit(n)) ? 2 : 3;
        const int linie = l0 + r - 1;
        Fund& f = m->Neu(Spalten ? 9 : 8, FundArt::Linie);
        f.NeueEinheit(3, QNr);
        f.NeueEinheit(Spalten ? 2 : 1, linie);
        f.Ziffern = Bit(n);
        for (int p = p0; p < p0 + 3; ++p) {
          const int z = Spalten ? p : linie, s = Spalten ? linie : p;
          if (b.Setzungen[z][s] == 0 && b.Optionen(z, s, n)) f.NeueZelle(z, s);
        }
        m->Melden();
        for (int p = 1; p <= 9; ++p)
          if (p < p0 || p >= p0 + 3) opt(linie, p) &= Maske(~Bit(n));
        m->Angewendet();
      }
    }
}

template void Pruefverfahren::SichereLinienIdentifikation<false>();
template void Pruefverfahren::SichereLinienIdentifikation<true>();
