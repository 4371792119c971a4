#pragma once
// Start values enter a board as the user would type them, one given after the other: each passes
// the input check, and an accepted one is followed by a pass of the selected checks. The window,
// the batch tool, the tests and the benchmarks load puzzles through this one function, so that a
// puzzle has the same candidates, step numbers and refusals wherever it is loaded.

#include <array>
#include <cstdint>
#include <string>

#include "board/brett.h"
#include "checks/pruefverfahren.h"

// The givens of a puzzle, row by row; 0 (or anything outside 1..9) is an empty cell.
using Startziffern = std::array<uint8_t, 81>;

// What the loading tells whoever shows it; silent where nothing is shown.
class Ladebeobachter {
 public:
  virtual ~Ladebeobachter() = default;
  // The active cell moves from (altZ, altS), row 0 for none, to (z, s), the cell of the next given.
  virtual void Aktiviert(int /*altZ*/, int /*altS*/, int /*z*/, int /*s*/) {}
  // Digit d in (z, s) passed the input check.
  virtual void Eingetragen(int /*z*/, int /*s*/, int /*d*/) {}
  // The pass of checks after an accepted entry.
  virtual void Durchlauf(Pruefverfahren& v, const Pruefauswahl& auswahl) { v.Durchlauf(auswahl); }
  // The input check refused a given; the text tells the user which.
  virtual void Abgelehnt(const std::string& /*text*/) {}
  // One entry ended, accepted or refused.
  virtual void Eingabeende() {}
};

// "Die Eingabe 5 ist in der aktiven Zelle (1,2) nicht möglich": a key or given that the active
// cell does not take.
std::string AbgelehnteEingabe(const std::string& eingabe, int z, int s);

// Enters the givens into a new board (BrettNeu), each followed by a pass of the checks in auswahl,
// and makes the result the start values. When auswahl holds the eliminations alone and no digit
// repeats, all givens go in at once with one pass, which strikes the same candidates and gives the
// same step numbers. Returns how many givens the input check refused.
int StartwerteEintragen(Brett& b, Pruefverfahren& v, const Startziffern& ziffern, const Pruefauswahl& auswahl,
                        Ladebeobachter& beob);
