#pragma once
// The solving path as the window shows it: the way "Nächster Schritt" would go from the board as
// it stands, the easiest step each time, a line per step; and on request the board as it was
// before a step with that step's finding framed and its chain drawn. The board is lent for that
// and given back unchanged when the view ends.

#include <string>
#include <vector>

#include "board/brett.h"
#include "hinweise/abgleich.h"
#include "hinweise/weiterweg.h"

class Auffrischung;
class Oberflaeche;
struct Geometrie;

class Wegansicht {
 public:
  // Computes the way of the board b and keeps the board; chains are drawn onto o's grid picture.
  Wegansicht(Brett& b, Auffrischung& r, Oberflaeche& o, const Geometrie& g);
  // Puts the board back and redraws it.
  ~Wegansicht();
  Wegansicht(const Wegansicht&) = delete;
  Wegansicht& operator=(const Wegansicht&) = delete;

  // One line per step, then how the way ends when it does not end solved: the guess, or the
  // contradiction with the wrong digits that led to it; a single line when there is no step.
  const std::vector<std::string>& Zeilen() const { return zeilen_; }
  // Shows the board before step i (its digits and candidates) with the step's units framed in
  // blue, its cells in red and a chain drawn; the last line frames the cell guessed first, or
  // the cell left without a candidate and the wrong digits. Other numbers show the board as it was.
  void ZeigeSchritt(int i);

 private:
  Brett& b_;
  Auffrischung& r_;
  Oberflaeche& o_;
  const Geometrie& g_;
  const Brett vorher_;
  const Abgleich abgleich_;
  const Hinweisweg weg_;
  std::vector<std::string> zeilen_;
};
