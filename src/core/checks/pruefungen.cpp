// The check list: the boxes, the order of a pass and the commands behind the buttons.

#include "checks/pruefungen.h"

#include "gitterlupe.h"

Pruefungen::Pruefungen(Gitterlupe& g) : g_(g) {
  // A pass reads the boxes millions of times during a solve; the references into the control
  // state stay valid, so they are looked up once.
  for (int nr = 1; nr <= 14; ++nr) kasten_[nr] = &g_.E[KastenName[nr]];
  verbAnz_ = &g_.E["VerbAnzCB"];
}

void Pruefungen::Registriere() {
  g_.Befehle["pruefe"] = [this] { pruefeClick(); };
  g_.Befehle["PRFortsetzung"] = [this] { PRFortsetzungClick(); };
  g_.Befehle["WEinsetzenBt"] = [this] { WEinsetzenBtClick(); };
  g_.Befehle["SchwGr1Btn"] = [this] { SchwGr1BtnClick(); };
  g_.Befehle["SchwGr2Btn"] = [this] { SchwGr2BtnClick(); };
  g_.Befehle["SchwGr3Btn"] = [this] { SchwGr3BtnClick(); };
  g_.Befehle["SchwGr4Btn"] = [this] { SchwGr4BtnClick(); };
  g_.Befehle["SchwGr6Btn"] = [this] { AllePRClick(); };
  g_.Befehle["KonsequenzBtn"] = [this] { KonsequenzBtnClick(); };
}

bool Pruefungen::Erklaeren() const {
  return verbAnz_->Checked && g_.F.KeinOptLauf;
}

void Pruefungen::Pruefung(int nr) {
  switch (nr) {
    case 1:
      Zeilenpruefung();
      break;
    case 2:
      Spaltenpruefung();
      break;
    case 3:
      Quadrantenpruefung();
      break;
    case 4:
      ZeilenAnzAuswertung();
      break;
    case 5:
      SpaltenAnzAuswertung();
      break;
    case 6:
      QuadrantenAnzAuswertung();
      break;
    case 7:
      EinsiedlerAusw();
      break;
    case 8:
      SichereZeilenIdentifikation();
      break;
    case 9:
      SichereSpaltenIdentifikation();
      break;
    case 10:
      SichereTeilmengenZeilen();
      break;
    case 11:
      SichereTeilmengenSpalten();
      break;
    case 12:
      SichereTeilmengenQuadranten();
      break;
    case 13:
      ZeilenFischeAusw();
      break;
    case 14:
      SpaltenFischeAusw();
      break;
    default:
      break;
  }
}

void Pruefungen::Pruefdurchlauf() {
  for (int nr = 1; nr <= 14; ++nr)
    if (kasten_[nr]->Checked) Pruefung(nr);
}

void Pruefungen::Zeilenpruefung() {
  Grundpruefungen::Zeilenpruefung(g_.B);
}
void Pruefungen::Spaltenpruefung() {
  Grundpruefungen::Spaltenpruefung(g_.B);
}
void Pruefungen::Quadrantenpruefung() {
  Grundpruefungen::Quadrantenpruefung(g_.B);
}
void Pruefungen::ZeilenAnzAuswertung() {
  Grundpruefungen::ZeilenAnzAuswertung(g_.B);
}
void Pruefungen::SpaltenAnzAuswertung() {
  Grundpruefungen::SpaltenAnzAuswertung(g_.B);
}
void Pruefungen::QuadrantenAnzAuswertung() {
  Grundpruefungen::QuadrantenAnzAuswertung(g_.B);
}
