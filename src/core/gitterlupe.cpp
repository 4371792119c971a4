// Program lifecycle and the command table.

#include "gitterlupe.h"

#include <string>

#include "oberflaeche/leinwand.h"

Gitterlupe::Gitterlupe(Oberflaeche& o) : O(o) {
  RegistriereBefehle();
  FormCreate();
}

bool Gitterlupe::Befehl(const std::string& name) {
  // A copy, so that a command may replace entries of the table while it runs.
  if (const auto it = Befehle.find(name); it != Befehle.end()) {
    const auto befehl = it->second;
    Ausfuehren(befehl);
    return true;
  }
  const auto it = BefehleOhneSchritt.find(name);
  if (it == BefehleOhneSchritt.end()) return false;
  const auto befehl = it->second;
  befehl();
  return true;
}

void Gitterlupe::Ausfuehren(const std::function<void()>& befehl) {
  const Verlauf::Aenderung aenderung(V);
  befehl();
}

void Gitterlupe::FormCreate() {
  F.EinsiedlerHinweisGeben = true;
  F.WebVersion = true;
  F.ErstesActivate = true;
  G.Berechne(O.Gitterbild().StiftBreite());
  EG.SudokuNeu();
  ZW.Leeren();
  for (Bedienelement name : {Bedienelement::LoesZeigTxt, Bedienelement::VorigeLoes,
                             Bedienelement::NaechsteLoes, Bedienelement::PrAufGl})
    E[name].Visible = true;
  EG.StartwerteErwarten();
}

void Gitterlupe::FormActivate() {
  if (!F.ErstesActivate) return;
  F.ErstesActivate = false;
  if (F.WebVersion)
    E[Bedienelement::EntwPanel].Visible = false;
  else
    EP.MemoLaden();
  E[Bedienelement::SudKommentarEd].Text += " " + O.DatumZeit();
  E[Bedienelement::NeuBt].Caption = "Ende Eingabe Startwerte";
  O.ZustandGeaendert();
}

void Gitterlupe::FormClose() {
  if (!F.WebVersion) EP.MemoSpeichern();
}

void Gitterlupe::EndeClick() {
  O.Schliessen();
}
