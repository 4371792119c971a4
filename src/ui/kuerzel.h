#pragma once
// The keys the main window adds to the typed characters: arrows and deletion keys for the grid,
// the shortcuts of the menu bar's commands and Ctrl with a digit marking it on the grid, wherever
// the focus is in the window.

#include <string>

#include "eingabe/tasten.h"

class Kernfenster;
class QKeyEvent;
class TGitterBild;

// Runs the command of a shortcut, also from the menu bar and the grid's context menu: the core's
// commands by the path of the buttons, the window's own (dialogs, clipboard, printing, help) here.
// gitter is the window's grid picture.
void KuerzelAusfuehren(Kernfenster& fenster, TGitterBild& gitter, Kuerzel k);

// True when the key was one of these and has been handled; the focused control must then not
// see it. fokus names the focused control.
bool FensterTaste(Kernfenster& fenster, TGitterBild& gitter, const QKeyEvent& taste,
                  const std::string& fokus);
