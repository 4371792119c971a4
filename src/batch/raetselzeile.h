#pragma once
// What the tool makes of one line of its input: nothing (blank or a comment), a puzzle, or a line
// that is no puzzle and is reported with its place.

#include <string>

#include "textdatei/einzeilig.h"

struct Raetselzeile {
  enum class Art { Leer, Raetsel, KeinRaetsel };
  Art art = Art::Leer;
  std::string text;              // the line without blanks, tabs and line ends around it
  Einzeilig::Ziffern ziffern{};  // the digits, for a puzzle
};

// Blank lines and lines starting with '#' are left out; any other line must be a puzzle.
Raetselzeile LiesRaetselzeile(const std::string& zeile);
