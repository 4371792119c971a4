#pragma once
// The fast count: how many solutions a puzzle has, up to a limit, and the solution of a puzzle
// with only one. It fills in every cell with one candidate and every only place of a digit in a
// row, column or box before it tries the candidates of a cell, so it needs a small fraction of the
// branches of the recorded solve; it records nothing and knows no Stufe. The generator asks it
// "exactly one solution?" for every given it tries to remove, the batch tool's --schnell asks it
// for every puzzle; the tests check it against the recorded solve.

#include <limits>

#include "textdatei/einzeilig.h"

namespace Schnell {

// How the count reached the one solution of a puzzle before it tried the candidates of any cell.
enum class Einzelne {
  Nein,         // it had to try candidates, or the puzzle has no single solution
  Felder,       // filling in each cell with one candidate, again and again, completed it
  MitEinheiten  // that, and filling in the only place of a digit in a row, column or box
};

// A limit that no count reaches: every solution.
inline constexpr long kOhneGrenze = std::numeric_limits<long>::max();

// The number of solutions, counted up to grenze (>= 1) and no further; 0 when the givens already
// repeat a digit in a row, column or box. The first solution found goes to erste, if given: for a
// puzzle with one solution, that solution. How it was reached goes to wie.
long Loesungen(const Einzeilig::Ziffern& raetsel, long grenze, Einzeilig::Ziffern* erste = nullptr,
               Einzelne* wie = nullptr);

}  // namespace Schnell
