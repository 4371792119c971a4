/*
 * Scans the board for one digit and returns a rectangle for each place it shows, using the same
 * positions and candidate test as the drawing.
 */
#include "display/markierung.h"

std::vector<Markierung> ZiffernMarkierungen(const Brett& b, const Notizen& n, const Geometrie& g,
                                            int ziffer) {
  std::vector<Markierung> m;
  if (ziffer < 1 || ziffer > 9) return m;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int x0 = g.X0(s), y0 = g.Y0(z);
      if (b.Setzungen[z][s] == ziffer) {
        // With the far edges exclusive, the outline at x0 and x0 + SUFG stays untinted.
        m.push_back({x0 + 1, y0 + 1, x0 + g.SUFG, y0 + g.SUFG, true});
      } else if (b.Setzungen[z][s] == 0 && ZeigtOption(b, n, z, s, ziffer)) {
        // The square the candidate's text starts in, one pitch wide: its glyph lies inside.
        const int x = g.KlZifferX(s, ziffer), y = g.KlZifferY(z, ziffer);
        m.push_back({x - 1, y + 1, x + g.SUKLZD - 1, y + g.SUKLZD + 1, false});
      }
    }
  return m;
}
