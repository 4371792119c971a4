/*
 * Turns the records that the checks deliver into German notices and into frames on the grid.
 * Gefunden receives each record, reports a contradiction first and then, if the finding is worth
 * it, draws the frames and opens the explanation. The texts and titles are built from the record
 * alone, while the window's switches decide whether they are shown. Angewendet and Beendet take
 * the frames away again by a full redraw, and erklaert_ tells them that there are some. The flag
 * ohne_ carries the user's wish for no more explanations from one finding to the next.
 */
#include "fenster/erklaerung.h"

#include <string>

#include "checks/grundpruefungen.h"
#include "display/anzeige.h"
#include "fenster/bedienung.h"
#include "fenster/schalter.h"
#include "oberflaeche/oberflaeche.h"

namespace {
std::string Zahl(int n) {
  return std::to_string(n);
}

// "1 und 5", "1, 5 und 7", "1, 3, 5 und 7".
template <typename Wert>
std::string Aufzaehlung(int k, Wert wert) {
  // The first value is fetched before the loop, so k must be at least 1.
  std::string t = Zahl(wert(0));
  // The separator goes in front of each further value. With k = 3 the value at i = 1 gets ", " and
  // the one at i = 2, the last, gets " und ".
  for (int i = 1; i < k; ++i) t += (i == k - 1 ? " und " : ", ") + Zahl(wert(i));
  return t;
}

// Returns the lowest digit whose bit is set, which is the digit itself when the mask holds just
// one. A mask without any of the digits 1 to 9 gives 0.
int ErsteZiffer(Maske m) {
  for (int n = 1; n <= 9; ++n)
    if (m & Bit(n)) return n;
  return 0;
}

// Indexed by the fish's size, so the names stand at 2, 3 and 4. Erklaerungstext words size 1
// itself and does not reach the table with it.
const char* const kFischName[5] = {nullptr, nullptr, "-Fisch (d.i. ein Kreuzflügler) entdeckt.",
                                   "-Fisch (d.i. ein Schwertfisch) entdeckt.",
                                   "-Fisch (d.i. eine Qualle) entdeckt."};

// The fish's digit, lines and crossing lines; the column fish exchanges rows and columns.
std::string FischBetrifft(const Fundangaben& f) {
  // Einheiten holds the lines that the fish lies in, Kreuzlinien those that cross them; check 14
  // is the column fish. For check 14, size 2, digit 5, Einheiten 2 and 7 and Kreuzlinien 1 and 4
  // the text reads "Ziffer 5", "in den Spalten 2 und 7", "und den Zeilen 1 und 4".
  const bool spalten = f.Pruefung == 14;
  return "Es betrifft Ziffer " + Zahl(ErsteZiffer(f.Ziffern)) + "\r" +
         (spalten ? "in den Spalten " : "in den Zeilen ") +
         Aufzaehlung(f.Umfang, [&](int i) { return int(f.Einheiten[std::size_t(i)].Nr); }) + "\r" +
         (spalten ? "und den Zeilen " : "und den Spalten ") +
         Aufzaehlung(f.Umfang, [&](int i) { return f.Kreuzlinien[std::size_t(i)]; });
}

std::string FischArt(const Fundangaben& f) {
  return f.Pruefung == 14 ? "Spalten-" : "Zeilen-";
}

std::string Erklaerungstitel(const Fundangaben& f) {
  return f.Art == FundArt::Teilmenge ? "Prüfergebnis:" : "Prüfergebnis";
}

std::string Widerspruchstitel(const Fundangaben& f) {
  return f.Art == FundArt::TeilmengeWiderspruch ? "Analyse von Teilmengen" : "Prüfergebnis";
}

// The notice of a contradiction that a record shows; empty where there is none.
std::string Widerspruchstext(const Fundangaben& f) {
  // Gefunden takes an empty result to mean that there is no contradiction, so a new kind of
  // contradiction needs its own case here to be reported.
  switch (f.Art) {
    case FundArt::EinsiedlerWiderspruch:
      return "Analyse von Einsiedlern\rDas SUDOKU ist nicht lösbar.\rDas Feld z=" + Zahl(f.Zellen[0].Z) +
             " s=" + Zahl(f.Zellen[0].S) +
             " kann nicht besetzt werden,\rda alle Ziffern bereits blockiert sind.";
    case FundArt::TeilmengeWiderspruch:
      // Widerspruch selects which count fell short: 1 for the subset's own cells, 2 for the other
      // empty cells of the unit, and any other value for digits confined to the subset that do not
      // fit into it.
      if (f.Widerspruch == 1)
        return "Das SUDOKU ist nicht lösbar.\r" + Zahl(f.Umfang) + " Felder besitzen nur " +
               Zahl(f.AnzInnen) + " mögliche Setzungen.";
      // The cells outside the subset are the empty ones less its size: with 7 empty cells, a
      // subset of 3 and 3 options outside, the text says that 4 cells have only 3 possible
      // entries.
      if (f.Widerspruch == 2)
        return "Das SUDOKU ist nicht lösbar.\r" + Zahl(f.AnzFrei - f.Umfang) + " Felder besitzen nur " +
               Zahl(f.AnzAussen) + " mögliche Setzungen.";
      return "Das SUDOKU ist nicht lösbar.\r" + Zahl(f.Umfang) + " Felder besitzen " + Zahl(f.AnzNurInnen) +
             " Setzungen, die auf diesen Feldern aber \rnicht realisiert werden können.";
    case FundArt::Fisch:
      // An ordinary fish leaves here with an empty text and goes on to be explained as a finding.
      if (!f.IstWiderspruch()) return {};
      return "Das SUDOKU ist nicht lösbar.\rEs wurde ein " + FischArt(f) + Zahl(f.Umfang) +
             kFischName[f.Umfang] + "\rAllerdings sind nur " + Zahl(f.AnzKreuzlinien) +
             (f.Pruefung == 14 ? " Zeilen wirklich besetzt." : " Spalten wirklich besetzt.") + "\r" +
             FischBetrifft(f);
    default:
      return {};
  }
}

}  // namespace

std::string Erklaerungstext(const Fundangaben& f) {
  switch (f.Art) {
    case FundArt::Einsiedler:
      return "Es wurde ein Einsiedler entdeckt.";
    // For a line finding Einheiten[0] is the quadrant and Einheiten[1] the row or column that runs
    // through it; check 9 means a column.
    case FundArt::Linie: {
      const std::string art = f.Pruefung == 9 ? "Spalte" : "Zeile";
      const int linie = f.Einheiten[1].Nr;
      // The line's place inside the quadrant follows from its number on the grid: for column 8, (8
      // - 1) % 3 + 1 gives 2, the quadrant's second column.
      return "Sichere " + art + "nidentifikation:\rIm Quadranten " + Zahl(f.Einheiten[0].Nr) +
             " wurde innerhalb der " + art + " " + Zahl(linie) + "\r(das ist die " + art + " " +
             Zahl((linie - 1) % 3 + 1) + " des Quadranten)\rder Wert " + Zahl(ErsteZiffer(f.Ziffern)) +
             " gefunden.\rDa er außerhalb dieser " + art +
             " im Quadranten nicht vorkommt,\rkann der Wert nur in diesem " + art +
             "nabschnitt auftreten.\rAußerhalb des Quadranten tritt er daher in dieser " + art +
             " nicht auf.\rDie entsprechenden Optionen werden eliminiert.";
    }
    case FundArt::Teilmenge: {
      // The unit's Art picks the wording: 1 is a row, 2 a column, and any other value is taken as
      // a quadrant.
      const int nr = f.Einheiten[0].Nr;
      std::string t;
      if (f.Einheiten[0].Art == 1)
        t = "Eine sichere Teilmenge einer Zeile wurde gefunden\r\rZeile " + Zahl(nr);
      else if (f.Einheiten[0].Art == 2)
        t = "Eine sichere Teilmenge einer Spalte wurde gefunden\r\rSpalte " + Zahl(nr);
      else
        t = "Eine sichere Teilmenge eines Quadranten wurde gefunden\r\rQuadrant " + Zahl(nr) +
            "   (von links nach rechts)";
      return t + "\rUmfang der Teilmenge " + Zahl(f.Umfang) +
             "\rAnzahl der Optionen innerhalb der Teilmenge " + Zahl(f.AnzInnen) +
             "\rAnzahl der Optionen außerhalb der Teilmenge " + Zahl(f.AnzAussen) +
             "\rAnzahl der Optionen, die nur im Inneren der Teilmenge vorkommen " + Zahl(f.AnzNurInnen) +
             "\rZiffern, die nur innerhalb der Felder vorkommen: " + ZeigeBZFeld(f.Ziffern);
    }
    // Size 1 is handled first, because it is worded as a hermit and kFischName has no entry for
    // it.
    case FundArt::Fisch:
      if (f.Umfang == 1)
        return "Es wurde ein " + FischArt(f) +
               "1-Fisch (d.i. ein Einsiedler) entdeckt.\rEs betrifft Ziffer " + Zahl(ErsteZiffer(f.Ziffern));
      return "Es wurde ein " + FischArt(f) + Zahl(f.Umfang) + kFischName[f.Umfang] + "\r" + FischBetrifft(f) +
             "\r Diese Konfiguration liefert " + Zahl(f.AnzVerbess) + " Verbesserungen.";
    default:
      return {};
  }
}

// verbAnz_ refers to the box itself, so a tick changed later takes effect at the next finding.
Erklaerung::Erklaerung(Schalter& f, Bedienung& e, Oberflaeche& o, Anzeige& a)
    : f_(f), o_(o), a_(a), verbAnz_(e[Bedienelement::VerbAnzCB]) {}

bool Erklaerung::Erklaeren() const {
  return verbAnz_.Checked && f_.KeinOptLauf && !ohne_;
}

// Checks 1 to 6 never explain themselves; a safe subset only when it has at least two cells and
// fewer than half of its unit's empty cells.
bool Erklaerung::LohntNotiz(const Fundangaben& f) const {
  switch (f.Art) {
    case FundArt::Einsiedler:
    case FundArt::Linie:
    case FundArt::Fisch:
      return true;
    case FundArt::Teilmenge:
      // The division drops the remainder: with 7 empty cells the limit is 3, so a subset of 2 is
      // explained and one of 3 is not. At 5 empty cells the limit is 2 and no subset qualifies; 6
      // is the smallest number that lets one through.
      return f.Umfang < f.AnzFrei / 2 && f.Umfang > 1;
    default:
      return false;
  }
}

// Draws only and leaves erklaert_ alone. A caller that wants the frames removed by Angewendet or
// Beendet has to set the flag itself.
void Erklaerung::Rahmen(const Fundangaben& f) {
  switch (f.Art) {
    case FundArt::Einsiedler:
    case FundArt::Fisch:
      for (int i = 0; i < f.AnzZellen; ++i)
        a_.ZeichneUmrandungFeld(f.Zellen[i].Z, f.Zellen[i].S, Farben::Rot);
      break;
    // Two colours keep the two units apart: red for the quadrant in which the digit was found,
    // blue for the line from which it is struck outside that quadrant.
    case FundArt::Linie:
      a_.ZeichneUmrandungQuadrant(f.Einheiten[0].Nr, Farben::Rot);
      a_.ZeichneUmrandungEinheit(f.Einheiten[1].Art, f.Einheiten[1].Nr, Farben::Blau);
      break;
    case FundArt::Teilmenge:
    case FundArt::TeilmengeWiderspruch: {
      // The unit in blue, the subset's cells filled yellow (a finding) or grey (a contradiction).
      const Farbe hintergrund = f.Art == FundArt::Teilmenge ? Farben::Gelb : Farben::Grau;
      a_.ZeichneHinweis(f.Einheiten[0].Art, f.Einheiten[0].Nr);
      // The fill comes before the small digits, so that these are written on top of the new
      // background.
      for (int i = 0; i < f.AnzZellen; ++i) {
        a_.ZeichneFeld(f.Zellen[i].Z, f.Zellen[i].S, Farben::Weiss, hintergrund, true);
        a_.ZeichneklZiffern(f.Zellen[i].Z, f.Zellen[i].S, Farben::Blau);
      }
      o_.BildGeaendert();
      break;
    }
    default:
      break;
  }
}

void Erklaerung::Gefunden(const Fundangaben& f) {
  Schalter& s = f_;
  // This kind is settled first and returns. Unlike the notices further down it asks neither
  // KeinOptLauf nor MeldungNeu.
  if (f.Art == FundArt::EinsiedlerWiderspruch) {
    // The dead cell is framed black even when nothing is explained, and reported once per run of
    // the program.
    a_.ZeichneUmrandungFeld(f.Zellen[0].Z, f.Zellen[0].S, Farben::Schwarz);
    if (s.EinsiedlerHinweisGeben) o_.HinweisDialog(Widerspruchstitel(f), Widerspruchstext(f), "weiter");
    s.EinsiedlerHinweisGeben = false;
    return;
  }
  const std::string widerspruch = Widerspruchstext(f);
  if (!widerspruch.empty() && s.KeinOptLauf && s.MeldungNeu) {
    // Subsets and fish report one contradiction until "Neu".
    s.MeldungNeu = false;
    o_.HinweisDialog(Widerspruchstitel(f), widerspruch, "weiter");
    // The grey cells are drawn after the notice was closed and do not set erklaert_, so they
    // remain until something else redraws the grid.
    if (f.Art == FundArt::TeilmengeWiderspruch) Rahmen(f);
  }
  // A contradictory subset ends here. A fish with a contradiction passes, since LohntNotiz accepts
  // every fish, and can be explained as a finding after its contradiction was reported.
  if (f.Art == FundArt::TeilmengeWiderspruch || !LohntNotiz(f) || !Erklaeren()) return;
  // The frames have to be on the grid before the dialog opens, because its text refers to what
  // they mark.
  Rahmen(f);
  erklaert_ = true;
  // A false answer stops the explanations that follow, but the frames just drawn are still there;
  // erklaert_ therefore stays set.
  if (!o_.ErklaerungsDialog(Erklaerungstitel(f), Erklaerungstext(f), "weiter")) ohne_ = true;
}

// Called once the finding has struck its candidates. A finding that was not explained costs no
// redraw, because erklaert_ is then false.
void Erklaerung::Angewendet(const Fund& f) {
  // A hermit's frames stay until the check is done.
  if (!erklaert_ || f.Pruefung == 7) return;
  erklaert_ = false;
  a_.ZeichneGanzNeu();
}

void Erklaerung::Beendet(int pruefung) {
  if (pruefung != 7) return;
  // Both conditions are needed. After "Ohne Erklärungen weiter" Erklaeren() is false although the
  // hermit's frames are still on the grid, and only erklaert_ brings the redraw that removes them.
  if (Erklaeren() || erklaert_) a_.ZeichneGanzNeu();
  erklaert_ = false;
}
