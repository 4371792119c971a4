#pragma once
// The board held against the puzzle's solution: the hint and "Fehler zeigen" only judge the
// entered digits when the start values have exactly one solution.

#include <string>
#include <vector>

#include "board/brett.h"
#include "checks/fund.h"
#include "textdatei/einzeilig.h"

struct Abgleich {
  // The solutions of the start values: 0, 1, or 2 for more than one.
  int AnzLoesungen = 0;
  Einzeilig::Ziffern Loesung{};
  // The digits that are no start value and differ from the solution, row by row.
  std::vector<Ort> Falsch;

  int LoesungIn(int z, int s) const { return Loesung[std::size_t((z - 1) * 9 + s - 1)]; }
};

Abgleich Vergleiche(const Brett& b);

// "Zeile 3, Spalte 4", as the program names a cell elsewhere.
std::string Feldname(int z, int s);
// "Zeile 4", "Spalte 4", "Quadrant 4".
std::string Einheitname(const Einheit& e);

// The wrong digits of b named, a line each after the heading; empty when there is none.
std::string FalscheZiffern(const Abgleich& a, const Brett& b);

// Why the digits cannot be judged: the start values have no solution or several; empty with one.
std::string NichtBeurteilbar(const Abgleich& a);
