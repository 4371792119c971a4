/*
 * Converts between puzzle text and 81 digits. Both readers share Lies and differ in whether blanks
 * between cells are skipped; both writers end in the Ziffern overload, which leaves a dot for
 * every value outside 1 to 9.
 */
#include "textdatei/einzeilig.h"

namespace Einzeilig {
namespace {

constexpr bool IstLeerzeichen(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The value of a cell character, or -1 for a character that is no cell.
constexpr int Zelle(char c) {
  if (c == '.' || c == '0') return 0;
  if (c >= '1' && c <= '9') return c - '0';
  return -1;
}

std::optional<Ziffern> Lies(std::string_view text, bool leerzeichenZwischen) {
  std::size_t anfang = 0, ende = text.size();
  while (anfang < ende && IstLeerzeichen(text[anfang])) ++anfang;
  while (ende > anfang && IstLeerzeichen(text[ende - 1])) --ende;
  Ziffern z{};
  std::size_t n = 0;
  for (std::size_t i = anfang; i < ende; ++i) {
    const char c = text[i];
    if (leerzeichenZwischen && IstLeerzeichen(c)) continue;
    const int wert = Zelle(c);
    // The count is checked before storing, so an 82nd cell ends the read instead of writing past
    // the array; too few cells are caught after the loop.
    if (wert < 0 || n == kZellen) return std::nullopt;
    z[n++] = uint8_t(wert);
  }
  if (n != kZellen) return std::nullopt;
  return z;
}

}  // namespace

std::optional<Ziffern> LiesZeile(std::string_view zeile) {
  return Lies(zeile, false);
}

std::optional<Ziffern> LiesText(std::string_view text) {
  return Lies(text, true);
}

std::string Schreibe(const Ziffern& ziffern) {
  std::string t(kZellen, '.');
  for (std::size_t i = 0; i < kZellen; ++i)
    if (ziffern[i] >= 1 && ziffern[i] <= 9) t[i] = char('0' + ziffern[i]);
  return t;
}

std::string Schreibe(const Feld9x9<int>& setzungen) {
  Ziffern z{};
  for (int r = 1; r <= 9; ++r)
    for (int s = 1; s <= 9; ++s) {
      const int d = setzungen[std::size_t(r)][std::size_t(s)];
      // The board is indexed from 1, the array from 0: row 2, column 3 lands at 1 * 9 + 2 = 11.
      // The range is checked before narrowing, since 257 would otherwise wrap to the digit 1.
      z[std::size_t((r - 1) * 9 + (s - 1))] = uint8_t(d >= 1 && d <= 9 ? d : 0);
    }
  return Schreibe(z);
}

}  // namespace Einzeilig
