// Fish of sizes 1 to 4 without fins: k lines in which a digit can stand only in k crossing
// lines altogether. The row fish strikes the digit from those columns in every other row; the
// column fish is the same with rows and columns exchanged.

#include <array>
#include <bit>
#include <cstdint>

#include "checks/fischsuche.h"
#include "checks/pruefverfahren.h"

template <bool Spalten>
void Pruefverfahren::FischeAusw() {
  Brett& b = b_;
  Fundmelder* m = Melder();
  const int nr = Spalten ? 14 : 13;
  // Line i, position j: row i and column j for the row fish, transposed for the column fish.
  auto opt = [&b](int i, int j) -> Maske& { return Spalten ? b.Opt[j][i] : b.Opt[i][j]; };
  auto setzung = [&b](int i, int j) { return Spalten ? b.Setzungen[j][i] : b.Setzungen[i][j]; };
  // A new record of a fish of size k in the lines given, with the candidate cells of each line
  // in that order.
  auto neuerFisch = [&](int k, const int* linien, const Maske* PosZif) -> Fund& {
    Fund& f = m->Neu(nr, FundArt::Fisch);
    f.Umfang = k;
    for (int t = 0; t < k; ++t) {
      f.NeueEinheit(Spalten ? 2 : 1, linien[t]);
      for (unsigned rest = PosZif[linien[t]]; rest != 0; rest &= rest - 1) {
        const int j = std::countr_zero(rest);
        if (Spalten)
          f.NeueZelle(j, linien[t]);
        else
          f.NeueZelle(linien[t], j);
      }
    }
    return f;
  };

  // Positions per digit and line, taken before anything is struck. Striking one digit never
  // changes another digit's positions, so taking them all at once equals taking each digit's
  // positions just before its turn.
  // Each cell adds its position to the digits 1..8 in one vector register and to digit 9 on its
  // own, the same few operations whatever it holds.
  using Acht = uint16_t __attribute__((vector_size(16)));
  constexpr Acht kZiffern = {Bit(1), Bit(2), Bit(3), Bit(4), Bit(5), Bit(6), Bit(7), Bit(8)};
  Maske gesetzt[10] = {};  // per line: the digits placed in it
  Maske pos[10][10] = {};  // [n][i]: positions of the empty cells of line i with candidate n
  for (int i = 1; i <= 9; ++i) {
    Acht acht = {};
    Maske neun = 0;
    for (int j = 1; j <= 9; ++j) {
      const int v = setzung(i, j);
      const Maske frei = v == 0 ? Maske(opt(i, j) & kAlleOptionen) : Maske(0);
      acht |= Acht(((Acht{} + frei) & kZiffern) != 0) & Bit(j);
      neun |= Maske(((frei >> 9) & 1) << j);
      gesetzt[i] |= v >= 1 && v <= 9 ? Bit(v) : Maske(0);
    }
    for (int n = 1; n <= 8; ++n) pos[n][i] = acht[n - 1];
    pos[9][i] = neun;
  }

  for (int n = 1; n <= 9; ++n) {
    const Maske ohne = Maske(~Bit(n));
    // Whether a fish in those lines strikes n from some other line in its crossing lines. Who
    // hears only what strikes is not told of the others.
    auto streicht = [&](Maske fischLinien, Maske vereinigt) {
      Maske rest = 0;
      for (int u = 1; u <= 9; ++u) {
        if (fischLinien & Bit(u)) continue;
        for (unsigned r = vereinigt; r != 0; r &= r - 1) rest |= opt(u, std::countr_zero(r));
      }
      return (rest & Bit(n)) != 0;
    };
    int AnzPos[10];
    for (int i = 1; i <= 9; ++i) AnzPos[i] = (gesetzt[i] & Bit(n)) ? -1 : AnzahlBits(Maske(pos[n][i]));
    const Maske* PosZif = pos[n];

    // Size 1: the line's only place for the digit; it goes from the rest of the crossing line.
    for (int i = 1; i <= 9; ++i) {
      if (AnzPos[i] != 1) continue;
      const int j = std::countr_zero(unsigned(PosZif[i]));
      const bool melden = m && (!m->NurWirksame() || !(opt(i, j) & Bit(n)) || streicht(Bit(i), Bit(j)));
      if (melden) {
        Fund& f = neuerFisch(1, &i, PosZif);
        f.Ziffern = Bit(n);
        f.Kreuzlinien[0] = j;
        f.AnzKreuzlinien = 1;
        m->Melden();
      }
      for (int k = 1; k <= 9; ++k) opt(k, j) &= ohne;
      opt(i, j) |= Bit(n);
      if (melden) m->Angewendet();
    }

    if (!m) {
      // The lines to strike in, per crossing line, gathered over all fish and struck once.
      Maske ausserhalb[10] = {};
      Fischsuche::OhneMeldungAb2(AnzPos, PosZif, [&](Maske fischLinien, Maske vereinigt) {
        for (unsigned rest = vereinigt; rest != 0; rest &= rest - 1)
          ausserhalb[std::countr_zero(rest)] |= Maske(~fischLinien);
      });
      for (int j = 1; j <= 9; ++j)
        for (unsigned rest = ausserhalb[j] & kAlleOptionen; rest != 0; rest &= rest - 1)
          opt(std::countr_zero(rest), j) &= ohne;
      continue;
    }
    for (int k = 2; k <= 4; ++k) {
      int MoeglZ[10], NMZ = 0;
      for (int i = 1; i <= 9; ++i)
        if (AnzPos[i] >= 1 && AnzPos[i] <= k) MoeglZ[++NMZ] = i;
      if (NMZ < k) continue;
      // Combinations I1 < ... < Ik of 1..NMZ in lexicographic order.
      int I[5];
      for (int t = 1; t <= k; ++t) I[t] = t;
      bool Weiter = true;
      while (Weiter) {
        Maske fischLinien = 0, vereinigt = 0;
        for (int t = 1; t <= k; ++t) {
          fischLinien |= Bit(MoeglZ[I[t]]);
          vereinigt |= PosZif[MoeglZ[I[t]]];
        }
        const int AnzPosV = AnzahlBits(Maske(vereinigt));
        if (AnzPosV <= k && (!m->NurWirksame() || streicht(fischLinien, vereinigt))) {
          if (m) {
            int linien[4];
            for (int t = 1; t <= k; ++t) linien[t - 1] = MoeglZ[I[t]];
            Fund& f = neuerFisch(k, linien, PosZif);
            f.Ziffern = Bit(n);
            int v = 0;
            for (unsigned rest = vereinigt; rest != 0; rest &= rest - 1)
              f.Kreuzlinien[std::size_t(v++)] = std::countr_zero(rest);
            f.AnzKreuzlinien = AnzPosV;
            // Size 4 counts only empty cells; sizes 2 and 3 count placed cells whose flag is
            // still set as well.
            for (int u = 1; u <= 9; ++u) {
              if (fischLinien & Bit(u)) continue;
              for (unsigned rest = vereinigt; rest != 0; rest &= rest - 1) {
                const int c = std::countr_zero(rest);
                if ((opt(u, c) & Bit(n)) && (k < 4 || setzung(u, c) == 0)) ++f.AnzVerbess;
              }
            }
            m->Melden();
          }
          for (int u = 1; u <= 9; ++u) {
            if (fischLinien & Bit(u)) continue;
            for (unsigned rest = vereinigt; rest != 0; rest &= rest - 1)
              opt(u, std::countr_zero(rest)) &= ohne;
          }
          if (m) m->Angewendet();
        }
        int t = k;
        while (t >= 1 && I[t] == NMZ - k + t) --t;
        if (t < 1) {
          Weiter = false;
        } else {
          ++I[t];
          for (int u = t + 1; u <= k; ++u) I[u] = I[u - 1] + 1;
        }
      }
    }
  }
}

template void Pruefverfahren::FischeAusw<false>();
template void Pruefverfahren::FischeAusw<true>();
