/*
 * Translates provenance colours to file digits and back through one table, where a colour's index
 * is its digit.
 */
#include "oberflaeche/farbe.h"

#include <array>

namespace {
constexpr std::array<Farbe, 8> kCodes{Farben::Weiss, Farben::Schwarz, Farben::Kastanie, Farben::Gruen,
                                      Farben::Aqua,  Farben::Rot,     Farben::Oliv,     Farben::Blau};
}

char DateiCode(Farbe f) {
  // Starts at 1, since white and colours outside the table both end at '0'.
  for (std::size_t i = 1; i < kCodes.size(); ++i)
    if (kCodes[i] == f) return char('0' + i);
  return '0';
}

Farbe FarbeAusCode(char c) {
  if (c >= '1' && c <= '7') return kCodes[std::size_t(c - '0')];
  return Farben::Weiss;
}
