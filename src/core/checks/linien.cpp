// Safe row and column identification: a digit whose candidates inside a box all lie in one row
// (column) of the box cannot stand in that row (column) outside the box.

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
      if (!m) {
        // Nobody listens: the digits confined to one line of the box go from the rest of that
        // line all at once, each line's with one mask.
        for (int r = 1; r <= 3; ++r) {
          const Maske nur = Maske(
              abschnitt[r] & ~(abschnitt[r % 3 + 1] | abschnitt[(r + 1) % 3 + 1] | gesetzt) & kAlleOptionen);
          for (int p = 1; p <= 9; ++p)
            if (p < p0 || p >= p0 + 3) opt(l0 + r - 1, p) &= Maske(~nur);
        }
        continue;
      }
      for (int n = 1; n <= 9; ++n) {
        if (gesetzt & Bit(n)) continue;
        int anz = 0, r = 0;
        for (int k = 1; k <= 3; ++k)
          if (abschnitt[k] & Bit(n)) {
            ++anz;
            r = k;
          }
        if (anz != 1) continue;
        const int linie = l0 + r - 1;
        // Who hears only what strikes is not told of a digit already gone from the rest of the
        // line, which is most of them.
        if (nurWirksame_) {
          Maske rest = 0;
          for (int p = 1; p <= 9; ++p)
            if (p < p0 || p >= p0 + 3) rest |= opt(linie, p);
          if (!(rest & Bit(n))) continue;
        }
        if (m) {
          Fund& f = m->Neu(Spalten ? 9 : 8, FundArt::Linie);
          f.NeueEinheit(3, QNr);
          f.NeueEinheit(Spalten ? 2 : 1, linie);
          f.Ziffern = Bit(n);
          for (int p = p0; p < p0 + 3; ++p) {
            const int z = Spalten ? p : linie, s = Spalten ? linie : p;
            if (b.Setzungen[z][s] == 0 && b.Optionen(z, s, n)) f.NeueZelle(z, s);
          }
          m->Melden();
        }
        for (int p = 1; p <= 9; ++p)
          if (p < p0 || p >= p0 + 3) opt(linie, p) &= Maske(~Bit(n));
        if (m) m->Angewendet();
      }
    }
}

template void Pruefverfahren::SichereLinienIdentifikation<false>();
template void Pruefverfahren::SichereLinienIdentifikation<true>();
