// Grading for the generator: the ladder of Stufen without variants, search or messages, so that a
// puzzle can be graded thousands of times while givens are removed.

#include "checks/pruefverfahren.h"
#include "solver/loeser.h"

int Loeser::Einstufen(int von, int bis, Fundweg* weg) {
  Brett& b = b_;
  std::array<bool, 15> kaesten{};
  for (int nr = 1; nr <= 14; ++nr) kaesten[std::size_t(nr)] = kasten_[std::size_t(nr)]->Checked;
  // As during "Lösen": the checks explain nothing and report no contradiction.
  const bool keinOptLauf = f_.KeinOptLauf;
  f_.KeinOptLauf = false;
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
  f_.KeinOptLauf = keinOptLauf;
  for (int nr = 1; nr <= 14; ++nr) kasten_[std::size_t(nr)]->Checked = kaesten[std::size_t(nr)];
  return stufe;
}
