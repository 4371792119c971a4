/*
 * Derives the grid's pixel layout from fixed sizes and a pen width, and maps a point back to a
 * candidate; Berechne must run first, since KlZifferAn divides by SUFG, which starts at 0.
 */
#include "display/geometrie.h"

#include <algorithm>

void Geometrie::Berechne(int stiftBreite) {
  SUG = 465;
  SURD = 10;
  SURDD = 2;
  SUQU1 = 27;
  SUQUD = (SUG - 2 * SUQU1) / 3;
  SURDIH = 2;
  SURDI = 2 * SURDIH + stiftBreite;
  // For a pen width of 1: (137 - 15) / 3 = 40, rounded down, which makes SUFA 45.
  SUFG = (SUQUD - 3 * SURDI) / 3;
  SUFA = SUFG + SURDI;
  SUF1 = SUQU1 + SUQUD - 3 * SUFG - 3 * SURDI + SURDIH;
  SUKLZ1 = SUFG / 8;
  SUKLZD = SUFG / 3 - 1;
  SUKLZG = SUFG / 5;
  SUGRZX = (5 * SUFG) / 16;
  SUGRZY = (-SUFG) / 128;  // C++ truncates toward zero: 0, not -1
  SUGRZG = (2 * SUFG) / 5;
  SUPEN1 = 1;
  SUPEN2 = 3;
}

int Geometrie::KlZifferAn(int zeile, int spalte, int x, int y) const {
  // Multiplying first keeps the thirds: 27 pixels into a cell of 40 gives 81 / 40 = 2, the right
  // one.
  const int r = std::clamp((x - X0(spalte)) * 3 / SUFG, 0, 2);
  const int q = std::clamp((y - Y0(zeile)) * 3 / SUFG, 0, 2);
  return 3 * q + r + 1;
}
