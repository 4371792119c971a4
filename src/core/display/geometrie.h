#pragma once
// Geometry of the grid picture, computed once at window creation.

struct Geometrie {
  int SUG = 465;   // side of the picture
  int SURD = 10;   // outer frame from the edge
  int SURDD = 2;   // spacing of the outer frame's three lines
  int SUQU1 = 27;  // margin before the first box
  int SUQUD = 0;   // nominal size of a box
  int SURDIH = 2;  // half inner margin
  int SURDI = 0;   // gap between neighbouring cells
  int SUFG = 0;    // side of a cell
  int SUFA = 0;    // pitch from cell to cell
  int SUF1 = 0;    // left edge of column 1, top edge of row 1
  int SUKLZ1 = 0;  // offset of the candidate digits inside a cell
  int SUKLZD = 0;  // pitch of the candidate digits
  int SUKLZG = 0;  // font size of the candidate digits
  int SUGRZX = 0;  // horizontal offset of the large digit
  int SUGRZY = 0;  // vertical offset of the large digit
  int SUGRZG = 0;  // font size of the large digit
  int SUPEN1 = 1;  // normal lines
  int SUPEN2 = 3;  // highlight frames

  // Sets the fields in their order; the cell gap depends on the pen width of a fresh canvas.
  void Berechne(int stiftBreite);
  int X0(int spalte) const { return SUF1 + (spalte - 1) * SUFA; }
  int Y0(int zeile) const { return SUF1 + (zeile - 1) * SUFA; }
  // Top-left corner of candidate n's text in a cell: three rows of three, 1 at the top left.
  int KlZifferX(int spalte, int n) const { return X0(spalte) + SUKLZ1 + (n - 1) % 3 * SUKLZD; }
  int KlZifferY(int zeile, int n) const { return Y0(zeile) + SUKLZ1 + (n - 1) / 3 * SUKLZD - SUKLZG / 2; }
  // The candidate whose third of the cell (x, y) lies in: 1..3 across the top row, 7..9 across
  // the bottom; a point beside the cell counts to the nearest third.
  int KlZifferAn(int zeile, int spalte, int x, int y) const;
};
