#pragma once
// The grid's context menu: the shortcuts' commands with their keys, and the list of keys.

class QWidget;
class TSudokuForm;

// Opens the menu on a right click into the grid picture; the click itself still makes the cell
// active.
void RichteKontextmenueEin(TSudokuForm& form, QWidget& gitter);
