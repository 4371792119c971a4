#pragma once
// Candidates of the whole board: the reset to all candidates, the recount into the control that
// shows it, and the input check that removes repeated digits.

#include "board/bedienung.h"
#include "board/brett.h"

void OptionenNeu(Brett& b);
// Writes the total of free candidates into "FreieOptionenEd".
void AnzOptBer(Brett& b, Bedienung& e);
// Removes every digit that repeats one in its row, column or box; true when none did.
bool EingabeUberpruefung(Brett& b);
