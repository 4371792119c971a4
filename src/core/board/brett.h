#pragma once
// The board: digits, candidates, step numbers, provenance colours and the start values.
// Arrays are indexed from 1 as the rules are written (row z, column s, digit n, each 1..9);
// index 0 is unused. Candidates are a 9-bit mask per cell, bit n standing for digit n.

#include <array>
#include <cstdint>
#include <string_view>

#include "oberflaeche/farbe.h"

template <typename T>
using Feld9x9 = std::array<std::array<T, 10>, 10>;

using Maske = uint16_t;
constexpr Maske kAlleOptionen = 0x3FE;  // bits 1..9
constexpr Maske Bit(int n) {
  return Maske(1u << n);
}

struct Brett {
  Feld9x9<int> Setzungen{};
  Feld9x9<Maske> Opt{};                               // candidate flags as masks
  std::array<std::array<int, 11>, 11> AnzOptionen{};  // [z][10], [10][s], [10][10]: sums
  Feld9x9<int> Schritt{};
  int Takt = 0;
  Feld9x9<Farbe> ClZiffer{};
  int Aktive_Zeile = 0;
  int Aktive_Spalte = 0;
  Feld9x9<int> SetzungenStart{};
  Feld9x9<Maske> OptStart{};
  Feld9x9<int> ZeilenAnz{};
  Feld9x9<int> SpaltenAnz{};
  std::array<std::array<std::array<int, 10>, 4>, 4> QuadrantenAnz{};

  bool Optionen(int z, int s, int n) const { return (Opt[z][s] & Bit(n)) != 0; }
  void SetzeOption(int z, int s, int n, bool an) {
    if (an)
      Opt[z][s] |= Bit(n);
    else
      Opt[z][s] &= Maske(~Bit(n));
  }
  bool OptionenStart(int z, int s, int n) const { return (OptStart[z][s] & Bit(n)) != 0; }

  // Recounts AnzOptionen; a filled cell counts 0 whatever its flags say. Returns the total.
  int ZaehleOptionen();
  // Whether a row, column or box holds a digit twice, or a cell holds a value outside 0..9.
  bool Doppelt() const;
  // Empties every cell that holds a value outside 0..9.
  void FremdeWerteLeeren();
};

// Bit counts by table, one load per nine bits: the build targets baseline x86-64, which has no
// popcount instruction, and std::popcount there becomes a library call that costs more than the
// rest of a check's sweep. A table works on every processor the program runs on.
inline constexpr std::array<uint8_t, 512> kAnzahlBits = [] {
  std::array<uint8_t, 512> t{};
  for (std::size_t i = 1; i < t.size(); ++i) t[i] = uint8_t(t[i >> 1] + (i & 1));
  return t;
}();
constexpr int AnzahlBits(Maske m) {
  return kAnzahlBits[m & 0x1FF] + kAnzahlBits[m >> 9];
}
// The candidates of a mask: the digits 1..9, bits 1..9.
constexpr int AnzahlOptionen(Maske m) {
  return kAnzahlBits[(m >> 1) & 0x1FF];
}

// A board from up to 81 characters ('1'..'9' digits, anything else or missing: empty), for tests
// and tools. Candidates are all set; digits are black, empty cells white.
Brett BrettAusText(std::string_view text81);
