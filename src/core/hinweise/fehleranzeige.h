#pragma once
// "Fehler zeigen": frames every entered digit that differs from the puzzle's solution and names
// it in a notice. Neither the board nor the variants change.

class Gitterlupe;

class Fehleranzeige {
 public:
  explicit Fehleranzeige(Gitterlupe& g) : g_(g) {}
  void FehlerZeigenClick();

 private:
  Gitterlupe& g_;
};
