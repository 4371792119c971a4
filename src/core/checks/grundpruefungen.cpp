// The three eliminations and the three count evaluations. They work on the board alone: they
// place nothing, explain nothing and leave the recount to their caller.

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "checks/fund.h"
#include "checks/grundpruefungen.h"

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

// Whether the single n at (z, s) changes a candidate: it leaves the cell n alone and strikes n
// from the rest of its row and column (placed cells included unless nurLeere).
bool EinzelnerWirkt(const Brett& b, int z, int s, int n, bool nurLeere) {
  if (b.Opt[z][s] != Bit(n)) return true;
  Maske rest = 0;
  for (int k = 1; k <= 9; ++k) {
    if (k != z && (!nurLeere || b.Setzungen[k][s] == 0)) rest |= b.Opt[k][s];
    if (k != s && (!nurLeere || b.Setzungen[z][k] == 0)) rest |= b.Opt[z][k];
  }
  return (rest & Bit(n)) != 0;
}

// Reports the only place (z, s) of digit n in a unit; true when it was told. A listener of
// what strikes only is not told of a single that changes nothing.
bool MeldeEinzelner(Fundmelder* m, int nr, int art, int einheit, int z, int s, int n, const Brett& b) {
  if (!m || (m->NurWirksame() && !EinzelnerWirkt(b, z, s, n, nr == 6))) return false;
  Fund& f = m->Neu(nr, FundArt::Einzelner);
  f.NeueEinheit(art, einheit);
  f.NeueZelle(z, s);
  f.Ziffern = Bit(n);
  f.Platz = {uint8_t(z), uint8_t(s)};
  f.Ziffer = n;
  m->Melden();
  return true;
}

// The per-digit counts of the candidates of a unit's empty cells, in four bit planes: bit n of
// ebene[p] is bit p of digit n's count. Each cell costs the same few operations whatever it holds.
struct Zaehlwerk {
  std::array<unsigned, 4> ebene{};
  void Dazu(int v, Maske m) {
    unsigned uebertrag = v == 0 ? m & kAlleOptionen : 0;
    for (unsigned& e : ebene) {
      const unsigned neu = e ^ uebertrag;
      uebertrag &= e;
      e = neu;
    }
  }
  // Writes the counts of digits 1..9 to anz[1..9] (anz[0] is 0); returns the digits counted
  // exactly once. The planes, spread out to four bits per digit, make the nine counts of one word.
  Maske Schreibe(int* anz) const {
    uint64_t zahlen = 0;
    for (unsigned p = 0; p < 4; ++p) zahlen |= kVierBitJeZiffer[(ebene[p] >> 1) & 0x1FF] << p;
    anz[0] = 0;
    for (int n = 1; n <= 9; ++n) anz[n] = int((zahlen >> (4 * n)) & 0xF);
    return Maske(ebene[0] & ~(ebene[1] | ebene[2] | ebene[3]));
  }
  // Bit n - 1 of the index moved to bit 4n.
  static constexpr std::array<uint64_t, 512> kVierBitJeZiffer = [] {
    std::array<uint64_t, 512> t{};
    for (std::size_t m = 0; m < 512; ++m)
      for (int n = 1; n <= 9; ++n)
        if (m & (std::size_t(1) << (n - 1))) t[m] |= uint64_t(1) << (4 * n);
    return t;
  }();
};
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
      // Every cell costs the same, placed or not.
      const int v = b.Setzungen[z][s];
      const Maske bit = Gesetzt(v) ? Bit(v) : Maske(0);
      zeile[std::size_t(z)] |= bit;
      spalte[std::size_t(s)] |= bit;
      box[std::size_t((z - 1) / 3 * 3 + (s - 1) / 3)] |= bit;
    }
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      b.Opt[z][s] &= Maske(~(zeile[std::size_t(z)] | spalte[std::size_t(s)] |
                             box[std::size_t((z - 1) / 3 * 3 + (s - 1) / 3)]));
}

std::array<int, 3> EliminationsFunde(const Feld9x9<int>& setzungen, const Feld9x9<Maske>& opt) {
  std::array<Maske, 10> zeile{}, spalte{};
  std::array<Maske, 9> box{};
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = setzungen[z][s];
      const Maske bit = Gesetzt(v) ? Bit(v) : Maske(0);
      zeile[std::size_t(z)] |= bit;
      spalte[std::size_t(s)] |= bit;
      box[std::size_t((z - 1) / 3 * 3 + (s - 1) / 3)] |= bit;
    }
  // What each unit strikes, from the candidates that the kinds before it have left.
  std::array<Maske, 10> zeileTrifft{}, spalteTrifft{};
  std::array<Maske, 9> boxTrifft{};
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const std::size_t q = std::size_t((z - 1) / 3 * 3 + (s - 1) / 3);
      Maske o = opt[z][s];
      zeileTrifft[std::size_t(z)] |= Maske(o & zeile[std::size_t(z)]);
      o &= Maske(~zeile[std::size_t(z)]);
      spalteTrifft[std::size_t(s)] |= Maske(o & spalte[std::size_t(s)]);
      o &= Maske(~spalte[std::size_t(s)]);
      boxTrifft[q] |= Maske(o & box[q]);
    }
  std::array<int, 3> funde{};
  for (std::size_t e = 1; e <= 9; ++e) {
    funde[0] += zeileTrifft[e] != 0;
    funde[1] += spalteTrifft[e] != 0;
    funde[2] += boxTrifft[e - 1] != 0;
  }
  return funde;
}

// The counts are taken for the whole grid first and are not updated while the singles are
// applied, so a count of one may have lost its cell meanwhile; such an entry changes nothing.
// The line and its crossing line are cleared in placed cells as well.
void ZeilenAnzAuswertung(Brett& b, Fundmelder* m) {
  std::array<Maske, 10> einmal{};
  for (int z = 1; z <= 9; ++z) {
    Zaehlwerk w;
    for (int s = 1; s <= 9; ++s) w.Dazu(b.Setzungen[z][s], b.Opt[z][s]);
    einmal[std::size_t(z)] = w.Schreibe(b.ZeilenAnz[z].data());
  }
  for (int z = 1; z <= 9; ++z)
    for (unsigned rest = einmal[std::size_t(z)]; rest != 0; rest &= rest - 1) {
      const int n = std::countr_zero(rest);
      int s = 1;
      while (s <= 9 && !(b.Setzungen[z][s] == 0 && b.Optionen(z, s, n))) ++s;
      if (s > 9) continue;
      const bool gemeldet = MeldeEinzelner(m, 4, 1, z, z, s, n, b);
      b.Opt[z][s] = Bit(n);
      for (int k = 1; k <= 9; ++k)
        if (k != z) b.Opt[k][s] &= Maske(~Bit(n));
      for (int k = 1; k <= 9; ++k)
        if (k != s) b.Opt[z][k] &= Maske(~Bit(n));
      if (gemeldet) m->Angewendet();
    }
}

void SpaltenAnzAuswertung(Brett& b, Fundmelder* m) {
  std::array<Maske, 10> einmal{};
  for (int s = 1; s <= 9; ++s) {
    Zaehlwerk w;
    for (int z = 1; z <= 9; ++z) w.Dazu(b.Setzungen[z][s], b.Opt[z][s]);
    einmal[std::size_t(s)] = w.Schreibe(b.SpaltenAnz[s].data());
  }
  for (int s = 1; s <= 9; ++s)
    for (unsigned rest = einmal[std::size_t(s)]; rest != 0; rest &= rest - 1) {
      const int n = std::countr_zero(rest);
      int z = 1;
      while (z <= 9 && !(b.Setzungen[z][s] == 0 && b.Optionen(z, s, n))) ++z;
      if (z > 9) continue;
      const bool gemeldet = MeldeEinzelner(m, 5, 2, s, z, s, n, b);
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
      Zaehlwerk w;
      for (int z = z0; z < z0 + 3; ++z)
        for (int s = s0; s < s0 + 3; ++s) w.Dazu(b.Setzungen[z][s], b.Opt[z][s]);
      for (unsigned rest = w.Schreibe(b.QuadrantenAnz[qz][qs].data()); rest != 0; rest &= rest - 1) {
        const int n = std::countr_zero(rest);
        const Maske ohne = Maske(~Bit(n));
        for (int z = z0; z < z0 + 3; ++z)
          for (int s = s0; s < s0 + 3; ++s) {
            if (b.Setzungen[z][s] != 0 || !b.Optionen(z, s, n)) continue;
            const bool gemeldet = MeldeEinzelner(m, 6, 3, 3 * (qz - 1) + qs, z, s, n, b);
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
