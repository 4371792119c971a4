#pragma once
// The pencil-mark grid as Sudoku programs exchange it: nine rows, each cell its digit or its
// marks, the boxes parted by '|' and by lines of '-'. Written aligned, read however it is spaced,
// so that a grid typed by hand or copied from another program reads as well as our own.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "board/brett.h"
#include "notizen/notizen.h"

namespace Notiztext {

// Per cell, index (z - 1) * 9 + (s - 1), the digits written there: one for a filled cell (or a
// cell with a single mark), several for marks, none for '.' or '0'.
using Zellen = std::array<Maske, 81>;

// A filled cell writes its digit, an empty one its marks, '.' when it has none. Lines end in '\n'.
std::string Schreibe(const Brett& b, const Notizinhalt& n);

struct Gelesen {
  std::optional<Zellen> Felder;
  std::string Fehler;  // why the text is no grid, naming the row; empty when it is one
};
// Lines of only '-', '=', '+', '.', ':', '\'', '*', '|' and blanks part bands and are skipped, as
// are empty lines; every other line is a row of nine cells parted by blanks or '|'.
Gelesen Lies(std::string_view text);

}  // namespace Notiztext
