#pragma once
// The path past the fourteen checks: where the ladder's last Stufe stops, the further techniques
// take over, each step where the fourteen make no progress, and the fourteen go on after each of
// them, until the board is solved or nothing helps and the search would have to guess.

#include <optional>
#include <vector>

#include "board/brett.h"
#include "verfahren/weiterfund.h"

struct Weiterweg {
  // In order: the steps of the further techniques, and between them those of the fourteen checks
  // and the cells with one candidate left that they lead to.
  std::vector<Weiterfund> Schritte;
  // How many steps the further techniques took, and the highest number among them (0: none).
  int AnzWeitere = 0;
  int Schwerstes = 0;
  bool Geloest = false;
  // The cell the search would guess first when the path ends in guessing; row 0 otherwise.
  Ort Raten{};
  // The board where the fourteen first stood still and the steps begin.
  Feld9x9<int> AnfangSetzungen{};
  Feld9x9<Maske> AnfangOpt{};
};

// A step applied as the path applies it: what it struck goes, a determined digit is placed.
void SchrittAnwenden(Brett& b, const Fund& f);

// The hint's way: its step each time, from a board as it stands, until the board is full, no
// step is left, or an empty cell has no candidate left.
struct Hinweisweg {
  std::vector<Weiterfund> Schritte;
  bool Geloest = false;
  // The cell the search would guess first where no step is left; row 0 otherwise.
  Ort Raten{};
  // The first empty cell without a candidate that the steps leave; row 0 otherwise.
  Ort Widerspruch{};
};
Hinweisweg BerechneHinweisweg(const Brett& b, const Weiterkontext& k);
// Whether every cell holds a digit.
bool Ausgefuellt(const Brett& b);

// The path from the start values of a puzzle (row by row, 0 empty), as far as the fourteen and the
// further techniques go; the uniqueness tests only when k allows them. The steps the fourteen take
// before the first further technique are the ladder's and are not recorded again.
Weiterweg BerechneWeiterweg(const Feld9x9<int>& startwerte, const Weiterkontext& k);
