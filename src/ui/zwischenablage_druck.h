#pragma once
// The puzzle on the clipboard and the grid on paper.

#include <QString>

class QPainter;
class QPrinter;
class QRect;
class TSudokuForm;

// Ctrl+C and Ctrl+V: the digits as one line of 81 characters, and loading such a puzzle.
void KopiereRaetsel(TSudokuForm& form);
void FuegeRaetselEin(TSudokuForm& form);

// Ctrl+P: Qt's print dialog, then the page.
void DruckeMitDialog(TSudokuForm& form);
// The page: the comment line as a heading, below it the grid as large as the page allows, drawn
// anew at the device's resolution rather than enlarged from the picture on screen.
void DruckeSeite(TSudokuForm& form, QPainter& maler, const QRect& seite);
void Drucke(TSudokuForm& form, QPrinter& drucker);
