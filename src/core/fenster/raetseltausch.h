#pragma once
// Puzzles in the one-line format going in and out of the program: copied to and pasted from the
// clipboard, and opened from a file of puzzle lines such as a collection for the batch tool, or
// from a bare grid of nine lines as "Feld speichern" writes it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "textdatei/einzeilig.h"

class Gittereingabe;
class Oberflaeche;
class Verlauf;
struct Brett;

// The puzzles of a file of one-line puzzles, in file order; empty when the file is not one. A
// file is one when its first non-empty line is a puzzle line and it is not a puzzle file of this
// program (a comment line and nine rows of nine digits), whatever its comment line holds.
std::vector<Einzeilig::Ziffern> EinzeiligeRaetsel(const std::vector<std::string>& zeilen);

// The puzzle of a file of nine lines of nine cells each, without a comment line, read as a paste
// reads it; nothing when the lines are no such grid. Empty lines at the end do not count.
std::optional<Einzeilig::Ziffern> NeunzeiligesRaetsel(const std::vector<std::string>& zeilen);

class Raetseltausch {
 public:
  // Loads through the entry, each load one undo step of v.
  Raetseltausch(Brett& b, Oberflaeche& o, Gittereingabe& eingabe, Verlauf& v)
      : b_(b), o_(o), eingabe_(eingabe), v_(v) {}

  // The digits of the board as one line, '.' for an empty cell.
  std::string Kopieren() const;
  // Loads a pasted puzzle as new start values; anything else only gets a notice saying what a
  // puzzle looks like, and the board stays.
  void Einfuegen(std::string_view text);
  // Loads the puzzle of a file without a comment line: one of the puzzles of a one-line file,
  // asking which one when there are several, or a nine-line grid; false when the lines are
  // neither.
  bool OeffneRaetselzeilen(const std::string& pfad, const std::vector<std::string>& zeilen);

 private:
  Brett& b_;
  Oberflaeche& o_;
  Gittereingabe& eingabe_;
  Verlauf& v_;
};
