// Patterns of one digit made of strong links (a unit where the digit has exactly two places): two
// strong links whose inner ends see each other leave one of the outer ends true, so a cell that
// sees both outer ends loses the digit. Wolkenkratzer: two rows (columns), inner ends in one column
// (row). Drachen: a row and a column, inner ends in one box. Turbot-Fisch: any two strong links,
// boxes too. Leeres Rechteck: a box whose places of the digit lie in one row and one column of it
// works as one end of a strong link.

#include <array>

#include "verfahren/muster.h"
#include "verfahren/muster_lage.h"

using namespace Muster;

namespace {
// Strikes n from the cells that see both outer ends o1, o2 of two strong links with inner ends
// i1, i2; false when there is none.
bool ZweiGlieder(const Lage& l, int n, const Starkglied& g1, const Starkglied& g2, int i1, int o1, int i2,
                 int o2, Weiterfund& f) {
  const Zellmenge ziel = l.Z[std::size_t(n)] & kNachbarn[std::size_t(o1)] & kNachbarn[std::size_t(o2)];
  if (Leer(ziel)) return false;
  Beginne(f);
  f.Ziffern = Bit(n);
  MitEinheit(f, g1.Einheit);
  MitEinheit(f, g2.Einheit);
  MitZelle(f, o1);
  MitZelle(f, i1);
  MitZelle(f, i2);
  MitZelle(f, o2);
  Glied(f, n, o1, n, i1, true);
  Glied(f, n, i1, n, i2, false);
  Glied(f, n, i2, n, o2, true);
  Streiche(f, ziel, n);
  return true;
}
}  // namespace

bool Wolkenkratzer(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  const Lage l(b);
  for (int art = 0; art < 2; ++art)
    for (int n = 1; n <= 9; ++n) {
      std::array<Starkglied, 27> g;
      std::array<Starkglied, 27> alle;
      const int anzAlle = Starkglieder(l, n, alle, 18);
      int anz = 0;
      for (int i = 0; i < anzAlle; ++i)
        if (alle[std::size_t(i)].Einheit / 9 == art) g[std::size_t(anz++)] = alle[std::size_t(i)];
      // The place of a cell along its line: the column in a row, the row in a column.
      auto quer = [art](int i) { return art == 0 ? Spalte(i) : Zeile(i); };
      for (int a = 0; a < anz; ++a)
        for (int c = a + 1; c < anz; ++c) {
          const Starkglied &g1 = g[std::size_t(a)], &g2 = g[std::size_t(c)];
          for (int e = 0; e < 4; ++e) {
            const int i1 = e & 1 ? g1.B : g1.A, o1 = e & 1 ? g1.A : g1.B;
            const int i2 = e & 2 ? g2.B : g2.A, o2 = e & 2 ? g2.A : g2.B;
            if (quer(i1) != quer(i2) || quer(o1) == quer(o2)) continue;
            if (ZweiGlieder(l, n, g1, g2, i1, o1, i2, o2, f)) return true;
          }
        }
    }
  return false;
}

bool Drachen(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  const Lage l(b);
  for (int n = 1; n <= 9; ++n) {
    std::array<Starkglied, 27> g;
    const int anz = Starkglieder(l, n, g, 18);
    for (int a = 0; a < anz; ++a) {
      const Starkglied& z = g[std::size_t(a)];
      if (z.Einheit >= 9) break;
      for (int c = 0; c < anz; ++c) {
        const Starkglied& s = g[std::size_t(c)];
        if (s.Einheit < 9) continue;
        if (z.A == s.A || z.A == s.B || z.B == s.A || z.B == s.B) continue;
        for (int e = 0; e < 4; ++e) {
          const int i1 = e & 1 ? z.B : z.A, o1 = e & 1 ? z.A : z.B;
          const int i2 = e & 2 ? s.B : s.A, o2 = e & 2 ? s.A : s.B;
          if (Block(i1) != Block(i2)) continue;
          if (ZweiGlieder(l, n, z, s, i1, o1, i2, o2, f)) return true;
        }
      }
    }
  }
  return false;
}

bool TurbotFisch(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  const Lage l(b);
  for (int n = 1; n <= 9; ++n) {
    std::array<Starkglied, 27> g;
    const int anz = Starkglieder(l, n, g);
    for (int a = 0; a < anz; ++a)
      for (int c = a + 1; c < anz; ++c) {
        const Starkglied &g1 = g[std::size_t(a)], &g2 = g[std::size_t(c)];
        if (g1.A == g2.A || g1.A == g2.B || g1.B == g2.A || g1.B == g2.B) continue;
        for (int e = 0; e < 4; ++e) {
          const int i1 = e & 1 ? g1.B : g1.A, o1 = e & 1 ? g1.A : g1.B;
          const int i2 = e & 2 ? g2.B : g2.A, o2 = e & 2 ? g2.A : g2.B;
          if (!Sieht(i1, i2)) continue;
          if (ZweiGlieder(l, n, g1, g2, i1, o1, i2, o2, f)) return true;
        }
      }
  }
  return false;
}

bool LeeresRechteck(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  const Lage l(b);
  for (int n = 1; n <= 9; ++n)
    for (int q = 0; q < 9; ++q) {
      const unsigned m = l.P[std::size_t(n)][std::size_t(18 + q)];
      if (Bits(m) < 2) continue;
      const int z0 = q / 3 * 3, s0 = q % 3 * 3;
      for (int rz = 0; rz < 3; ++rz)
        for (int rs = 0; rs < 3; ++rs) {
          const unsigned zeile = 7u << (3 * rz), spalte = 0x49u << rs;
          // Only in the cross of row rz and column rs, and in both arms of it.
          if ((m & ~(zeile | spalte)) != 0 || (m & zeile & ~spalte) == 0 || (m & spalte & ~zeile) == 0)
            continue;
          const int Z = z0 + rz, S = s0 + rs;
          // A strong link in a column outside the box with one end in row Z: the cell of column S in
          // the row of the other end loses n; and transposed.
          for (int art = 0; art < 2; ++art)
            for (int linie = 0; linie < 9; ++linie) {
              if (art == 0 ? linie / 3 == q % 3 : linie / 3 == q / 3) continue;
              const int u = art == 0 ? 9 + linie : linie;
              const unsigned lm = l.P[std::size_t(n)][std::size_t(u)];
              if (Bits(lm) != 2) continue;
              const int kreuz = art == 0 ? Z : S;  // the place of the end that meets the box's line
              if ((lm & (1u << kreuz)) == 0) continue;
              const int anderer = std::countr_zero(lm & ~(1u << kreuz));
              if (anderer / 3 == (art == 0 ? q / 3 : q % 3)) continue;
              const int ende = art == 0 ? kreuz * 9 + linie : linie * 9 + kreuz;
              const int weiter = art == 0 ? anderer * 9 + linie : linie * 9 + anderer;
              const int ziel = art == 0 ? anderer * 9 + S : Z * 9 + anderer;
              if ((l.K[std::size_t(ziel)] & Bit(n)) == 0) continue;
              Beginne(f);
              f.Ziffern = Bit(n);
              MitEinheit(f, 18 + q);
              MitEinheit(f, u);
              MitZellen(f, l.Z[std::size_t(n)] & kEinheitMenge[std::size_t(18 + q)]);
              MitZelle(f, ende);
              MitZelle(f, weiter);
              Zellgruppe rechteck;
              JedeZelle(l.Z[std::size_t(n)] & kEinheitMenge[std::size_t(18 + q)],
                        [&](int i) { rechteck.Zellen.push_back(OrtVon(i)); });
              rechteck.Ziffern = Bit(n);
              f.Gruppen.push_back(std::move(rechteck));
              Glied(f, n, weiter, n, ende, true);
              Streiche(f, ziel, Bit(n));
              return true;
            }
        }
    }
  return false;
}
