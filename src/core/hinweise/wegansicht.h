#pragma once
// The solving path as the window shows it: a line per step, and on request the board as it was
// before a step with that step's finding framed. The board is lent for that and given back
// unchanged when the view ends.

#include <string>
#include <vector>

#include "board/brett.h"
#include "hinweise/loesungsweg.h"
#include "hinweise/weiterweg.h"

class Auffrischung;
class Loeser;

class Wegansicht {
 public:
  // Computes the path of the board b (its digits as start values) with the solver l and keeps the
  // board.
  Wegansicht(Brett& b, Auffrischung& r, Loeser& l);
  // Puts the board back and redraws it.
  ~Wegansicht();
  Wegansicht(const Wegansicht&) = delete;
  Wegansicht& operator=(const Wegansicht&) = delete;

  const Loesungsweg& Weg() const { return weg_; }
  // One line per step, then the guess when the path ends in one; a single line when there is
  // no step. Where the ladder would guess, the further techniques go on first (Weiterweg).
  const std::vector<std::string>& Zeilen() const { return zeilen_; }
  // Shows the board before step i (its digits and candidates) with the step's units framed in
  // blue and its cells in red; the guess line frames the cell guessed first. Other numbers show
  // the board as it was.
  void ZeigeSchritt(int i);

 private:
  Brett& b_;
  Auffrischung& r_;
  const Brett vorher_;
  Loesungsweg weg_;
  Weiterweg weiter_;
  // Whether the path goes on past the ladder with weiter_.
  bool weiterGegangen_ = false;
  // The cell the path ends with a guess in; row 0 when it does not.
  Ort raten_{};
  std::vector<std::string> zeilen_;
};
