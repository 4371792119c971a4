#pragma once
// The solving path as the batch tool prints it: the columns of --weg and --weiter, and the array
// "weg" of --json.

#include <string>

#include "hinweise/loesungsweg.h"
#include "hinweise/weiterweg.h"

// Appends the path as a JSON array; with weiter, the steps past the fourteen follow those of the
// ladder, and the guess, if any, is the one where they end.
void WegJson(std::string& t, const Loesungsweg& w, const Weiterweg* weiter);
// The steps of each check 1..14 and the hardest check used, as tab-separated columns.
std::string WegSpalten(const Loesungsweg& w);
// The steps of the further techniques, the hardest of them (0: none) and whether the path still
// ends in guessing.
std::string WeiterSpalten(const Weiterweg& w, bool geraten);
