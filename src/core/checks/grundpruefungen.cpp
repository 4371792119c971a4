// The three eliminations and the three count evaluations. They work on the board alone: they
// place nothing, explain nothing and leave the recount to their caller.

#include <array>
#include <bit>
#include <utility>

#include "checks/fund.h"
#include "checks/pruefungen.h"

namespace {
bool Gesetzt(int v) {
  return v >= 1 && v <= 9;
}

// One elimination: in each unit of a kind (zelle(e, k) gives the k-th cell of unit e as (row,
// column)) the placed digits are struck from every cell, the placed cells included. A unit whose
// flags hold none of its digits has nothing to strike and is neither told nor touched; a listener
// hears each other unit as a finding of its own. The units of a kind do not overlap, so the
// order of visiting cannot matter.
template <typename Zelle>
void Elimination(Brett& b, Fundmelder* m, int nr, Zelle zelle) {
  for (int e = 1; e <= 9; ++e) {
    Maske gesetzt = 0, flaggen = 0;
    for (int k = 1; k <= 9; ++k) {
      const auto [z, s] = zelle(e, k);
      const int v = b.Setzungen[z][s];
      // Without a branch: whether a cell is filled is anybody's guess.
      gesetzt |= Gesetzt(v) ? Bit(v) : Maske(0);
      flaggen |= b.Opt[z][s];
    }
    const Maske treffer = gesetzt & flaggen;
    if (treffer == 0) continue;
    if (m) {
      Fund& f = m->Neu(nr, FundArt::Elimination);
      f.NeueEinheit(nr, e);
      f.Ziffern = treffer;
      for (int k = 1; k <= 9; ++k) {
        const auto [z, s] = zelle(e, k);
        if (Gesetzt(b.Setzungen[z][s]) && (treffer & Bit(b.Setzungen[z][s]))) f.NeueZelle(z, s);
      }
      m->Melden();
    }
    for (int k = 1; k <= 9; ++k) {
      const auto [z, s] = zelle(e, k);
      b.Opt[z][s] &= Maske(~gesetzt);
    }
    if (m) m->Angewendet();
  }
}

// Reports the only place (z, s) of digit n in a unit; true when it was told.
bool MeldeEinzelner(Fundmelder* m, int nr, int art, int einheit, int z, int s, int n) {
  if (!m) return false;
  Fund& f = m->Neu(nr, FundArt::Einzelner);
  f.NeueEinheit(art, einheit);
  f.NeueZelle(z, s);
  f.Ziffern = Bit(n);
  f.Platz = {uint8_t(z), uint8_t(s)};
  f.Ziffer = n;
  m->Melden();
  return true;
}

// Adds the candidates of one empty cell to the per-digit counts of its unit.
void Zaehle(Maske m, int* anz) {
  for (unsigned rest = m & kAlleOptionen; rest != 0; rest &= rest - 1) ++anz[std::countr_zero(rest)];
}
}  // namespace

namespace Grundpruefungen {

void Zeilenpruefung(Brett& b, Fundmelder* m) {
  Elimination(b, m, 1, [](int e, int k) { return std::pair{e, k}; });
}

void Spaltenpruefung(Brett& b, Fundmelder* m) {
  Elimination(b, m, 2, [](int e, int k) { return std::pair{k, e}; });
}

void Quadrantenpruefung(Brett& b, Fundmelder* m) {
  Elimination(b, m, 3, [](int e, int k) {
    return std::pair{(e - 1) / 3 * 3 + (k - 1) / 3 + 1, (e - 1) % 3 * 3 + (k - 1) % 3 + 1};
  });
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
void ZeilenAnzAuswertung(Brett& b, Fundmelder* m) {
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
      const bool gemeldet = MeldeEinzelner(m, 4, 1, z, z, s, n);
      b.Opt[z][s] = Bit(n);
      for (int k = 1; k <= 9; ++k)
        if (k != z) b.Opt[k][s] &= Maske(~Bit(n));
      for (int k = 1; k <= 9; ++k)
        if (k != s) b.Opt[z][k] &= Maske(~Bit(n));
      if (gemeldet) m->Angewendet();
    }
}

void SpaltenAnzAuswertung(Brett& b, Fundmelder* m) {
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
      const bool gemeldet = MeldeEinzelner(m, 5, 2, s, z, s, n);
      b.Opt[z][s] = Bit(n);
      for (int k = 1; k <= 9; ++k)
        if (k != s) b.Opt[z][k] &= Maske(~Bit(n));
      for (int k = 1; k <= 9; ++k)
        if (k != z) b.Opt[k][s] &= Maske(~Bit(n));
      if (gemeldet) m->Angewendet();
    }
}

// Box by box, each counted just before it is evaluated, so it sees what the boxes before it
// struck. Unlike the line evaluations it leaves the flags of placed cells alone.
void QuadrantenAnzAuswertung(Brett& b, Fundmelder* m) {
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
            const bool gemeldet = MeldeEinzelner(m, 6, 3, 3 * (qz - 1) + qs, z, s, n);
            b.Opt[z][s] = Bit(n);
            for (int k = 1; k <= 9; ++k)
              if (k != z && b.Setzungen[k][s] == 0) b.Opt[k][s] &= ohne;
            for (int k = 1; k <= 9; ++k)
              if (k != s && b.Setzungen[z][k] == 0) b.Opt[z][k] &= ohne;
            if (gemeldet) m->Angewendet();
          }
      }
    }
}

}  // namespace Grundpruefungen
