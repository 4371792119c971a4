#pragma once
// "Lösungsweg …": the steps of the current board in a window of their own, one line each; the
// line with the cursor shows its step on the grid until the window closes.

class Gitterlupe;
class QWidget;

// A dialog of fenster, placed beside gitter, the grid picture.
void ZeigeLoesungsweg(Gitterlupe& kern, QWidget& fenster, QWidget& gitter);
