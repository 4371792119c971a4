#pragma once
// Sets of cells as two machine words, the operations on them, and the cells' neighbours: what the
// fast branch attempt and the generator's counter work with.

#include <array>
#include <bit>
#include <cstdint>

// A set of cells, bit i for cell i = 9 (row - 1) + (column - 1): cells 0..63 in the first word,
// 64..80 in the second.
struct Zellmenge {
  // Both words in one vector register, so that a set operation is one instruction.
  using Worte = uint64_t __attribute__((vector_size(16)));
  Worte W{};
};

namespace Zellmengen {

// Row and column (1..9) and box (0..8) of cell i = 9 (row - 1) + (column - 1).
struct Zelle {
  uint8_t z, s, q;
};
inline constexpr std::array<Zelle, 81> kZellen = [] {
  std::array<Zelle, 81> t{};
  for (int i = 0; i < 81; ++i)
    t[std::size_t(i)] = {uint8_t(i / 9 + 1), uint8_t(i % 9 + 1), uint8_t(i / 27 * 3 + i % 9 / 3)};
  return t;
}();

inline Zellmenge Einzeln(int i) {
  const uint64_t bit = uint64_t(1) << (i % 64);
  return {i < 64 ? Zellmenge::Worte{bit, 0} : Zellmenge::Worte{0, bit}};
}
inline Zellmenge operator&(Zellmenge a, Zellmenge b) {
  return {a.W & b.W};
}
inline Zellmenge operator|(Zellmenge a, Zellmenge b) {
  return {a.W | b.W};
}
inline Zellmenge Ohne(Zellmenge a, Zellmenge b) {
  return {a.W & ~b.W};
}
inline bool Leer(Zellmenge a) {
  return (a.W[0] | a.W[1]) == 0;
}
inline bool Enthaelt(Zellmenge a, int i) {
  return (a.W[i / 64] >> (i % 64)) & 1;
}
// Calls f for every cell of the set, in row order. One loop runs over both words, so that a set
// ends it once, not once for each word: a loop's end is a mispredicted branch.
template <typename F>
void JedeZelle(Zellmenge a, F f) {
  uint64_t lo = a.W[0], hi = a.W[1];
  while ((lo | hi) != 0) {
    const bool vorne = lo != 0;
    const uint64_t bits = vorne ? lo : hi;
    f((vorne ? 0 : 64) + std::countr_zero(bits));
    const uint64_t rest = bits & (bits - 1);
    lo = vorne ? rest : lo;
    hi = vorne ? hi : rest;
  }
}

inline constexpr Zellmenge kAlle = {{~uint64_t(0), (uint64_t(1) << 17) - 1}};

// A set of cells as one 128-bit number, bit i for cell i, so that it shifts as a whole (a GNU
// extension that GCC and Clang both have).
__extension__ typedef unsigned __int128 Zahl;
inline Zahl AlsZahl(Zellmenge a) {
  return Zahl(a.W[0]) | Zahl(a.W[1]) << 64;
}
inline Zellmenge AlsMenge(Zahl x) {
  return {Zellmenge::Worte{uint64_t(x), uint64_t(x >> 64)}};
}

// One kind of unit: the first cell of each unit, the places of a unit's cells relative to its
// first, and the cells of the unit that starts at cell 0.
struct Einheitenart {
  Zahl erste = 0;
  std::array<int, 9> versatz{};
  Zahl muster = 0;
};
constexpr Einheitenart Art(int ersteZeilen, int ersteSpalten, int zeilen, int spalten, int schrittZ,
                           int schrittS) {
  Einheitenart a;
  for (int z = 0; z < ersteZeilen; ++z)
    for (int s = 0; s < ersteSpalten; ++s) a.erste |= Zahl(1) << (9 * z * schrittZ + s * schrittS);
  int k = 0;
  for (int z = 0; z < zeilen; ++z)
    for (int s = 0; s < spalten; ++s) {
      a.versatz[std::size_t(k++)] = 9 * z + s;
      a.muster |= Zahl(1) << (9 * z + s);
    }
  return a;
}
// Rows start in column 1, columns in row 1, boxes every third row and column.
inline constexpr std::array<Einheitenart, 3> kArten = {Art(9, 1, 1, 9, 1, 1), Art(1, 9, 9, 1, 1, 1),
                                                       Art(3, 3, 3, 3, 3, 3)};

// The units of kind a by how many cells of x they hold, each told at its first cell: one or more,
// two or more. The k-th cells of the units are shifted onto their first cells and added up.
inline void EinheitenZaehlen(Zahl x, const Einheitenart& a, Zahl& einmal, Zahl& zweimal) {
#pragma GCC unroll 9
  for (const int v : a.versatz) {
    const Zahl b = (x >> v) & a.erste;
    zweimal |= einmal & b;
    einmal |= b;
  }
}
// The cells of x alone in their unit of kind art (0 rows, 1 columns, 2 boxes): the units with
// exactly one cell spread back over their cells (the units' first cells lie far enough apart that
// no product overlaps). The kind is fixed when compiled, so that every shift is by a constant.
template <std::size_t art>
Zellmenge AlleinIn(Zellmenge menge) {
  constexpr Einheitenart a = kArten[art];
  const Zahl x = AlsZahl(menge);
  Zahl einmal = 0, zweimal = 0;
  EinheitenZaehlen(x, a, einmal, zweimal);
  return AlsMenge(x & ((einmal & ~zweimal) * a.muster));
}

// The twenty cells that share a row, column or box with cell i.
inline const std::array<Zellmenge, 81> kNachbarn = [] {
  std::array<Zellmenge, 81> t{};
  for (int i = 0; i < 81; ++i)
    for (int j = 0; j < 81; ++j) {
      const Zelle &a = kZellen[std::size_t(i)], &c = kZellen[std::size_t(j)];
      if (j != i && (a.z == c.z || a.s == c.s || a.q == c.q))
        t[std::size_t(i)] = t[std::size_t(i)] | Einzeln(j);
    }
  return t;
}();

// The nine cells of each row, column and box (0..8).
struct Einheiten {
  std::array<Zellmenge, 9> Zeile, Spalte, Box;
};
inline const Einheiten kEinheiten = [] {
  Einheiten t{};
  for (int i = 0; i < 81; ++i) {
    const Zelle& c = kZellen[std::size_t(i)];
    t.Zeile[std::size_t(c.z - 1)] = t.Zeile[std::size_t(c.z - 1)] | Einzeln(i);
    t.Spalte[std::size_t(c.s - 1)] = t.Spalte[std::size_t(c.s - 1)] | Einzeln(i);
    t.Box[c.q] = t.Box[c.q] | Einzeln(i);
  }
  return t;
}();

// The bits of a word by halves, quarters and bytes: the baseline instruction set has no count
// instruction, and the library's call costs more.
inline int Bits(uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555);
  x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0F;
  return int((x * 0x0101010101010101) >> 56);
}
inline int Anzahl(Zellmenge a) {
  return Bits(a.W[0]) + Bits(a.W[1]);
}
// Whether the set holds exactly one cell.
inline bool EineZelle(Zellmenge a) {
  const uint64_t lo = a.W[0], hi = a.W[1];
  return ((lo | hi) != 0) & ((lo & (lo - 1)) == 0) & ((hi & (hi - 1)) == 0) & ((lo == 0) | (hi == 0));
}
inline bool Gleich(Zellmenge a, Zellmenge b) {
  return Leer({a.W ^ b.W});
}
// The first cell of a set that is not empty.
inline int Erste(Zellmenge a) {
  return a.W[0] != 0 ? std::countr_zero(a.W[0]) : 64 + std::countr_zero(a.W[1]);
}

// The candidates of cell i as a mask (bit n for digit n; kandidaten: for digit n at n - 1).
inline unsigned KandidatenVon(const std::array<Zellmenge, 9>& kandidaten, int i) {
  const int w = i / 64, j = i % 64;
  unsigned m = 0;
  for (int n = 1; n <= 9; ++n) m |= unsigned((kandidaten[std::size_t(n - 1)].W[w] >> j) & 1) << n;
  return m;
}

// The cells of nur by their number of candidates (kandidaten: for digit n at n - 1 the cells it
// may go to): none or one, two or more, three or more; and for the cells with exactly one, the
// digit in four bit planes.
struct Zaehlung {
  Zellmenge einsOderMehr, zweiOderMehr, dreiOderMehr;
  std::array<Zellmenge, 4> Ziffer;
};
template <bool drei, bool ziffer>
Zaehlung Zaehle(const std::array<Zellmenge, 9>& kandidaten, Zellmenge nur = kAlle) {
  Zaehlung z;
#pragma GCC unroll 9
  for (int n = 1; n <= 9; ++n) {
    const Zellmenge k = kandidaten[std::size_t(n - 1)] & nur;
    if constexpr (drei) z.dreiOderMehr = z.dreiOderMehr | (z.zweiOderMehr & k);
    z.zweiOderMehr = z.zweiOderMehr | (z.einsOderMehr & k);
    z.einsOderMehr = z.einsOderMehr | k;
    if constexpr (ziffer)
      for (int p = 0; p < 4; ++p)
        if (n & (1 << p)) z.Ziffer[std::size_t(p)] = z.Ziffer[std::size_t(p)] | k;
  }
  return z;
}
// The digit of a cell with exactly one candidate, from the bit planes.
inline int ZifferAus(const Zaehlung& z, int i) {
  const int w = i / 64, j = i % 64;
  return int(((z.Ziffer[0].W[w] >> j) & 1) | ((z.Ziffer[1].W[w] >> j) & 1) << 1 |
             ((z.Ziffer[2].W[w] >> j) & 1) << 2 | ((z.Ziffer[3].W[w] >> j) & 1) << 3);
}

}  // namespace Zellmengen

namespace Zellmengen {

// The guess cell a status sweep proposes: the first cell in row order with the fewest candidates,
// two at least, for which frei(i) holds; anz stays as it was (10) when there is none. Two is the
// fewest there can be, so the first such cell settles it; only without one are the cells counted
// one by one.
template <typename Frei>
void Vorschlag(const std::array<Zellmenge, 9>& kandidaten, Frei frei, int& z, int& s, int& anz) {
  const Zaehlung zl = Zaehle<true, false>(kandidaten);
  const Zellmenge zwei = Ohne(zl.zweiOderMehr, zl.dreiOderMehr);
  for (int w = 0; w < 2; ++w)
    for (uint64_t bits = zwei.W[w]; bits != 0; bits &= bits - 1) {
      const int i = w * 64 + std::countr_zero(bits);
      if (!frei(i)) continue;
      z = kZellen[std::size_t(i)].z;
      s = kZellen[std::size_t(i)].s;
      anz = 2;
      return;
    }
  JedeZelle(zl.dreiOderMehr, [&](int i) {
    const int a = Bits(KandidatenVon(kandidaten, i));
    if (a < anz && frei(i)) {
      z = kZellen[std::size_t(i)].z;
      s = kZellen[std::size_t(i)].s;
      anz = a;
    }
  });
}

}  // namespace Zellmengen
