#pragma once
// The techniques past the fourteen checks, easiest first, in one table: number, name, and the
// search that finds the first of its findings that makes progress on a board. They are used only
// where the fourteen make no progress, and never change what the ladder of "Lösen" computes.

#include <optional>
#include <span>

#include "board/brett.h"
#include "verfahren/weiterfund.h"

// Looks at the candidates of the empty cells of b and fills f with the first finding that strikes
// a candidate of an empty cell or determines a cell's digit; false when there is none. Leaves b
// as it is.
using Technik = bool (*)(const Brett& b, const Weiterkontext& k, Weiterfund& f);

struct Verfahrensangabe {
  int Nr = 0;
  const char* Name = "";
  Technik Suche = nullptr;
  // Only when the start values have exactly one solution.
  bool BrauchtEindeutigkeit = false;
};

// The first number after the fourteen checks.
constexpr int kErstesWeiteres = 15;

std::span<const Verfahrensangabe> Verfahrenstabelle();
// The entry of technique nr, or nullptr.
const Verfahrensangabe* Verfahren(int nr);

// The first finding of the techniques in the order of the table that makes progress on b, the
// uniqueness tests only when k allows them.
std::optional<Weiterfund> SucheWeiter(const Brett& b, const Weiterkontext& k);
