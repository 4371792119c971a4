#pragma once
// The fourteen checks, the check runs, the presets and the consequence report.

#include <array>
#include <string>

#include "board/brett.h"
#include "board/pruefliste.h"
#include "checks/grundpruefungen.h"
#include "checks/pruefverfahren.h"
#include "checks/zifferneingabe.h"
#include "fenster/bedienung.h"
#include "fenster/erklaerung.h"
#include "fenster/schalter.h"

class Anzeige;
class Auffrischung;
class Oberflaeche;

class Pruefungen {
 public:
  // The entry places the digits of "Alle eindeutig bestimmten Werte einsetzen".
  Pruefungen(Brett& b, Schalter& f, Bedienung& e, Oberflaeche& o, Auffrischung& r, Anzeige& a,
             Zifferneingabe& eingabe);

  // The checks on the board; their findings go to the explanations in the window.
  Pruefverfahren V;
  Erklaerung Erklaerungen;

  // Runs check nr (1..14) once; other numbers do nothing.
  void Pruefung(int nr) { V.Pruefung(nr); }
  // One pass of the ticked checks in list order, on the candidates as they are. Each box is read
  // when its turn comes.
  void Pruefdurchlauf();

  // The checks by their names, in list order.
  void Zeilenpruefung() { Pruefung(1); }
  void Spaltenpruefung() { Pruefung(2); }
  void Quadrantenpruefung() { Pruefung(3); }
  void ZeilenAnzAuswertung() { Pruefung(4); }
  void SpaltenAnzAuswertung() { Pruefung(5); }
  void QuadrantenAnzAuswertung() { Pruefung(6); }
  void EinsiedlerAusw() { Pruefung(7); }
  void SichereZeilenIdentifikation() { Pruefung(8); }
  void SichereSpaltenIdentifikation() { Pruefung(9); }
  void SichereTeilmengenZeilen() { Pruefung(10); }
  void SichereTeilmengenSpalten() { Pruefung(11); }
  void SichereTeilmengenQuadranten() { Pruefung(12); }
  void ZeilenFischeAusw() { Pruefung(13); }
  void SpaltenFischeAusw() { Pruefung(14); }

  // "Eimfache Prüfung": one pass from freshly reset candidates.
  void pruefeClick();
  // "Vollständige Prüfung": passes until the candidate count stops falling.
  void PRFortsetzungClick();
  // "Alle eindeutig bestimmten Werte einsetzen".
  void WEinsetzenBtClick();
  // The presets of the five Stufen.
  void SchwGr1BtnClick() { Voreinstellung(1); }
  void SchwGr2BtnClick() { Voreinstellung(2); }
  void SchwGr3BtnClick() { Voreinstellung(3); }
  void SchwGr4BtnClick() { Voreinstellung(4); }
  void AllePRClick() { Voreinstellung(5); }
  // The report on the candidate count.
  void KonsequenzBtnClick();

 private:
  // The preset of a Stufe (kVoreinstellungen).
  void Voreinstellung(int stufe);

  Brett& b_;
  Schalter& f_;
  Bedienung& e_;
  Oberflaeche& o_;
  Auffrischung& r_;
  Anzeige& a_;
  Zifferneingabe& eingabe_;
  Element* kasten_[15] = {};
  Element* verbAnz_ = nullptr;
};
