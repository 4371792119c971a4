#pragma once
// Every drawing operation of the grid picture, over the canvas and the geometry. They draw at once
// into the retained picture; nothing repaints the grid from the board except an explicit call.
//
// The canvas is asked of the window interface at each operation, not kept: printing lends the
// operations a printer's canvas for as long as it draws a sheet.

#include "board/brett.h"
#include "display/geometrie.h"
#include "oberflaeche/farbe.h"

class Fehlerfrage;
class Leinwand;
class Oberflaeche;
struct Notizen;

class Anzeige {
 public:
  // The player's notes add to the picture only what they hold: the notes mode's marks, colours
  // under the digits, and a bar under a wrong digit while mistakes are shown at once.
  Anzeige(Oberflaeche& o, const Geometrie& g, Brett& b, const Notizen& n, Fehlerfrage& l)
      : o_(o), g_(g), b_(b), n_(n), l_(l) {}
  Anzeige(const Anzeige&) = delete;
  Anzeige& operator=(const Anzeige&) = delete;

  void ZeichneFlaeche(Farbe ClX);
  void ZeichneGrRahmen(Farbe ClX);
  void ZeichneQuadranten(Farbe ClX);
  void ZeichneFeld(int Zeile, int Spalte, Farbe ClX, Farbe ClBG, bool Leer);
  void ZeichneklZiffern(int Zeile, int Spalte, Farbe ClX);
  void KlZiffer(int Zeile, int Spalte, int Wert, bool Sichtbar);
  void ZeichnegrZiffer(int Zeile, int Spalte, int Ziffer, Farbe ClX);
  // Marks or unmarks the active cell on the picture and on the board.
  void SetzeAktiv(int Zeile, int Spalte, bool Aktiv);
  void ZeichneGanzNeu();
  // Redraws every empty cell with its candidates.
  void Neuschreibung();
  void ZeichneUmrandungFeld(int Zeile, int Spalte, Farbe ClX);
  void ZeichneUmrandungZeile(int Zeile, Farbe ClX);
  void ZeichneUmrandungSpalte(int Spalte, Farbe ClX);
  void ZeichneUmrandungQuadrant(int Quadr, Farbe ClX);
  void ZeichneHinweis(int Art, int Nr);
  // The frame of a row (Art 1), column (2) or box (3); nothing for other kinds.
  void ZeichneUmrandungEinheit(int Art, int Nr, Farbe ClX);

 private:
  Leinwand& C();
  // The cell's own colour where the player gave it one, else white.
  Farbe Grund(int Zeile, int Spalte) const;
  // The player's mark in the notes mode, the computed candidate otherwise.
  bool Gezeigt(int Zeile, int Spalte, int n) const;

  Oberflaeche& o_;
  const Geometrie& g_;
  Brett& b_;
  const Notizen& n_;
  Fehlerfrage& l_;
};
