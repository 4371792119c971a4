// Grading for the generator: the ladder of Stufen without variants, search or messages, so that a
// puzzle can be graded thousands of times while givens are removed.

#include "checks/pruefverfahren.h"
#include "solver/loeser.h"

int Loeser::Einstufen(int von, int bis, Fundweg* weg) {
  Brett& b = b_;
  const Pruefauswahl auswahl = auswahl_;
  const AndererHoerer hoerer(v_, weg);
  int stufe = von;
  for (; stufe <= bis; ++stufe) {
    SetzeStufe(stufe);
    b.Setzungen = b.SetzungenStart;
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) b.Opt[z][s] = kAlleOptionen;
    const KonvOptErgebnis e = KonvOpt();
    if (e.Widerspruch) {
      stufe = 0;
      break;
    }
    if (e.Erfolg) break;
  }
  auswahl_ = auswahl;
  return stufe;
}
