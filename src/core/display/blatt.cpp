#include "display/blatt.h"

#include "gitterlupe.h"

void ZeichneBlatt(Gitterlupe& g, Blattart art) {
  const Brett gezeigt = g.B;
  g.B.Aktive_Zeile = 0;
  g.B.Aktive_Spalte = 0;
  if (art == Blattart::ZumLoesen)
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        // Start values are the black digits, whatever the start-value fields hold.
        if (g.B.ClZiffer[z][s] != Farben::Schwarz) g.B.Setzungen[z][s] = 0;
        g.B.Opt[z][s] = 0;
      }
  g.ZeichneGanzNeu();
  g.B = gezeigt;
}
