// Uniqueness tests: four empty cells in two rows, two columns and two boxes that could all hold
// only x and y would let x and y swap, a second solution. A puzzle with one solution never comes
// to that, so what would lead there is false. Used only when the start values have exactly one
// solution (none of the four cells is a given, as they are all empty).
//
// Eindeutigkeits-Rechteck, types: 1 three cells {x,y}: the fourth loses x and y. 2 two cells {x,y}
// in a line, the other two {x,y,z}: one of those holds z. 3 the extra digits of the other two with
// further cells of a unit they share form a subset. 4 two cells {x,y} in a line, and x only in the
// other two within a unit they share: those lose y. 5 like 2 with the two or three cells diagonal.
// 6 two diagonal cells {x,y}, and x only in the rectangle in both its rows and both its columns:
// the other two lose x. Verstecktes Rechteck: one cell {x,y}; when x lies only in the rectangle in
// the row and the column of the opposite cell, that cell loses y. BUG+1: all empty cells but one
// have two candidates, and each digit two places in each unit but one digit of the one cell, which
// has three: without that digit there the board would have two solutions, so it goes there.

#include <array>

#include "verfahren/muster.h"
#include "verfahren/muster_lage.h"

using namespace Muster;

namespace {
struct Rechteck {
  std::array<uint8_t, 4> Z;  // (z1,s1), (z1,s2), (z2,s1), (z2,s2)
  Maske XY;
};

// The rectangles of the board over two boxes whose four cells are empty and all hold x and y, in
// the order of their rows, columns and digit pairs.
int Rechtecke(const Lage& l, std::array<Rechteck, 512>& r) {
  int anz = 0;
  for (int z1 = 0; z1 < 9; ++z1)
    for (int z2 = z1 + 1; z2 < 9; ++z2)
      for (int s1 = 0; s1 < 9; ++s1)
        for (int s2 = s1 + 1; s2 < 9; ++s2) {
          if ((z1 / 3 == z2 / 3) == (s1 / 3 == s2 / 3)) continue;
          const std::array<uint8_t, 4> z = {uint8_t(z1 * 9 + s1), uint8_t(z1 * 9 + s2), uint8_t(z2 * 9 + s1),
                                            uint8_t(z2 * 9 + s2)};
          const Maske gemein = l.K[z[0]] & l.K[z[1]] & l.K[z[2]] & l.K[z[3]];
          if (AnzahlOptionen(gemein) < 2) continue;
          for (unsigned a = gemein; a != 0; a &= a - 1)
            for (unsigned c = a & (a - 1); c != 0; c &= c - 1)
              if (anz < 512) r[std::size_t(anz++)] = {z, Maske((a & -a) | (c & -c))};
        }
  return anz;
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
  for (uint8_t i : r.Z) {
    if (l.K[i] == r.XY)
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
        const std::array<int, 4> linien = {Zeile(r.Z[0]), Zeile(r.Z[3]), 9 + Spalte(r.Z[0]), 9 + Spalte(r.Z[3])};
        for (int u : linien)
          if (Bits(l.P[std::size_t(x)][std::size_t(u)]) != 2) nurDa = false;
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
    const Zellmenge ziel = l.Z[std::size_t(z)] & kNachbarn[std::size_t(mehr[0])] & kNachbarn[std::size_t(mehr[1])] &
                           kNachbarn[std::size_t(mehr[2])];
    if (Leer(ziel)) return false;
    Rahmen(f, r);
    Streiche(f, ziel, z);
    return true;
  }
  return false;
}
}  // namespace

bool EindeutigesRechteck(const Brett& b, const Weiterkontext& k, Weiterfund& f) {
  if (!k.Eindeutig) return false;
  const Lage l(b);
  std::array<Rechteck, 512> r;
  const int anz = Rechtecke(l, r);
  for (int typ : {1, 2, 4, 5, 6, 3})
    for (int i = 0; i < anz; ++i)
      if (RechteckTyp(l, r[std::size_t(i)], typ, f)) return true;
  return false;
}

bool VerstecktesRechteck(const Brett& b, const Weiterkontext& k, Weiterfund& f) {
  if (!k.Eindeutig) return false;
  const Lage l(b);
  std::array<Rechteck, 512> r;
  const int anz = Rechtecke(l, r);
  for (int i = 0; i < anz; ++i) {
    const Rechteck& re = r[std::size_t(i)];
    for (int ecke = 0; ecke < 4; ++ecke) {
      const int a = re.Z[std::size_t(ecke)], d = re.Z[std::size_t(3 - ecke)];
      if (l.K[std::size_t(a)] != re.XY) continue;
      for (unsigned m = re.XY; m != 0; m &= m - 1) {
        const int x = std::countr_zero(m);
        const int zeile = Zeile(d), spalte = 9 + Spalte(d);
        if (Bits(l.P[std::size_t(x)][std::size_t(zeile)]) != 2 || Bits(l.P[std::size_t(x)][std::size_t(spalte)]) != 2)
          continue;
        Rahmen(f, re);
        MitEinheit(f, zeile);
        MitEinheit(f, spalte);
        Streiche(f, d, Maske(re.XY & ~Bit(x)));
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
