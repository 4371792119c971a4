#pragma once
// What a further technique found: the record of the fourteen checks (what it struck, where to look,
// which cells), and what a pattern beyond them needs to be shown: the links of a chain, strong and
// weak, the two colours of a colouring, and groups of cells (an almost locked set, the rectangle of
// a uniqueness test, a fish's fins).

#include <cstdint>
#include <vector>

#include "board/brett.h"
#include "checks/fund.h"

// A chain's end or link point: digit N in one cell, or in a group of up to three cells of one box
// that share a row or column (a grouped link).
struct Knoten {
  uint8_t N = 0;
  uint8_t AnzZellen = 0;
  std::array<Ort, 3> Zellen{};
};

// Two candidates of a chain linked strongly (at least one is true) or weakly (not both are).
struct Verbindung {
  Knoten Von, Nach;
  bool Stark = false;
};

// Cells that belong together in a finding, with their digits: an almost locked set, the four cells
// of a rectangle, the fins of a fish.
struct Zellgruppe {
  std::vector<Ort> Zellen;
  Maske Ziffern = 0;
};

struct Weiterfund : Fund {
  // Number of the technique in the table (15 and on); Fund::Pruefung holds the same number.
  int Verfahren = 0;
  // The chain in the order it is read, each link from the end of the one before.
  std::vector<Verbindung> Kette;
  // The candidates of each colour, as masks per cell (a colouring, or the on/off of a chain).
  Feld9x9<Maske> FarbeEin{}, FarbeAus{};
  std::vector<Zellgruppe> Gruppen;
  // The finding holds only because the start values have exactly one solution.
  bool Eindeutigkeit = false;
};

// What a technique may assume beyond the board.
struct Weiterkontext {
  // The start values have exactly one solution: the uniqueness tests may be used.
  bool Eindeutig = false;
  // The techniques up to this number are tried, the later ones not: a reader that asks whether an
  // easier technique would have done.
  int Bis = 1000;
};
