#pragma once
// The search for fish of sizes 2 to 4 when nobody listens, shared by the check on the board and the
// solver's attempt on cell sets.

#include "board/brett.h"

namespace Fischsuche {

// The fish of sizes 2 to 4 of one digit when nobody listens: strike(lines, crossing lines) for
// each, in no particular order. Their strikes only clear flags of the digit and their positions
// were taken before the first, so the order does not change what is left. A set of lines is a
// fish when it has 2 to 4 lines and the union of their positions has no more; the lines are
// added one at a time in ascending order, and a union of more than four positions ends the
// branch, since no set that adds lines to it can be a fish.
template <typename Streiche>
void OhneMeldungAb2(const int* AnzPos, const Maske* PosZif, Streiche streiche) {
  int linie[9];
  Maske position[9];
  int anz = 0;
  for (int i = 1; i <= 9; ++i)
    if (AnzPos[i] >= 1 && AnzPos[i] <= 4) {
      linie[anz] = i;
      position[anz++] = PosZif[i];
    }
  const auto weiter = [&](const auto& selbst, int ab, int k, Maske linien, Maske oder) -> void {
    for (int t = ab; t < anz; ++t) {
      const Maske o = Maske(oder | position[t]);
      const int c = AnzahlBits(o);
      if (c > 4) continue;
      const Maske l = Maske(linien | Bit(linie[t]));
      if (k + 1 >= 2 && c <= k + 1) streiche(l, o);
      if (k + 1 < 4) selbst(selbst, t + 1, k + 1, l, o);
    }
  };
  weiter(weiter, 0, 0, 0, 0);
}

}  // namespace Fischsuche
