#pragma once
// The four blocks of a board that the store file and the solutions file both hold, in this order:
// ">>>   Setzungen" and nine rows of digits, ">>>   Farben" and nine rows of colour codes,
// ">>>   Schritt" and nine rows of step numbers, ">>>   Optionen" and 81 lines of a cell's row,
// column and candidates. They are read back by fixed line positions without looking at the
// headings, so that a file edited by hand loses nothing but the values it spoils.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/sudstat.h"

namespace Brettbloecke {

inline constexpr std::size_t kZeilen = 4 + 3 * 9 + 81;
// Step numbers read back are capped here, so that the step counter taken from them can still grow.
inline constexpr int kMaxSchritt = 999'999'999;

// The values of fixed positions in both files: a digit 0..9 of one character (anything else
// reads 0), the character of a value (outside 0..9 written 0, which would otherwise shift every
// later position), and character s (1-based) of a line split by Textdatei::Zeichen, empty when
// the line is shorter.
int Ziffer(std::string_view zeichen);
char ZiffernZeichen(int v);
std::string_view ZeichenAn(const std::vector<std::string_view>& zeichen, std::size_t s);

// Appends the kZeilen lines of st's digits, colours, steps and candidates.
void Schreibe(const TSudStat& st, std::vector<std::string>& b);

// Reads the digits, colours, steps and candidates of the blocks whose first heading is line a
// (a + kZeilen <= zeilen.size()); st's text stays as it is.
void Lies(const std::vector<std::string>& zeilen, std::size_t a, TSudStat& st);

}  // namespace Brettbloecke
