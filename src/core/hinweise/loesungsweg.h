#pragma once
// The solving path: the ladder of "Lösen" run from the digits of a board, with every step that
// changes the candidates of an empty cell recorded from the checks' findings, and every digit
// the attempt places because its cell has one candidate left. It is the path of the Stufe that
// settles the puzzle; when none does, the path of Stufe 5 ends with the cell the search guesses
// first.

#include <array>
#include <string>
#include <vector>

#include "board/brett.h"
#include "checks/fund.h"

class Gitterlupe;

struct Loesungsweg {
  // The steps in order: findings of checks 1..14, and placed singles (kEinzigeOption).
  std::vector<Fund> Schritte;
  // The Stufe as "Lösen" grades: 1..5, 6 when guessing begins, 0 when the digits contradict.
  int Stufe = 0;
  Ort Raten{};  // with Stufe 6: the cell guessed first
  // Steps per check 1..14 (index 0: the placed singles).
  std::array<int, 15> Anzahl{};
  // The highest check number among the steps; 0 when only singles were placed.
  int Schwerste = 0;
};

// The path from the given digits as start values (values outside 1..9 count as empty), graded
// first unless the caller knows the Stufe that "Lösen" found for them. The core's board, flags
// and controls are as before afterwards.
Loesungsweg BerechneLoesungsweg(Gitterlupe& g, const Feld9x9<int>& start, int stufe = -1);

// One step as a line of text: "12. Stufe 2 · Zeilenanzahl-Auswertung · Zeile 4: ..."; pruefung is
// the caption of its check.
std::string Wegzeile(int nummer, const Fund& f, const std::string& pruefung);
// The last line of a path that ends in guessing.
std::string Ratezeile(int nummer, Ort o);
