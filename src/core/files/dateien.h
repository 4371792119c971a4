#pragma once
// Puzzle file, grid file and picture export.

#include <string>
#include <vector>

#include "board/brett.h"
#include "files/einzeilig.h"

class Gitterlupe;

// The ten lines of a puzzle file: the comment, then nine rows of nine digits.
std::vector<std::string> RaetselZeilen(const std::string& kommentar, const Brett& b);

// The nine lines of a grid file, taken from the digit rows of the store's memo (lines 2-4, 6-8,
// 10-12, characters 1-3, 5-7, 9-11). Whatever the memo lacks is written as "0", an empty cell.
std::vector<std::string> FeldZeilen(const std::vector<std::string>& memo);

class Dateien {
 public:
  explicit Dateien(Gitterlupe& g) : g_(g) {}
  // Enters the commands behind this subsystem's buttons into the core's command table.
  void Registriere();

  void SpeichernBtClick();
  void OeffnenBtClick();
  void DatMenSpClick();
  void BildspClick();

  // Takes the lines of a puzzle file as the new start values: what "Öffnen" does once the file
  // has been read.
  void RaetselEinlesen(const std::string& pfad, const std::vector<std::string>& zeilen);

  // Takes a puzzle as the new start values, the way every way of loading one ends: a new board,
  // the memo showing the given lines meanwhile, each digit a black start value through the input
  // check, the comment line, a snapshot, and the end of start-value entry.
  void StartwerteLaden(const Einzeilig::Ziffern& ziffern, const std::vector<std::string>& memo,
                       const std::string& kommentar);

  // Enters the digits 1..9 of ziffern as black values into their empty cells at once, with the
  // board exactly as entering them one after the other (each made the active cell and typed)
  // would leave it. That is known in advance when no digit repeats in a unit, so the input check
  // refuses none, and the pass after each entry is the eliminations alone, whose strikes do not
  // depend on the order. Otherwise, or when a cell is filled, it changes nothing and returns false.
  bool WerteAlsMenge(const Einzeilig::Ziffern& ziffern);

 private:
  // Writes the lines, telling the user by name when the file could not be written.
  void Schreibe(const std::string& pfad, const std::vector<std::string>& zeilen);

  Gitterlupe& g_;
};
