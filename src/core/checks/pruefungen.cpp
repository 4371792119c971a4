// The check list: the boxes, the order of a pass and the commands behind the buttons.

#include "checks/pruefungen.h"

#include "gitterlupe.h"

Pruefungen::Pruefungen(Gitterlupe& g) : V(g.B), Erklaerungen(g), g_(g) {
  V.Hoerer(&Erklaerungen);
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

void Pruefungen::Pruefdurchlauf() {
  const Erklaerung::Lauf lauf(Erklaerungen);
  int nr = 1;
  if (kasten_[1]->Checked && kasten_[2]->Checked && kasten_[3]->Checked) {
    V.Eliminationen();
    nr = 4;
  }
  for (; nr <= 14; ++nr)
    if (kasten_[nr]->Checked) Pruefung(nr);
}
