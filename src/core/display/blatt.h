#pragma once
// The grid on paper: drawn by the same operations as the picture on screen, onto whatever canvas
// the window interface offers at that moment (a printer's), leaving board and picture as they are.

#include "board/brett.h"
#include "display/anzeige.h"
#include "notizen/notizen.h"

enum class Blattart {
  ZumLoesen,  // the start values alone, in empty cells to be filled in by hand
  Stand,      // the board as on screen: every digit in its colour, the candidates or the own marks
};

// Neither kind marks the active cell: on paper there is nothing to type into. b and n are the board
// and the notes that a draws; a sheet to solve shows neither marks nor colours.
void ZeichneBlatt(Anzeige& a, Brett& b, Notizen& n, Blattart art);
