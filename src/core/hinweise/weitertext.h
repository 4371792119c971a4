#pragma once
// What "Nächster Schritt" says of a step past the fourteen checks: the technique and where to look,
// and then the pattern itself, its chain and whether it holds only for a puzzle with one solution.

#include <string>
#include <vector>

#include "verfahren/weiterfund.h"

// The units to look at first, or, for a pattern without units, its cells.
std::string WeiterOrt(const Weiterfund& f);
// The pattern's cells, its chain where it is one chain read from end to end, and the uniqueness
// it relies on; the strikes and placements follow from the caller.
std::string WeiterErklaerung(const Weiterfund& f);
// The units that WeiterOrt names, for the frames.
std::vector<Einheit> WeiterEinheiten(const Weiterfund& f);
