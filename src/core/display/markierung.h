#pragma once
// Where a digit stands on the grid picture: the cells that hold it and, in the empty cells, the
// place of that candidate. The window tints these over the picture it shows, leaving the picture
// itself as the drawing made it.

#include <vector>

#include "board/brett.h"
#include "display/geometrie.h"
#include "notizen/notizen.h"

struct Markierung {
  int x1, y1, x2, y2;  // right and bottom edge exclusive, in picture pixels
  bool Zelle;          // a whole cell holding the digit, or the place of a candidate
};

// Nothing for a digit outside 1..9. The candidates are the ones the grid shows: in the notes mode
// the player's marks.
std::vector<Markierung> ZiffernMarkierungen(const Brett& b, const Notizen& n, const Geometrie& g, int ziffer);
