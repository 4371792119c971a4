#pragma once
// What the pattern techniques read of a board: the candidates of its empty cells (without the
// digits that a placed peer already rules out, so that a pattern never rests on a stale flag), the
// cells of each digit as a cell set, and the places of each digit in each unit as a 9-bit mask.
// Units 0..8 are the rows, 9..17 the columns, 18..26 the boxes; cell i = 9 (row - 1) + (column - 1).

#include <array>
#include <bit>
#include <cstdint>

#include "board/brett.h"
#include "solver/zellmenge.h"
#include "verfahren/weiterfund.h"

namespace Muster {

using Zellmengen::Enthaelt;
using Zellmengen::JedeZelle;
using Zellmengen::kNachbarn;
using Zellmengen::Leer;
using Zellmengen::Ohne;
using Zellmengen::operator&;
using Zellmengen::operator|;

// The cells of each unit in order: a row left to right, a column top to bottom, a box row-major.
inline constexpr std::array<std::array<uint8_t, 9>, 27> kEinheitZellen = [] {
  std::array<std::array<uint8_t, 9>, 27> t{};
  for (int u = 0; u < 9; ++u)
    for (int p = 0; p < 9; ++p) {
      t[std::size_t(u)][std::size_t(p)] = uint8_t(u * 9 + p);
      t[std::size_t(9 + u)][std::size_t(p)] = uint8_t(p * 9 + u);
      t[std::size_t(18 + u)][std::size_t(p)] = uint8_t((u / 3 * 3 + p / 3) * 9 + u % 3 * 3 + p % 3);
    }
  return t;
}();

// The row, column and box unit of each cell, and its place (0..8) in each.
inline constexpr std::array<std::array<uint8_t, 3>, 81> kZellEinheit = [] {
  std::array<std::array<uint8_t, 3>, 81> t{};
  for (int i = 0; i < 81; ++i)
    t[std::size_t(i)] = {uint8_t(i / 9), uint8_t(9 + i % 9), uint8_t(18 + i / 27 * 3 + i % 9 / 3)};
  return t;
}();
inline constexpr std::array<std::array<uint8_t, 3>, 81> kZellPlatz = [] {
  std::array<std::array<uint8_t, 3>, 81> t{};
  for (int i = 0; i < 81; ++i)
    t[std::size_t(i)] = {uint8_t(i % 9), uint8_t(i / 9), uint8_t(i / 9 % 3 * 3 + i % 3)};
  return t;
}();

inline Zellmenge Einzeln(int i) {
  return Zellmengen::Einzeln(i);
}

inline const std::array<Zellmenge, 27> kEinheitMenge = [] {
  std::array<Zellmenge, 27> t{};
  for (std::size_t u = 0; u < 27; ++u)
    for (uint8_t i : kEinheitZellen[u]) t[u] = t[u] | Einzeln(i);
  return t;
}();

inline bool Sieht(int a, int b) {
  return Enthaelt(kNachbarn[std::size_t(a)], b);
}
inline int Zeile(int i) {
  return i / 9;
}
inline int Spalte(int i) {
  return i % 9;
}
inline int Block(int i) {
  return i / 27 * 3 + i % 9 / 3;
}
// How many cells a set holds, and its first cell (-1 when empty).
inline int Anzahl(Zellmenge a) {
  int n = 0;
  JedeZelle(a, [&](int) { ++n; });
  return n;
}
inline int Erste(Zellmenge a) {
  if (a.W[0] != 0) return std::countr_zero(uint64_t(a.W[0]));
  if (a.W[1] != 0) return 64 + std::countr_zero(uint64_t(a.W[1]));
  return -1;
}
inline int Bits(unsigned m) {
  return kAnzahlBits[m & 0x1FF];
}
// The digit of a mask with one candidate, the lowest of several.
inline int ErsteZiffer(Maske m) {
  return std::countr_zero(unsigned(m));
}

struct Lage {
  std::array<Maske, 81> K{};                     // candidates of the empty cells, else 0
  std::array<Zellmenge, 10> Z{};                 // cells of each digit
  std::array<std::array<uint16_t, 27>, 10> P{};  // places of each digit in each unit
  Zellmenge Zweier{};                            // cells with two candidates

  explicit Lage(const Brett& b) {
    std::array<Maske, 27> gesetzt{};
    for (int i = 0; i < 81; ++i) {
      const int v = b.Setzungen[i / 9 + 1][i % 9 + 1];
      if (v >= 1 && v <= 9)
        for (uint8_t u : kZellEinheit[std::size_t(i)]) gesetzt[u] |= Bit(v);
    }
    for (int i = 0; i < 81; ++i) {
      if (b.Setzungen[i / 9 + 1][i % 9 + 1] != 0) continue;
      const auto& e = kZellEinheit[std::size_t(i)];
      const Maske k = Maske(b.Opt[i / 9 + 1][i % 9 + 1] & kAlleOptionen &
                            ~(gesetzt[e[0]] | gesetzt[e[1]] | gesetzt[e[2]]));
      K[std::size_t(i)] = k;
      if (AnzahlOptionen(k) == 2) Zweier.W[i / 64] |= uint64_t(1) << (i % 64);
      for (unsigned r = k; r != 0; r &= r - 1) {
        const int n = std::countr_zero(r);
        Z[std::size_t(n)].W[i / 64] |= uint64_t(1) << (i % 64);
        for (int j = 0; j < 3; ++j)
          P[std::size_t(n)][e[std::size_t(j)]] |= uint16_t(1u << kZellPlatz[std::size_t(i)][std::size_t(j)]);
      }
    }
  }
};

// A strong link of a digit: a unit where it has exactly two places, and those two cells.
struct Starkglied {
  uint8_t A, B, Einheit;
};
// The strong links of digit n, rows first, then columns, then boxes; returns how many.
inline int Starkglieder(const Lage& l, int n, std::array<Starkglied, 27>& g, int bis = 27) {
  int anz = 0;
  for (int u = 0; u < bis; ++u) {
    const unsigned m = l.P[std::size_t(n)][std::size_t(u)];
    if (Bits(m) != 2) continue;
    const int p = std::countr_zero(m), q = std::countr_zero(m & (m - 1));
    g[std::size_t(anz++)] = {kEinheitZellen[std::size_t(u)][std::size_t(p)],
                             kEinheitZellen[std::size_t(u)][std::size_t(q)], uint8_t(u)};
  }
  return anz;
}

// Filling a finding once it is sure to make progress: a clean record, keeping its number.
inline void Beginne(Weiterfund& f, FundArt art = FundArt::Elimination) {
  const int nr = f.Verfahren, pr = f.Pruefung;
  f = Weiterfund{};
  f.Verfahren = nr;
  f.Pruefung = pr;
  f.Art = art;
}
inline void MitEinheit(Weiterfund& f, int u) {
  if (f.AnzEinheiten < 4) f.NeueEinheit(u / 9 + 1, u % 9 + 1);
}
inline void MitZelle(Weiterfund& f, int i) {
  for (int j = 0; j < f.AnzZellen; ++j)
    if (f.Zellen[std::size_t(j)].Z == i / 9 + 1 && f.Zellen[std::size_t(j)].S == i % 9 + 1) return;
  if (f.AnzZellen < 16) f.NeueZelle(i / 9 + 1, i % 9 + 1);
}
inline void MitZellen(Weiterfund& f, Zellmenge a) {
  JedeZelle(a, [&](int i) { MitZelle(f, i); });
}
inline Ort OrtVon(int i) {
  return {uint8_t(i / 9 + 1), uint8_t(i % 9 + 1)};
}
inline void Streiche(Weiterfund& f, int i, Maske m) {
  f.Gestrichen[std::size_t(i / 9 + 1)][std::size_t(i % 9 + 1)] |= m;
}
// Strikes digit n from every cell of a.
inline void Streiche(Weiterfund& f, Zellmenge a, int n) {
  JedeZelle(a, [&](int i) { Streiche(f, i, Bit(n)); });
}
inline Knoten KnotenVon(int n, int i) {
  Knoten k;
  k.N = uint8_t(n);
  k.AnzZellen = 1;
  k.Zellen[0] = OrtVon(i);
  return k;
}
inline void Glied(Weiterfund& f, int n1, int a, int n2, int b, bool stark) {
  f.Kette.push_back({KnotenVon(n1, a), KnotenVon(n2, b), stark});
}
// The union of the neighbours of the cells of a.
inline Zellmenge Sicht(Zellmenge a) {
  Zellmenge s{};
  JedeZelle(a, [&](int i) { s = s | kNachbarn[std::size_t(i)]; });
  return s;
}

}  // namespace Muster
