#pragma once
// "Lösungsweg …": the steps of the current board in a window of their own, one line each; the
// line with the cursor shows its step on the grid until the window closes.

class TSudokuForm;

void ZeigeLoesungsweg(TSudokuForm& form);
