#pragma once
// The six basic checks, which need nothing but the board, and the text of a digit set.

#include <array>
#include <string>

#include "board/brett.h"

class Fundmelder;

// The six basic checks need nothing but the board. With a melder they report each finding: an
// elimination per unit whose placed digits strike something, a count evaluation per single.
namespace Grundpruefungen {
void Zeilenpruefung(Brett& b, Fundmelder* m = nullptr);
void Spaltenpruefung(Brett& b, Fundmelder* m = nullptr);
void Quadrantenpruefung(Brett& b, Fundmelder* m = nullptr);
// The three eliminations in one sweep: the same result as running them in list order, since
// they only clear flags and depend on the digits alone.
void Eliminationen(Brett& b);
// How many findings the three eliminations in list order would have on a board with these digits
// and candidates, without striking.
std::array<int, 3> EliminationsFunde(const Feld9x9<int>& setzungen, const Feld9x9<Maske>& opt);
void ZeilenAnzAuswertung(Brett& b, Fundmelder* m = nullptr);
void SpaltenAnzAuswertung(Brett& b, Fundmelder* m = nullptr);
void QuadrantenAnzAuswertung(Brett& b, Fundmelder* m = nullptr);
}  // namespace Grundpruefungen

// The nine-character text of a digit set: digit i at position i, '*' where it is missing.
std::string ZeigeBZFeld(Maske m);
