// Uniqueness tests: four cells in two rows, two columns and two boxes, none a start value, that
// all hold x or y in the solution could swap x and y: a second solution. A puzzle with one solution
// never comes to that, so what would lead there is false. Used only when the start values have
// exactly one solution. A corner is an empty cell with both candidates, or, when the board knows
// its start values, a cell where x or y was placed on the way (it counts as a cell {x,y}).
//
// Eindeutigkeits-Rechteck, types: 1 three cells {x,y}: the fourth loses x and y. 2 two cells {x,y}
// in a line, the other two {x,y,z}: one of those holds z. 3 the extra digits of the other two with
// further cells of a unit they share form a subset. 4 two cells {x,y} in a line, and x only in the
// other two within a unit they share: those lose y. 5 like 2 with the two or three cells diagonal.
// 6 two diagonal cells {x,y}, and x only in the rectangle in both its rows and both its columns:
// the other two lose x. Then the avoidable rectangles (corners placed on the way, see Vermeidbar).
// Verstecktes Rechteck: one cell {x,y}; when x lies only in the rectangle in the row and the column
// of the opposite cell, that cell loses y (the other two need only be able to hold x). BUG+1: all
// empty cells but one have two candidates, and each digit two places in each unit but one digit of
// the one cell, which has three: without that digit there the board would have two solutions, so
// it goes there.

#include <array>

#include "verfahren/muster.h"
#include "verfahren/muster_lage.h"

using namespace Muster;

namespace {
struct Rechteck {
  std::array<uint8_t, 4> Z;  // (z1,s1), (z1,s2), (z2,s1), (z2,s2)
  Maske XY;
  uint8_t Gelegt = 0;  // the corners (bit j for Z[j]) that hold a digit placed on the way
};

// The digit placed on the way (not a start value) in each cell, 0 elsewhere; all 0 when the board
// does not know its start values or one of them no longer stands.
std::array<uint8_t, 81> Gelegt(const Brett& b) {
  std::array<uint8_t, 81> g{};
  bool start = false;
  for (int i = 0; i < 81; ++i) {
    const int z = i / 9 + 1, s = i % 9 + 1;
    const int v = b.SetzungenStart[z][s], w = b.Setzungen[z][s];
    if (v != 0 && v != w) return {};
    start = start || v != 0;
    if (v == 0 && w >= 1 && w <= 9) g[std::size_t(i)] = uint8_t(w);
  }
  return start ? g : std::array<uint8_t, 81>{};
}

// The rectangles of the board over two boxes whose corners are empty cells that hold x and y, or
// cells where x or y was placed on the way (never a start value), at least one of them empty, in
// the order of their rows, columns and digit pairs: calls pruefe on each until it returns true.
template <typename F>
bool JedesRechteck(const Lage& l, const std::array<uint8_t, 81>& gelegt, F pruefe) {
  for (int z1 = 0; z1 < 9; ++z1)
    for (int z2 = z1 + 1; z2 < 9; ++z2)
      for (int s1 = 0; s1 < 9; ++s1)
        for (int s2 = s1 + 1; s2 < 9; ++s2) {
          if ((z1 / 3 == z2 / 3) == (s1 / 3 == s2 / 3)) continue;
          const std::array<uint8_t, 4> z = {uint8_t(z1 * 9 + s1), uint8_t(z1 * 9 + s2), uint8_t(z2 * 9 + s1),
                                            uint8_t(z2 * 9 + s2)};
          Maske gemein = kAlleOptionen, brauche = 0;
          uint8_t fest = 0;
          bool geht = true;
          for (int j = 0; j < 4; ++j) {
            const uint8_t i = z[std::size_t(j)];
            if (l.K[i] != 0) {
              gemein &= l.K[i];
            } else if (gelegt[i] != 0) {
              brauche |= Bit(gelegt[i]);
              fest |= uint8_t(1u << j);
            } else {
              geht = false;
            }
          }
          if (!geht || fest == 15 || AnzahlOptionen(gemein) < 2 || (brauche & ~gemein) != 0) continue;
          for (unsigned a = gemein; a != 0; a &= a - 1)
            for (unsigned c = a & (a - 1); c != 0; c &= c - 1) {
              const Maske xy = Maske((a & -a) | (c & -c));
              if ((brauche & ~xy) == 0 && pruefe(Rechteck{z, xy, fest})) return true;
            }
        }
  return false;
}

void Rahmen(Weiterfund& f, const Rechteck& r) {
  Beginne(f);
  f.Eindeutigkeit = true;
  f.Ziffern = r.XY;
  Zellgruppe g;
  for (uint8_t i : r.Z) {
    MitZelle(f, i);
    g.Zellen.push_back(OrtVon(i));
  }
  g.Ziffern = r.XY;
  f.Gruppen.push_back(std::move(g));
}

// The units (rows, columns, box) that cells a and c share.
int Gemeinsam(int a, int c, std::array<int, 2>& u) {
  int anz = 0;
  for (int j = 0; j < 3; ++j)
    if (kZellEinheit[std::size_t(a)][std::size_t(j)] == kZellEinheit[std::size_t(c)][std::size_t(j)])
      u[std::size_t(anz++)] = kZellEinheit[std::size_t(a)][std::size_t(j)];
  return anz;
}

// Type 3: the extra digits of the roof cells a, c with k further cells of a shared unit make a
// naked subset of k + 1 digits: the unit's other cells lose them.
bool Typ3(const Lage& l, const Rechteck& r, int a, int c, Weiterfund& f) {
  const Maske extra = Maske((l.K[std::size_t(a)] | l.K[std::size_t(c)]) & ~r.XY);
  std::array<int, 2> u{};
  const int anzU = Gemeinsam(a, c, u);
  for (int e = 0; e < anzU; ++e) {
    std::array<int, 9> rest{};
    int anz = 0;
    for (uint8_t i : kEinheitZellen[std::size_t(u[std::size_t(e)])])
      if (i != a && i != c && l.K[i] != 0) rest[std::size_t(anz++)] = i;
    for (unsigned sel = 1; sel < (1u << anz); ++sel) {
      const int k = Bits(sel);
      if (k > 3) continue;
      Maske m = extra;
      for (int j = 0; j < anz; ++j)
        if (sel & (1u << j)) m |= l.K[std::size_t(rest[std::size_t(j)])];
      if (AnzahlOptionen(m) != k + 1) continue;
      bool trifft = false;
      for (int j = 0; j < anz; ++j)
        if (!(sel & (1u << j)) && (l.K[std::size_t(rest[std::size_t(j)])] & m)) trifft = true;
      if (!trifft) continue;
      Rahmen(f, r);
      MitEinheit(f, u[std::size_t(e)]);
      for (int j = 0; j < anz; ++j) {
        const int i = rest[std::size_t(j)];
        if (sel & (1u << j)) {
          MitZelle(f, i);
        } else {
          Streiche(f, i, Maske(l.K[std::size_t(i)] & m));
        }
      }
      return true;
    }
  }
  return false;
}

bool RechteckTyp(const Lage& l, const Rechteck& r, int typ, Weiterfund& f) {
  std::array<int, 4> zwei{}, mehr{};
  int anzZwei = 0, anzMehr = 0;
  for (int j = 0; j < 4; ++j) {
    const uint8_t i = r.Z[std::size_t(j)];
    if (l.K[i] == r.XY || (r.Gelegt >> j & 1))
      zwei[std::size_t(anzZwei++)] = i;
    else
      mehr[std::size_t(anzMehr++)] = i;
  }
  const Maske xy = r.XY;
  if (typ == 1) {
    if (anzZwei != 3) return false;
    Rahmen(f, r);
    Streiche(f, mehr[0], Maske(l.K[std::size_t(mehr[0])] & xy));
    return true;
  }
  // The cells with an extra digit that all have the same one, for types 2 and 5.
  auto einExtra = [&](int& z) {
    Maske e = 0;
    for (int j = 0; j < anzMehr; ++j) {
      const Maske x = Maske(l.K[std::size_t(mehr[std::size_t(j)])] & ~xy);
      if (j > 0 && x != e) return false;
      e = x;
    }
    if (AnzahlOptionen(e) != 1) return false;
    z = ErsteZiffer(e);
    return true;
  };
  if (anzZwei == 2) {
    const int a = mehr[0], c = mehr[1];
    const bool seite = Zeile(a) == Zeile(c) || Spalte(a) == Spalte(c);
    if ((typ == 2 && seite) || (typ == 5 && !seite)) {
      int z = 0;
      if (!einExtra(z)) return false;
      const Zellmenge ziel = l.Z[std::size_t(z)] & kNachbarn[std::size_t(a)] & kNachbarn[std::size_t(c)];
      if (Leer(ziel)) return false;
      Rahmen(f, r);
      Streiche(f, ziel, z);
      return true;
    }
    if (typ == 3 && seite) return Typ3(l, r, a, c, f);
    if (typ == 4 && seite) {
      std::array<int, 2> u{};
      const int anzU = Gemeinsam(a, c, u);
      for (int e = 0; e < anzU; ++e)
        for (unsigned d = xy; d != 0; d &= d - 1) {
          const int x = std::countr_zero(d);
          const Zellmenge in = l.Z[std::size_t(x)] & kEinheitMenge[std::size_t(u[std::size_t(e)])];
          if (Anzahl(in) != 2) continue;  // x only in a and c there
          const Maske y = Maske(xy & ~Bit(x));
          Rahmen(f, r);
          MitEinheit(f, u[std::size_t(e)]);
          Streiche(f, a, y);
          Streiche(f, c, y);
          return true;
        }
      return false;
    }
    if (typ == 6 && !seite) {
      for (unsigned d = xy; d != 0; d &= d - 1) {
        const int x = std::countr_zero(d);
        bool nurDa = true;
        const std::array<int, 4> linien = {Zeile(r.Z[0]), Zeile(r.Z[3]), 9 + Spalte(r.Z[0]),
                                           9 + Spalte(r.Z[3])};
        // x in those lines only at the rectangle's corners.
        const unsigned inZeile = (1u << Spalte(r.Z[0])) | (1u << Spalte(r.Z[3]));
        const unsigned inSpalte = (1u << Zeile(r.Z[0])) | (1u << Zeile(r.Z[3]));
        for (int u : linien)
          if ((l.P[std::size_t(x)][std::size_t(u)] & ~(u < 9 ? inZeile : inSpalte)) != 0) nurDa = false;
        if (!nurDa) continue;
        Rahmen(f, r);
        for (int u : linien) MitEinheit(f, u);
        Streiche(f, a, Bit(x));
        Streiche(f, c, Bit(x));
        return true;
      }
    }
    return false;
  }
  if (typ == 5 && anzZwei == 1) {
    int z = 0;
    if (!einExtra(z)) return false;
    const Zellmenge ziel = l.Z[std::size_t(z)] & kNachbarn[std::size_t(mehr[0])] &
                           kNachbarn[std::size_t(mehr[1])] & kNachbarn[std::size_t(mehr[2])];
    if (Leer(ziel)) return false;
    Rahmen(f, r);
    Streiche(f, ziel, z);
    return true;
  }
  return false;
}

// Avoidable rectangles: the same swap with corners that hold digits placed on the way (not start
// values). Type 1: three placed corners x, y, y leave the fourth without x. Type 2: two placed
// corners x, y side by side, the other two {y,z} and {x,z}: one of them is z. Only when the board
// knows its start values and every one of them stands. (The rectangles above take placed corners
// as well, as cells {x,y}.)
bool Vermeidbar(const Brett& b, const Lage& l, Weiterfund& f) {
  const std::array<uint8_t, 81> g = Gelegt(b);
  auto gelegt = [&g](int i) { return int(g[std::size_t(i)]); };
  for (int typ = 1; typ <= 2; ++typ)
    for (int z1 = 0; z1 < 9; ++z1)
      for (int z2 = z1 + 1; z2 < 9; ++z2)
        for (int s1 = 0; s1 < 9; ++s1)
          for (int s2 = s1 + 1; s2 < 9; ++s2) {
            if ((z1 / 3 == z2 / 3) == (s1 / 3 == s2 / 3)) continue;
            const std::array<int, 4> e = {z1 * 9 + s1, z1 * 9 + s2, z2 * 9 + s1, z2 * 9 + s2};
            for (int a = 0; a < 4; ++a) {
              // Corner a and its row neighbour ra, column neighbour sa, opposite corner d.
              const int ra = e[std::size_t(a ^ 1)], sa = e[std::size_t(a ^ 2)], d = e[std::size_t(3 - a)];
              const int A = e[std::size_t(a)];
              const int x = gelegt(A);
              if (x == 0) continue;
              if (typ == 1) {
                const int y = gelegt(ra);
                if (y == 0 || y == x || gelegt(sa) != y || (l.K[std::size_t(d)] & Bit(x)) == 0) continue;
                Rechteck r{{uint8_t(e[0]), uint8_t(e[1]), uint8_t(e[2]), uint8_t(e[3])},
                           Maske(Bit(x) | Bit(y))};
                Rahmen(f, r);
                Streiche(f, d, Bit(x));
                return true;
              }
              // Type 2: the placed neighbour B of A along a row or a column; C below A, D below B.
              for (int seite = 0; seite < 2; ++seite) {
                const int B = seite == 0 ? ra : sa;
                const int C = seite == 0 ? sa : ra;
                const int y = gelegt(B);
                if (y == 0 || y == x) continue;
                const Maske kc = l.K[std::size_t(C)], kd = l.K[std::size_t(d)];
                if (AnzahlOptionen(kc) != 2 || AnzahlOptionen(kd) != 2 || !(kc & Bit(y)) || !(kd & Bit(x)))
                  continue;
                const Maske zc = Maske(kc & ~Bit(y)), zd = Maske(kd & ~Bit(x));
                if (zc != zd) continue;
                const int zn = ErsteZiffer(zc);
                const Zellmenge ziel =
                    l.Z[std::size_t(zn)] & kNachbarn[std::size_t(C)] & kNachbarn[std::size_t(d)];
                if (Leer(ziel)) continue;
                Rechteck r{{uint8_t(e[0]), uint8_t(e[1]), uint8_t(e[2]), uint8_t(e[3])},
                           Maske(Bit(x) | Bit(y))};
                Rahmen(f, r);
                Streiche(f, ziel, zn);
                return true;
              }
            }
          }
  return false;
}
}  // namespace

bool EindeutigesRechteck(const Brett& b, const Weiterkontext& k, Weiterfund& f) {
  if (!k.Eindeutig) return false;
  const Lage l(b);
  const std::array<uint8_t, 81> gelegt = Gelegt(b);
  for (int typ : {1, 2, 4, 5, 6, 3})
    if (JedesRechteck(l, gelegt, [&](const Rechteck& r) { return RechteckTyp(l, r, typ, f); })) return true;
  return Vermeidbar(b, l, f);
}

bool VerstecktesRechteck(const Brett& b, const Weiterkontext& k, Weiterfund& f) {
  if (!k.Eindeutig) return false;
  const Lage l(b);
  const std::array<uint8_t, 81> gelegt = Gelegt(b);
  // Whether cell i may hold n in the swap: an empty cell with the candidate, or n placed on the way.
  auto kann = [&](int i, int n) {
    return (l.K[std::size_t(i)] & Bit(n)) != 0 || gelegt[std::size_t(i)] == n;
  };
  for (int z1 = 0; z1 < 9; ++z1)
    for (int z2 = z1 + 1; z2 < 9; ++z2)
      for (int s1 = 0; s1 < 9; ++s1)
        for (int s2 = s1 + 1; s2 < 9; ++s2) {
          if ((z1 / 3 == z2 / 3) == (s1 / 3 == s2 / 3)) continue;
          const std::array<uint8_t, 4> e = {uint8_t(z1 * 9 + s1), uint8_t(z1 * 9 + s2), uint8_t(z2 * 9 + s1),
                                            uint8_t(z2 * 9 + s2)};
          for (int ecke = 0; ecke < 4; ++ecke) {
            // Corner a with two candidates; d opposite; b, c the other two. If d held y, x would stand
            // in b and c (its only other places in d's column and row), a would be y: the swap.
            const int a = e[std::size_t(ecke)], d = e[std::size_t(3 - ecke)];
            const int bz = e[std::size_t(ecke ^ 1)], cz = e[std::size_t(ecke ^ 2)];
            const Maske ka = l.K[std::size_t(a)];
            if (AnzahlOptionen(ka) != 2 || l.K[std::size_t(d)] == 0) continue;
            for (unsigned m = ka; m != 0; m &= m - 1) {
              const int x = std::countr_zero(m), y = ErsteZiffer(Maske(ka & ~Bit(x)));
              if ((l.K[std::size_t(d)] & Bit(y)) == 0 || !kann(bz, x) || !kann(cz, x)) continue;
              const int zeile = Zeile(d), spalte = 9 + Spalte(d);
              const unsigned inZeile = (1u << s1) | (1u << s2), inSpalte = (1u << z1) | (1u << z2);
              if ((l.P[std::size_t(x)][std::size_t(zeile)] & ~inZeile) != 0 ||
                  (l.P[std::size_t(x)][std::size_t(spalte)] & ~inSpalte) != 0)
                continue;
              Rahmen(f, Rechteck{e, ka, 0});
              MitEinheit(f, zeile);
              MitEinheit(f, spalte);
              Streiche(f, d, Bit(y));
              return true;
            }
          }
        }
  return false;
}

bool BugPlusEins(const Brett& b, const Weiterkontext& k, Weiterfund& f) {
  if (!k.Eindeutig) return false;
  const Lage l(b);
  int drei = -1;
  for (int i = 0; i < 81; ++i) {
    const int anz = AnzahlOptionen(l.K[std::size_t(i)]);
    if (b.Setzungen[i / 9 + 1][i % 9 + 1] != 0) continue;
    if (anz == 2) continue;
    if (anz != 3 || drei >= 0) return false;
    drei = i;
  }
  if (drei < 0) return false;
  const auto& e = kZellEinheit[std::size_t(drei)];
  int ziffer = 0;
  for (unsigned m = l.K[std::size_t(drei)]; m != 0; m &= m - 1) {
    const int n = std::countr_zero(m);
    if (Bits(l.P[std::size_t(n)][e[0]]) == 3) ziffer = n;
  }
  if (ziffer == 0) return false;
  for (int u = 0; u < 27; ++u)
    for (int n = 1; n <= 9; ++n) {
      const int anz = Bits(l.P[std::size_t(n)][std::size_t(u)]);
      const bool dort = n == ziffer && (u == e[0] || u == e[1] || u == e[2]);
      if (anz != (dort ? 3 : 2) && !(anz == 0 && !dort)) return false;
    }
  Beginne(f);
  f.Eindeutigkeit = true;
  f.Ziffern = Bit(ziffer);
  f.Platz = OrtVon(drei);
  f.Ziffer = ziffer;
  MitZelle(f, drei);
  Streiche(f, drei, Maske(l.K[std::size_t(drei)] & ~Bit(ziffer)));
  return true;
}
