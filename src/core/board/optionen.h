#pragma once
// Candidates of the whole board: the reset to all candidates and the input check that removes
// repeated digits.

#include "board/brett.h"

void OptionenNeu(Brett& b);
// Removes every digit that repeats one in its row, column or box; true when none did.
bool EingabeUberpruefung(Brett& b);
