// Hermits: an empty cell for which the placed digits of its row, column and box leave one digit.

#include <bit>
#include <string>

#include "checks/pruefungen.h"
#include "gitterlupe.h"

void Pruefungen::EinsiedlerAusw() {
  Brett& b = g_.B;
  const bool erklaeren = Erklaeren();
  // The placed digits do not change during the scan, so each unit's blocked set is taken once.
  Maske zeile[10] = {}, spalte[10] = {}, quadrant[10] = {};
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = b.Setzungen[z][s];
      if (v < 1 || v > 9) continue;
      zeile[z] |= Bit(v);
      spalte[s] |= Bit(v);
      quadrant[3 * ((z - 1) / 3) + (s - 1) / 3 + 1] |= Bit(v);
    }
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      if (b.Setzungen[z][s] != 0) continue;
      const Maske frei =
          kAlleOptionen & Maske(~(zeile[z] | spalte[s] | quadrant[3 * ((z - 1) / 3) + (s - 1) / 3 + 1]));
      const int K = AnzahlBits(Maske(frei));
      if (K == 0) {
        b.Opt[z][s] = 0;
        // The black frame marks the dead cell even when findings are not explained.
        g_.ZeichneUmrandungFeld(z, s, Farben::Schwarz);
        if (g_.F.EinsiedlerHinweisGeben)
          g_.O.HinweisDialog("Prüfergebnis",
                             "Analyse von Einsiedlern\rDas SUDOKU ist nicht lösbar.\rDas Feld z=" +
                                 std::to_string(z) + " s=" + std::to_string(s) +
                                 " kann nicht besetzt werden,\r" + "da alle Ziffern bereits blockiert sind.",
                             "weiter");
        g_.F.EinsiedlerHinweisGeben = false;
      } else if (K == 1) {
        if (erklaeren) {
          g_.ZeichneUmrandungFeld(z, s, Farben::Rot);
          g_.O.HinweisDialog("Prüfergebnis", "Es wurde ein Einsiedler entdeckt.", "weiter");
        }
        // Set even if another check had struck it: the placed digits leave nothing else.
        b.Opt[z][s] = frei;
      }
    }
  if (erklaeren) g_.ZeichneGanzNeu();
}
