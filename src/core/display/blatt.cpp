#include "display/blatt.h"

void ZeichneBlatt(Anzeige& a, Brett& b, Blattart art) {
  const Brett gezeigt = b;
  b.Aktive_Zeile = 0;
  b.Aktive_Spalte = 0;
  if (art == Blattart::ZumLoesen)
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        // Start values are the black digits, whatever the start-value fields hold.
        if (b.ClZiffer[z][s] != Farben::Schwarz) b.Setzungen[z][s] = 0;
        b.Opt[z][s] = 0;
      }
  a.ZeichneGanzNeu();
  b = gezeigt;
}
