#pragma once
// "Neues Rätsel …": asks for the Stufe and the symmetry, makes the puzzle and loads it as
// "Öffnen" loads one. Ctrl+N, the menu "Datei" and the grid's context menu lead here.

#include <chrono>

class Kernfenster;

// Asks, makes and loads; the board stays as it was when the user cancels either the question or
// the making. A making that takes longer than fortschrittNach shows a progress window with
// "Abbrechen".
void NeuesRaetsel(Kernfenster& fenster, std::chrono::milliseconds fortschrittNach = std::chrono::seconds(1));
