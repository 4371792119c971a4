#pragma once
// A complete grid at random, the generator's starting point. (How many solutions a puzzle has is
// the fast count's question: solver/schnell.h.)

#include "generator/zufall.h"
#include "textdatei/einzeilig.h"

namespace Zaehler {

// A complete grid, every valid grid possible; the same draws give the same grid.
Einzeilig::Ziffern ZufallsGitter(Zufall& zufall);

}  // namespace Zaehler
