#pragma once
// A small exact solver on bit masks: counts the solutions of a puzzle up to a limit, and fills an
// empty grid at random. The generator asks "exactly one solution?" for every given it tries to
// remove, so this must be much cheaper than the recorded solve; the tests check it against the
// solver.

#include "generator/zufall.h"
#include "textdatei/einzeilig.h"

namespace Zaehler {

// How the count reached the one solution of a puzzle before it tried the candidates of any cell.
enum class Einzelne {
  Nein,         // it had to try candidates, or the puzzle has no single solution
  Felder,       // filling in each cell with one candidate, again and again, completed it
  MitEinheiten  // that, and filling in the only place of a digit in a row, column or box
};

// The number of solutions, counted up to grenze (>= 1) and no further; 0 when the givens already
// repeat a digit in a row, column or box. The first solution found goes to erste, if given, and
// how it was reached to wie.
int Loesungen(const Einzeilig::Ziffern& raetsel, int grenze, Einzeilig::Ziffern* erste = nullptr,
              Einzelne* wie = nullptr);

// A complete grid, every valid grid possible; the same draws give the same grid.
Einzeilig::Ziffern ZufallsGitter(Zufall& zufall);

}  // namespace Zaehler
