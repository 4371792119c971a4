#pragma once
// "Fehler zeigen": frames every entered digit that differs from the puzzle's solution and names
// it in a notice. Neither the board nor the variants change.

class Auffrischung;
class Oberflaeche;
struct Brett;

class Fehleranzeige {
 public:
  Fehleranzeige(Brett& b, Oberflaeche& o, Auffrischung& r) : b_(b), o_(o), r_(r) {}
  void FehlerZeigenClick();

 private:
  Brett& b_;
  Oberflaeche& o_;
  Auffrischung& r_;
};
