#pragma once
// A small exact solver on bit masks: counts the solutions of a puzzle up to a limit, and fills an
// empty grid at random. The generator asks "exactly one solution?" for every given it tries to
// remove, so this must be much cheaper than the recorded solve; the tests check it against the
// solver.

#include "generator/zufall.h"
#include "textdatei/einzeilig.h"

namespace Zaehler {

// The number of solutions, counted up to grenze (>= 1) and no further; 0 when the givens already
// repeat a digit in a row, column or box. The first solution found goes to erste, if given.
int Loesungen(const Einzeilig::Ziffern& raetsel, int grenze, Einzeilig::Ziffern* erste = nullptr);

// A complete grid, every valid grid possible; the same draws give the same grid.
Einzeilig::Ziffern ZufallsGitter(Zufall& zufall);

}  // namespace Zaehler
