#include "display/blatt.h"

void ZeichneBlatt(Anzeige& a, Brett& b, Notizen& n, Blattart art) {
  const Brett gezeigt = b;
  const Notizen notiert = n;
  b.Aktive_Zeile = 0;
  b.Aktive_Spalte = 0;
  if (art == Blattart::ZumLoesen) {
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        // Start values are the black digits, whatever the start-value fields hold.
        if (b.ClZiffer[z][s] != Farben::Schwarz) b.Setzungen[z][s] = 0;
        b.Opt[z][s] = 0;
      }
    n = Notizen{};
  }
  a.ZeichneGanzNeu();
  b = gezeigt;
  n = notiert;
}
