#pragma once
// The puzzle on the clipboard and the grid on paper.

#include <QString>

#include "display/blatt.h"

class Gitterlupe;
class Kernfenster;
class QPainter;
class QPrinter;
class QRect;

// Ctrl+C and Ctrl+V: the digits as one line of 81 characters, and loading such a puzzle; in the
// notes mode the pencil-mark grid, and the marks it holds.
void KopiereRaetsel(Gitterlupe& kern);
void FuegeRaetselEin(Gitterlupe& kern);

// Ctrl+P: asks what to print ("Rätsel zum Lösen" or "Aktueller Stand"), then Qt's print dialog,
// then the page.
void DruckeMitDialog(Kernfenster& fenster);
// The page: the comment line as a heading, below it the grid as large as the page allows, drawn
// by the core as vectors straight onto the page; the picture on screen stays as it is.
void DruckeSeite(Kernfenster& fenster, QPainter& maler, const QRect& seite, Blattart art);
void Drucke(Kernfenster& fenster, QPrinter& drucker, Blattart art);
