// The three eliminations and the three count evaluations. They work on the board alone: they
// place nothing, explain nothing and leave the recount to their caller.

#include <array>
#include <bit>

#include "checks/pruefungen.h"

namespace {
bool Gesetzt(int v) {
  return v >= 1 && v <= 9;
}

// The digits placed in a set of cells, as a mask.
template <typename Zelle>
Maske GesetzteZiffern(Zelle zelle) {
  Maske m = 0;
  for (int k = 1; k <= 9; ++k) {
    const int v = zelle(k);
    if (Gesetzt(v)) m |= Bit(v);
  }
  return m;
}

// Adds the candidates of one empty cell to the per-digit counts of its unit.
void Zaehle(Maske m, int* anz) {
  for (unsigned rest = m & kAlleOptionen; rest != 0; rest &= rest - 1) ++anz[std::countr_zero(rest)];
}
}  // namespace

namespace Grundpruefungen {

// A placed digit is struck from every cell of its row, the placed cell included. The order of
// visiting cannot matter, as flags are only ever cleared, so one mask per row does the work.
void Zeilenpruefung(Brett& b) {
  for (int z = 1; z <= 9; ++z) {
    const Maske weg = Maske(~GesetzteZiffern([&](int k) { return b.Setzungen[z][k]; }));
    for (int s = 1; s <= 9; ++s) b.Opt[z][s] &= weg;
  }
}

void Spaltenpruefung(Brett& b) {
  for (int s = 1; s <= 9; ++s) {
    const Maske weg = Maske(~GesetzteZiffern([&](int k) { return b.Setzungen[k][s]; }));
    for (int z = 1; z <= 9; ++z) b.Opt[z][s] &= weg;
  }
}

void Quadrantenpruefung(Brett& b) {
  for (int z0 = 1; z0 <= 7; z0 += 3)
    for (int s0 = 1; s0 <= 7; s0 += 3) {
      const Maske weg =
          Maske(~GesetzteZiffern([&](int k) { return b.Setzungen[z0 + (k - 1) / 3][s0 + (k - 1) % 3]; }));
      for (int z = z0; z < z0 + 3; ++z)
        for (int s = s0; s < s0 + 3; ++s) b.Opt[z][s] &= weg;
    }
}

void Eliminationen(Brett& b) {
  std::array<Maske, 10> zeile{}, spalte{};
  std::array<Maske, 9> box{};
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = b.Setzungen[z][s];
      if (!Gesetzt(v)) continue;
      zeile[std::size_t(z)] |= Bit(v);
      spalte[std::size_t(s)] |= Bit(v);
      box[std::size_t((z - 1) / 3 * 3 + (s - 1) / 3)] |= Bit(v);
    }
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      b.Opt[z][s] &= Maske(~(zeile[std::size_t(z)] | spalte[std::size_t(s)] |
                             box[std::size_t((z - 1) / 3 * 3 + (s - 1) / 3)]));
}

// The counts are taken for the whole grid first and are not updated while the singles are
// applied, so a count of one may have lost its cell meanwhile; such an entry changes nothing.
// The line and its crossing line are cleared in placed cells as well.
void ZeilenAnzAuswertung(Brett& b) {
  for (int z = 1; z <= 9; ++z) {
    b.ZeilenAnz[z].fill(0);
    for (int s = 1; s <= 9; ++s)
      if (b.Setzungen[z][s] == 0) Zaehle(b.Opt[z][s], b.ZeilenAnz[z].data());
  }
  for (int z = 1; z <= 9; ++z)
    for (int n = 1; n <= 9; ++n) {
      if (b.ZeilenAnz[z][n] != 1) continue;
      int s = 1;
      while (s <= 9 && !(b.Setzungen[z][s] == 0 && b.Optionen(z, s, n))) ++s;
      if (s > 9) continue;
      b.Opt[z][s] = Bit(n);
      for (int k = 1; k <= 9; ++k)
        if (k != z) b.Opt[k][s] &= Maske(~Bit(n));
      for (int k = 1; k <= 9; ++k)
        if (k != s) b.Opt[z][k] &= Maske(~Bit(n));
    }
}

void SpaltenAnzAuswertung(Brett& b) {
  for (int s = 1; s <= 9; ++s) {
    b.SpaltenAnz[s].fill(0);
    for (int z = 1; z <= 9; ++z)
      if (b.Setzungen[z][s] == 0) Zaehle(b.Opt[z][s], b.SpaltenAnz[s].data());
  }
  for (int s = 1; s <= 9; ++s)
    for (int n = 1; n <= 9; ++n) {
      if (b.SpaltenAnz[s][n] != 1) continue;
      int z = 1;
      while (z <= 9 && !(b.Setzungen[z][s] == 0 && b.Optionen(z, s, n))) ++z;
      if (z > 9) continue;
      b.Opt[z][s] = Bit(n);
      for (int k = 1; k <= 9; ++k)
        if (k != s) b.Opt[z][k] &= Maske(~Bit(n));
      for (int k = 1; k <= 9; ++k)
        if (k != z) b.Opt[k][s] &= Maske(~Bit(n));
    }
}

// Box by box, each counted just before it is evaluated, so it sees what the boxes before it
// struck. Unlike the line evaluations it leaves the flags of placed cells alone.
void QuadrantenAnzAuswertung(Brett& b) {
  for (int qz = 1; qz <= 3; ++qz)
    for (int qs = 1; qs <= 3; ++qs) {
      const int z0 = 3 * (qz - 1) + 1, s0 = 3 * (qs - 1) + 1;
      auto& anz = b.QuadrantenAnz[qz][qs];
      anz.fill(0);
      for (int z = z0; z < z0 + 3; ++z)
        for (int s = s0; s < s0 + 3; ++s)
          if (b.Setzungen[z][s] == 0) Zaehle(b.Opt[z][s], anz.data());
      for (int n = 1; n <= 9; ++n) {
        if (anz[n] != 1) continue;
        const Maske ohne = Maske(~Bit(n));
        for (int z = z0; z < z0 + 3; ++z)
          for (int s = s0; s < s0 + 3; ++s) {
            if (b.Setzungen[z][s] != 0 || !b.Optionen(z, s, n)) continue;
            b.Opt[z][s] = Bit(n);
            for (int k = 1; k <= 9; ++k)
              if (k != z && b.Setzungen[k][s] == 0) b.Opt[k][s] &= ohne;
            for (int k = 1; k <= 9; ++k)
              if (k != s && b.Setzungen[z][k] == 0) b.Opt[z][k] &= ohne;
          }
      }
    }
}

}  // namespace Grundpruefungen
