#pragma once
// Candidates of the whole board: the reset to all candidates, a new puzzle, a typed digit and the
// input check that removes repeated digits.

#include "board/brett.h"

void OptionenNeu(Brett& b);
// A new puzzle: no digits, steps, colours, active cell or counts, every candidate. The start
// values stay until the next ones are entered.
void BrettNeu(Brett& b);
// Enters digit d into cell (z, s) as typed: the next step number, no candidates in the cell, and
// with pruefen the input check. Returns false when the check took the digit out again; the cell
// then stays empty with its step number and without candidates, as after a refused key.
bool TippeZiffer(Brett& b, int z, int s, int d, bool pruefen);
// Removes every digit that repeats one in its row, column or box; true when none did.
bool EingabeUberpruefung(Brett& b);
