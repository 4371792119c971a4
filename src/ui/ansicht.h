#pragma once
// The size of the whole window: "Ansicht" makes every control with its caption, the grid and the
// notices larger or smaller together, in steps from 100 % to 200 %, for eyes that need more than
// the design's 12 pixels. At 100 % nothing is touched, so the window is exactly its design.

class QWidget;

// The steps, in per cent.
inline constexpr int kAnsichtsstufen[] = {100, 125, 150, 175, 200};

int Ansichtsgroesse(QWidget& fenster);
// The nearest step to prozent.
void SetzeAnsichtsgroesse(QWidget& fenster, int prozent);
// The next step up or down; nothing beyond the ends.
void AnsichtGroesser(QWidget& fenster);
void AnsichtKleiner(QWidget& fenster);

// The step that follows the desktop's font: its size against the 10 points at 96 dpi that
// desktops set by default, so that a larger desktop font opens a larger window.
int AnsichtNachDesktopschrift();
