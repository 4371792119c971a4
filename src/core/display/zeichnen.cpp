// Every drawing operation of the grid picture. They draw at once into the retained picture;
// nothing repaints the grid from the board except an explicit call.

#include <algorithm>
#include <string>

#include "gitterlupe.h"
#include "leinwand.h"

namespace {
// Keeps cell numbers within 1 to 9 before they index the board; the 0, 0 that stands for no active
// cell is refused as well.
bool ImGitter(int z, int s) {
  return z >= 1 && z <= 9 && s >= 1 && s <= 9;
}
}  // namespace

void Gitterlupe::ZeichneFlaeche(Farbe ClX) {
  Leinwand& c = C();
  c.PinselFarbe(ClX);
  c.PinselVoll(true);
  // The pen takes the fill's colour, so the area shows no edge line of its own.
  c.StiftFarbe(ClX);
  c.StiftBreite(G.SUPEN1);
  c.Rechteck(0, 0, G.SUG, G.SUG);
}

void Gitterlupe::ZeichneGrRahmen(Farbe ClX) {
  Leinwand& c = C();
  c.StiftFarbe(ClX);
  c.StiftBreite(G.SUPEN1);
  c.PinselFarbe(Farben::Weiss);
  c.PinselVoll(false);
  for (int k = 0; k <= 2; ++k) {
    // With the default fields the squares run from 10 to 455, 12 to 453 and 14 to 451.
    const int d = G.SURD + k * G.SURDD;
    c.Rechteck(d, d, G.SUG - d, G.SUG - d);
  }
}

void Gitterlupe::ZeichneQuadranten(Farbe ClX) {
  Leinwand& c = C();
  c.StiftFarbe(ClX);
  c.StiftBreite(G.SUPEN1);
  c.PinselFarbe(Farben::Weiss);
  c.PinselVoll(true);
  // Moves back from the first cell into the margin before it, so that each line runs through a gap
  // and not over a cell. The grid is square, so x1 and x2 serve both directions.
  const int x1 = G.SUF1 - G.SURDIH - 1;
  const int d = 3 * G.SUFA;
  const int x2 = x1 + 3 * d;
  for (int k = 0; k <= 3; ++k) {
    c.BewegeZu(x1 + k * d, x1);
    c.LinieZu(x1 + k * d, x2);
  }
  for (int k = 0; k <= 3; ++k) {
    c.BewegeZu(x1, x1 + k * d);
    c.LinieZu(x2, x1 + k * d);
  }
}

void Gitterlupe::ZeichneFeld(int Zeile, int Spalte, Farbe ClX, Farbe ClBG, bool Leer) {
  Leinwand& c = C();
  c.StiftFarbe(ClX);
  c.StiftBreite(G.SUPEN1);
  c.PinselFarbe(ClBG);
  c.PinselVoll(true);
  // A cell outside the grid still changes the pen and brush, but nothing is drawn.
  if (!ImGitter(Zeile, Spalte)) return;
  const int x0 = G.X0(Spalte), y0 = G.Y0(Zeile);
  const int x1 = x0 + G.SUFG, y1 = y0 + G.SUFG;
  // Only a call with Leer clears the inside; SetzeAktiv passes false to recolour the outline and
  // keep the digits.
  if (Leer) c.Rechteck(x0, y0, x1, y1);
  c.BewegeZu(x0, y0);
  c.LinieZu(x0, y1);
  c.LinieZu(x1, y1);
  c.LinieZu(x1, y0);
  c.LinieZu(x0, y0);
}

void Gitterlupe::KlZiffer(int Zeile, int Spalte, int Wert, bool Sichtbar) {
  Leinwand& c = C();
  c.StiftFarbe(Farben::Blau);
  c.StiftBreite(G.SUPEN1);
  c.PinselFarbe(Farben::Weiss);
  c.PinselVoll(false);
  c.SchriftGroesse(G.SUKLZG);
  c.SchriftFett(false);
  c.SchriftFarbe(Farben::Blau);
  Wert = std::clamp(Wert, 1, 9);
  // Row and column of the digit within the cell: 6 gives q = 1 and r = 2. In a 40 pixel cell,
  // where SUKLZ1 is 5, SUKLZD 12 and SUKLZG 8, its text starts 29 pixels right of and 13 below the
  // cell's corner.
  const int q = (Wert - 1) / 3, r = (Wert - 1) % 3;
  const int x = G.X0(Spalte) + G.SUKLZ1 + r * G.SUKLZD;
  const int y = G.Y0(Zeile) + G.SUKLZ1 + q * G.SUKLZD - G.SUKLZG / 2;
  c.StiftFarbe(Farben::Weiss);
  c.Rechteck(x + 1, y + 1, x + G.SUKLZD - 3, y + G.SUKLZD - 3);
  if (Sichtbar) c.TextAus(x, y, std::to_string(Wert));
}

void Gitterlupe::ZeichneklZiffern(int Zeile, int Spalte, Farbe ClX) {
  Leinwand& c = C();
  c.StiftFarbe(ClX);
  c.StiftBreite(G.SUPEN1);
  c.PinselFarbe(Farben::Weiss);
  c.PinselVoll(true);
  if (!c.Zeichnet()) return;
  // Checked once for all nine digits; when it is false, B.Optionen is not asked about a cell that
  // does not exist.
  const bool gueltig = ImGitter(Zeile, Spalte);
  for (int n = 1; n <= 9; ++n) KlZiffer(Zeile, Spalte, n, gueltig && B.Optionen(Zeile, Spalte, n));
}

void Gitterlupe::ZeichnegrZiffer(int Zeile, int Spalte, int Ziffer, Farbe ClX) {
  Leinwand& c = C();
  const int xl = G.X0(Spalte) + 2, yo = G.Y0(Zeile) + 2;
  const int xr = xl + G.SUFG - 2, yu = yo + G.SUFG - 2;
  c.StiftFarbe(Farben::Weiss);
  c.StiftBreite(G.SUPEN1);
  c.PinselFarbe(Farben::Weiss);
  c.PinselVoll(true);
  // Paints over candidates or an earlier digit before the new text is set.
  c.Rechteck(xl, yo, xr, yu);
  c.SchriftGroesse(G.SUGRZG);
  c.SchriftFett(false);
  c.SchriftFarbe(ClX);
  c.TextAus(xl + G.SUGRZX, yo + G.SUGRZY, std::to_string(Ziffer));
}

// Changes the outline and the board's active cell together. The cell that was active before is not
// touched, so a move means deactivating the old cell and then activating the new one.
void Gitterlupe::SetzeAktiv(int Zeile, int Spalte, bool Aktiv) {
  if (!ImGitter(Zeile, Spalte)) return;
  if (Aktiv) {
    ZeichneFeld(Zeile, Spalte, Farben::Rot, Farben::Weiss, false);
    B.Aktive_Zeile = Zeile;
    B.Aktive_Spalte = Spalte;
  } else {
    ZeichneFeld(Zeile, Spalte, Farben::Blau, Farben::Weiss, false);
    B.Aktive_Zeile = 0;
    B.Aktive_Spalte = 0;
  }
}

void Gitterlupe::ZeichneGanzNeu() {
  if (!C().Zeichnet()) return;
  // The background covers the whole picture, so it has to come before the frames and cells.
  ZeichneFlaeche(Farben::Weiss);
  ZeichneGrRahmen(Farben::Rot);
  ZeichneQuadranten(Farben::Rot);
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      ZeichneFeld(z, s, Farben::Blau, Farben::Weiss, true);
      const int v = B.Setzungen[z][s];
      if (v >= 1 && v <= 9)
        ZeichnegrZiffer(z, s, v, B.ClZiffer[z][s]);
      else
        ZeichneklZiffern(z, s, Farben::Blau);
    }
  // Restores the red outline that the loop has just drawn over in blue.
  if (ImGitter(B.Aktive_Zeile, B.Aktive_Spalte)) SetzeAktiv(B.Aktive_Zeile, B.Aktive_Spalte, true);
  O.BildGeaendert();
}

void Gitterlupe::NeuZeichnenBtnClick() {
  ZeichneGanzNeu();
}

namespace {
// Shared by the four highlight methods, which pass the finished corners. Unfilled, so the digits
// inside the frame remain visible.
void Umrandung(Leinwand& c, const Geometrie& g, Farbe ClX, int x1, int y1, int x2, int y2) {
  c.StiftFarbe(ClX);
  c.StiftBreite(g.SUPEN2);
  c.PinselVoll(false);
  c.Rechteck(x1, y1, x2, y2);
  // Leaves the canvas with the normal line width again.
  c.StiftBreite(g.SUPEN1);
}
}  // namespace

void Gitterlupe::ZeichneUmrandungFeld(int Zeile, int Spalte, Farbe ClX) {
  const int x0 = G.X0(Spalte), y0 = G.Y0(Zeile), p = G.SUPEN2;
  Umrandung(C(), G, ClX, x0 - p, y0 - p, x0 + G.SUFG + p + 1, y0 + G.SUFG + p + 1);
  O.BildGeaendert();
}

void Gitterlupe::ZeichneUmrandungZeile(int Zeile, Farbe ClX) {
  const int y0 = G.Y0(Zeile), p = G.SUPEN2;
  Umrandung(C(), G, ClX, G.SUF1 - p, y0 - p, 8 * G.SUFA + G.SUF1 + G.SUFG + p + 1, y0 + G.SUFG + p + 1);
  O.BildGeaendert();
}

void Gitterlupe::ZeichneUmrandungSpalte(int Spalte, Farbe ClX) {
  const int x0 = G.X0(Spalte), p = G.SUPEN2;
  // 8 * SUFA + SUF1 is the top of row 9. With SUFA 45, SUF1 31 and SUFG 40 that is 391, and the
  // frame ends at 391 + 40 + 3 + 1 = 435.
  Umrandung(C(), G, ClX, x0 - p, G.SUF1 - p, x0 + G.SUFG + p + 1, 8 * G.SUFA + G.SUF1 + G.SUFG + p + 1);
  O.BildGeaendert();
}

void Gitterlupe::ZeichneUmrandungQuadrant(int Quadr, Farbe ClX) {
  // Box 5 gives qz = 1 and qs = 1. The far edges are measured from where the next box would begin,
  // so with SUFA 45 and SUF1 31 its frame runs from 163 to 298, on the box lines of
  // ZeichneQuadranten.
  const int qz = (Quadr - 1) / 3, qs = (Quadr - 1) % 3, p = G.SUPEN2;
  Umrandung(C(), G, ClX, 3 * qs * G.SUFA + G.SUF1 - p, 3 * qz * G.SUFA + G.SUF1 - p,
            3 * (qs + 1) * G.SUFA + G.SUF1 - p, 3 * (qz + 1) * G.SUFA + G.SUF1 - p);
  O.BildGeaendert();
}

void Gitterlupe::ZeichneHinweis(int Art, int Nr) {
  // Must come first: it wipes older highlights and would wipe this one too.
  ZeichneGanzNeu();
  ZeichneUmrandungEinheit(Art, Nr, Farben::Blau);
}

void Gitterlupe::ZeichneUmrandungEinheit(int Art, int Nr, Farbe ClX) {
  if (Art == 1)
    ZeichneUmrandungZeile(Nr, ClX);
  else if (Art == 2)
    ZeichneUmrandungSpalte(Nr, ClX);
  else if (Art == 3)
    ZeichneUmrandungQuadrant(Nr, ClX);
}
