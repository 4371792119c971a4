#pragma once
// Colours of the grid and of the digits' provenance.

#include <cstdint>

// 0x00RRGGBB for a real colour; the system text colour carries the top bit so that it never
// equals any RGB value and the platform can resolve it to its own text colour.
struct Farbe {
  uint32_t Wert = 0x00FFFFFF;

  constexpr bool operator==(const Farbe&) const = default;
  constexpr bool IstSystem() const { return (Wert & 0x80000000u) != 0; }
  constexpr int Rot() const { return int((Wert >> 16) & 0xFF); }
  constexpr int Gruen() const { return int((Wert >> 8) & 0xFF); }
  constexpr int Blau() const { return int(Wert & 0xFF); }
};

namespace Farben {
constexpr Farbe Weiss{0xFFFFFF};
constexpr Farbe Schwarz{0x000000};
constexpr Farbe Kastanie{0x800000};  // maroon: the user's own entries
constexpr Farbe Gruen{0x008000};
constexpr Farbe Aqua{0x00FFFF};
constexpr Farbe Rot{0xFF0000};
constexpr Farbe Oliv{0x808000};
constexpr Farbe Blau{0x0000FF};
constexpr Farbe Gelb{0xFFFF00};
constexpr Farbe Grau{0x808080};
constexpr Farbe Fenstertext{0x80000008};
}  // namespace Farben

// One-digit code of a provenance colour in the text files; empty cells (white or window text)
// write 0.
char DateiCode(Farbe f);
// The reverse table; any character other than '1'..'7' reads back as white.
Farbe FarbeAusCode(char c);
