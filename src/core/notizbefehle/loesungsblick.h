#pragma once
// The solution of the start values, kept until they change: the grid asks for it at every entry
// while mistakes are shown at once, and solving again for each key would be wasted.

#include "board/brett.h"
#include "hinweise/abgleich.h"

#include "notizen/notizen.h"

class Loesungsblick final : public Fehlerfrage {
 public:
  // Only the count of solutions and the solution are kept; which digits are wrong is the
  // caller's question.
  const Abgleich& Fuer(const Brett& b);
  // Whether the digit at (z, s), no start value, differs from the one solution.
  bool Falsch(const Brett& b, int z, int s) override;

 private:
  Feld9x9<int> start_{};
  bool bekannt_ = false;
  Abgleich abgleich_;
};
