/*
 * Paints the nine by nine grid onto the canvas that C() supplies, with positions from g_, digits
 * from b_ and the player's colours and marks from n_. ZeichneGanzNeu builds the picture from the
 * background up; ZeichneFeld clears each cell before ZeichnegrZiffer or ZeichneklZiffern fills it.
 * Canvas settings carry over between calls, so the drawing steps set the pen and brush they need.
 * Only the full redraw, Neuschreibung and the highlight frames report to o_ with BildGeaendert;
 * smaller steps such as SetzeAktiv leave that to their caller.
 */
#include "display/anzeige.h"

#include <algorithm>
#include <string>

#include "notizen/notizen.h"
#include "oberflaeche/leinwand.h"
#include "oberflaeche/oberflaeche.h"

namespace {
// Guards the arrays indexed 1 to 9; an active cell of 0, 0 fails it too, which is how "no active
// cell" is recognised.
bool ImGitter(int z, int s) {
  return z >= 1 && z <= 9 && s >= 1 && s <= 9;
}
}  // namespace

Leinwand& Anzeige::C() {
  return o_.Gitterbild();
}

Farbe Anzeige::Grund(int Zeile, int Spalte) const {
  if (!ImGitter(Zeile, Spalte)) return Farben::Weiss;
  const int k = n_.Inhalt.Zellfarbe[Zeile][Spalte];
  // Colour numbers count from 1; 0 or a number beyond kAnzNotizfarben gives white, so the table is
  // not read outside that range.
  return k >= 1 && k <= kAnzNotizfarben ? kNotizfarben[std::size_t(k)] : Farben::Weiss;
}

// The same test as in ZiffernMarkierungen, so the tinted places match the candidates drawn here.
bool Anzeige::Gezeigt(int Zeile, int Spalte, int n) const {
  return ZeigtOption(b_, n_, Zeile, Spalte, n);
}

void Anzeige::ZeichneFlaeche(Farbe ClX) {
  Leinwand& c = C();
  c.PinselFarbe(ClX);
  c.PinselVoll(true);
  c.StiftFarbe(ClX);
  c.StiftBreite(g_.SUPEN1);
  c.Rechteck(0, 0, g_.SUG, g_.SUG);
}

void Anzeige::ZeichneGrRahmen(Farbe ClX) {
  Leinwand& c = C();
  c.StiftFarbe(ClX);
  c.StiftBreite(g_.SUPEN1);
  c.PinselFarbe(Farben::Weiss);
  c.PinselVoll(false);
  for (int k = 0; k <= 2; ++k) {
    const int d = g_.SURD + k * g_.SURDD;
    c.Rechteck(d, d, g_.SUG - d, g_.SUG - d);
  }
}

void Anzeige::ZeichneQuadranten(Farbe ClX) {
  Leinwand& c = C();
  c.StiftFarbe(ClX);
  c.StiftBreite(g_.SUPEN1);
  c.PinselFarbe(Farben::Weiss);
  c.PinselVoll(true);
  // Puts the lines into the gaps between cells. With a pen width of 1 in Berechne, SUF1 is 31 and
  // SUFA 45, so they stand at 28, 163, 298 and 433; the second falls between column 3, ending at
  // 161, and column 4, starting at 166.
  const int x1 = g_.SUF1 - g_.SURDIH - 1;
  const int d = 3 * g_.SUFA;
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

void Anzeige::ZeichneFeld(int Zeile, int Spalte, Farbe ClX, Farbe ClBG, bool Leer) {
  Leinwand& c = C();
  c.StiftFarbe(ClX);
  c.StiftBreite(g_.SUPEN1);
  // A highlight of the checks keeps its colour; only the plain white gives way to the player's.
  c.PinselFarbe(ClBG == Farben::Weiss ? Grund(Zeile, Spalte) : ClBG);
  c.PinselVoll(true);
  if (!ImGitter(Zeile, Spalte)) return;
  const int x0 = g_.X0(Spalte), y0 = g_.Y0(Zeile);
  const int x1 = x0 + g_.SUFG, y1 = y0 + g_.SUFG;
  // Filling wipes the cell, so digits have to be drawn afterwards; without Leer only the outline
  // changes and the digits stay, which SetzeAktiv relies on.
  if (Leer) c.Rechteck(x0, y0, x1, y1);
  c.BewegeZu(x0, y0);
  c.LinieZu(x0, y1);
  c.LinieZu(x1, y1);
  c.LinieZu(x1, y0);
  c.LinieZu(x0, y0);
}

void Anzeige::KlZiffer(int Zeile, int Spalte, int Wert, bool Sichtbar) {
  Leinwand& c = C();
  c.StiftFarbe(Farben::Blau);
  c.StiftBreite(g_.SUPEN1);
  c.PinselFarbe(Farben::Weiss);
  c.PinselVoll(false);
  c.SchriftGroesse(g_.SUKLZG);
  c.SchriftFett(false);
  c.SchriftFarbe(Farben::Blau);
  // Keeps Wert a valid index for Markenfarbe below: 0 is treated as 1, 12 as 9.
  Wert = std::clamp(Wert, 1, 9);
  const int x = g_.KlZifferX(Spalte, Wert), y = g_.KlZifferY(Zeile, Wert);
  const int k = n_.Modus && ImGitter(Zeile, Spalte) ? n_.Inhalt.Markenfarbe[Zeile][Spalte][Wert] : 0;
  if (k >= 1 && k <= kAnzNotizfarben && Sichtbar) {
    c.StiftFarbe(kNotizfarben[std::size_t(k)]);
    c.PinselFarbe(kNotizfarben[std::size_t(k)]);
    c.PinselVoll(true);
    // Around the glyph itself, which the small erasing square above does not cover.
    const std::string text = std::to_string(Wert);
    c.Rechteck(x - 1, y, x + c.TextBreite(text) + 2, y + c.TextHoehe(text));
    c.PinselFarbe(Farben::Weiss);
    c.PinselVoll(false);
  } else {
    c.StiftFarbe(Grund(Zeile, Spalte));
    c.Rechteck(x + 1, y + 1, x + g_.SUKLZD - 3, y + g_.SUKLZD - 3);
  }
  // Comes after the coloured box, which would otherwise cover the digit.
  if (Sichtbar) c.TextAus(x, y, std::to_string(Wert));
}

void Anzeige::ZeichneklZiffern(int Zeile, int Spalte, Farbe ClX) {
  Leinwand& c = C();
  c.StiftFarbe(ClX);
  c.StiftBreite(g_.SUPEN1);
  c.PinselFarbe(Farben::Weiss);
  c.PinselVoll(true);
  if (!c.Zeichnet()) return;
  const bool gueltig = ImGitter(Zeile, Spalte);
  // Outside the grid gueltig stops the test before Gezeigt can index the arrays.
  for (int n = 1; n <= 9; ++n) KlZiffer(Zeile, Spalte, n, gueltig && Gezeigt(Zeile, Spalte, n));
}

void Anzeige::ZeichnegrZiffer(int Zeile, int Spalte, int Ziffer, Farbe ClX) {
  Leinwand& c = C();
  const int xl = g_.X0(Spalte) + 2, yo = g_.Y0(Zeile) + 2;
  const int xr = xl + g_.SUFG - 2, yu = yo + g_.SUFG - 2;
  const Farbe grund = Grund(Zeile, Spalte);
  c.StiftFarbe(grund);
  c.StiftBreite(g_.SUPEN1);
  c.PinselFarbe(grund);
  c.PinselVoll(true);
  c.Rechteck(xl, yo, xr, yu);
  c.SchriftGroesse(g_.SUGRZG);
  c.SchriftFett(false);
  c.SchriftFarbe(ClX);
  c.TextAus(xl + g_.SUGRZX, yo + g_.SUGRZY, std::to_string(Ziffer));
  // A bar under the digit rather than a colour of it: the digit's own colour tells where it came
  // from and must stay readable.
  if (n_.FehlerSofort && ImGitter(Zeile, Spalte) && b_.Setzungen[Zeile][Spalte] == Ziffer &&
      l_.Falsch(b_, Zeile, Spalte)) {
    // Falsch judges the board and not Ziffer, so the bar needs the drawn digit to be the one on
    // the board.
    c.StiftFarbe(Farben::Rot);
    c.PinselFarbe(Farben::Rot);
    // With SUFG at 40 the bar runs from x0 + 6 to x0 + 36 and from y0 + 34 to y0 + 38, inside the
    // cell's outline.
    c.Rechteck(xl + 4, yu - 6, xr - 4, yu - 2);
    c.PinselFarbe(Farben::Weiss);
  }
}

// Activating a cell does not turn the previous one's outline back to blue, so deactivate that one
// first; the other order would lose the new position, since deactivating zeroes the board's active
// cell whichever cell is passed.
void Anzeige::SetzeAktiv(int Zeile, int Spalte, bool Aktiv) {
  if (!ImGitter(Zeile, Spalte)) return;
  if (Aktiv) {
    ZeichneFeld(Zeile, Spalte, Farben::Rot, Farben::Weiss, false);
    b_.Aktive_Zeile = Zeile;
    b_.Aktive_Spalte = Spalte;
  } else {
    ZeichneFeld(Zeile, Spalte, Farben::Blau, Farben::Weiss, false);
    b_.Aktive_Zeile = 0;
    b_.Aktive_Spalte = 0;
  }
}

void Anzeige::ZeichneGanzNeu() {
  if (!C().Zeichnet()) return;
  ZeichneFlaeche(Farben::Weiss);
  ZeichneGrRahmen(Farben::Rot);
  ZeichneQuadranten(Farben::Rot);
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      ZeichneFeld(z, s, Farben::Blau, Farben::Weiss, true);
      const int v = b_.Setzungen[z][s];
      if (v >= 1 && v <= 9)
        ZeichnegrZiffer(z, s, v, b_.ClZiffer[z][s]);
      else
        ZeichneklZiffern(z, s, Farben::Blau);
    }
  // After the loop, because ZeichneFeld outlines every cell in blue there, the active one
  // included.
  if (ImGitter(b_.Aktive_Zeile, b_.Aktive_Spalte)) SetzeAktiv(b_.Aktive_Zeile, b_.Aktive_Spalte, true);
  o_.BildGeaendert();
}

void Anzeige::Neuschreibung() {
  if (!C().Zeichnet()) return;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (b_.Setzungen[z][s] == 0) {
        // Clears the cell first, so that candidates no longer shown disappear.
        ZeichneFeld(z, s, Farben::Blau, Farben::Weiss, true);
        ZeichneklZiffern(z, s, b_.ClZiffer[z][s]);
      }
  o_.BildGeaendert();
}

namespace {
// The frame goes straight onto the picture and is recorded nowhere, so it stays until what lies
// under it is painted again.
void Umrandung(Leinwand& c, const Geometrie& g, Farbe ClX, int x1, int y1, int x2, int y2) {
  c.StiftFarbe(ClX);
  c.StiftBreite(g.SUPEN2);
  c.PinselVoll(false);
  c.Rechteck(x1, y1, x2, y2);
  c.StiftBreite(g.SUPEN1);
}
}  // namespace

void Anzeige::ZeichneUmrandungFeld(int Zeile, int Spalte, Farbe ClX) {
  const int x0 = g_.X0(Spalte), y0 = g_.Y0(Zeile), p = g_.SUPEN2;
  Umrandung(C(), g_, ClX, x0 - p, y0 - p, x0 + g_.SUFG + p + 1, y0 + g_.SUFG + p + 1);
  o_.BildGeaendert();
}

void Anzeige::ZeichneUmrandungZeile(int Zeile, Farbe ClX) {
  const int y0 = g_.Y0(Zeile), p = g_.SUPEN2;
  Umrandung(C(), g_, ClX, g_.SUF1 - p, y0 - p, 8 * g_.SUFA + g_.SUF1 + g_.SUFG + p + 1, y0 + g_.SUFG + p + 1);
  o_.BildGeaendert();
}

void Anzeige::ZeichneUmrandungSpalte(int Spalte, Farbe ClX) {
  const int x0 = g_.X0(Spalte), p = g_.SUPEN2;
  Umrandung(C(), g_, ClX, x0 - p, g_.SUF1 - p, x0 + g_.SUFG + p + 1, 8 * g_.SUFA + g_.SUF1 + g_.SUFG + p + 1);
  o_.BildGeaendert();
}

void Anzeige::ZeichneUmrandungQuadrant(int Quadr, Farbe ClX) {
  // Boxes count row by row from 1: Quadr 6 gives qz 1 and qs 2.
  const int qz = (Quadr - 1) / 3, qs = (Quadr - 1) % 3, p = g_.SUPEN2;
  Umrandung(C(), g_, ClX, 3 * qs * g_.SUFA + g_.SUF1 - p, 3 * qz * g_.SUFA + g_.SUF1 - p,
            3 * (qs + 1) * g_.SUFA + g_.SUF1 - p, 3 * (qz + 1) * g_.SUFA + g_.SUF1 - p);
  o_.BildGeaendert();
}

void Anzeige::ZeichneHinweis(int Art, int Nr) {
  // The full redraw removes earlier frames, so it has to come before the new one.
  ZeichneGanzNeu();
  ZeichneUmrandungEinheit(Art, Nr, Farben::Blau);
}

void Anzeige::ZeichneUmrandungEinheit(int Art, int Nr, Farbe ClX) {
  if (Art == 1)
    ZeichneUmrandungZeile(Nr, ClX);
  else if (Art == 2)
    ZeichneUmrandungSpalte(Nr, ClX);
  else if (Art == 3)
    ZeichneUmrandungQuadrant(Nr, ClX);
}
