#pragma once
// Puzzle file, grid file and picture export.

#include <string>
#include <vector>

#include "board/brett.h"
#include "fenster/bedienung.h"
#include "fenster/schalter.h"
#include "textdatei/einzeilig.h"

class Anzeige;
class Dateizugriff;
class Gittereingabe;
class Oberflaeche;
class Raetseltausch;

// The ten lines of a puzzle file: the comment, then nine rows of nine digits.
std::vector<std::string> RaetselZeilen(const std::string& kommentar, const Brett& b);

// The nine lines of a grid file, taken from the digit rows of the store's memo (lines 2-4, 6-8,
// 10-12, characters 1-3, 5-7, 9-11). Whatever the memo lacks is written as "0", an empty cell.
std::vector<std::string> FeldZeilen(const std::vector<std::string>& memo);

class Dateien {
 public:
  // Loads start values through the entry; files of puzzle lines go to rt.
  Dateien(Brett& b, Schalter& f, Bedienung& e, Oberflaeche& o, Dateizugriff& dz, Anzeige& a,
          Gittereingabe& eingabe, Raetseltausch& rt)
      : b_(b), f_(f), e_(e), o_(o), dz_(dz), a_(a), eingabe_(eingabe), rt_(rt) {}

  void SpeichernBtClick();
  void OeffnenBtClick();
  void DatMenSpClick();
  void BildspClick();

  // Takes the lines of a puzzle file as the new start values: what "Öffnen" does once the file
  // has been read.
  void RaetselEinlesen(const std::string& pfad, const std::vector<std::string>& zeilen);

 private:
  // Writes the lines, telling the user by name when the file could not be written.
  void Schreibe(const std::string& pfad, const std::vector<std::string>& zeilen);

  Brett& b_;
  Schalter& f_;
  Bedienung& e_;
  Oberflaeche& o_;
  Dateizugriff& dz_;
  Anzeige& a_;
  Gittereingabe& eingabe_;
  Raetseltausch& rt_;
};
