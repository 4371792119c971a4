#pragma once
// The puzzle as one line of 81 characters, the format every Sudoku program exchanges: '1'..'9' a
// digit, '0' or '.' an empty cell, row after row. One reader and one writer for the batch tool,
// the clipboard and opening files, so that all of them accept exactly the same puzzles.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/brett.h"

namespace Einzeilig {

inline constexpr std::size_t kZellen = 81;

// Digits row by row, index (z - 1) * 9 + (s - 1); 0 is an empty cell.
using Ziffern = std::array<uint8_t, kZellen>;

// One puzzle line: exactly 81 cell characters, blanks and tabs allowed only around them (and a
// line end), so that a line of a collection is taken whole or not at all.
std::optional<Ziffern> LiesZeile(std::string_view zeile);

// A pasted text: blanks, tabs and line breaks anywhere are skipped, so a 9×9 block reads as well
// as one line; every other character must be a cell, and there must be exactly 81 cells.
std::optional<Ziffern> LiesText(std::string_view text);

// The 81 characters of the digits of a board, '.' for an empty cell.
std::string Schreibe(const Feld9x9<int>& setzungen);
std::string Schreibe(const Ziffern& ziffern);

}  // namespace Einzeilig
