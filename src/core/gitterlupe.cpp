// Program lifecycle, the reset to a new puzzle and the start values.

#include "gitterlupe.h"

#include <string>

#include "leinwand.h"

Gitterlupe::Gitterlupe(Oberflaeche& o) : O(o) {
  RegistriereBefehle();
  P.Registriere();
  L.Registriere();
  LD.Registriere();
  ZW.Registriere();
  D.Registriere();
  T.Registriere();
  EP.Registriere();
  FormCreate();
}

bool Gitterlupe::Befehl(const std::string& name) {
  const auto it = Befehle.find(name);
  if (it == Befehle.end()) return false;
  const Verlauf::Aenderung aenderung(V);
  // A copy, so that a command may replace entries of the table while it runs.
  const auto befehl = it->second;
  befehl();
  return true;
}

void Gitterlupe::RegistriereBefehle() {
  Befehle["NeuBt"] = [this] { NeuBtClick(); };
  Befehle["EndeBtn"] = [this] { EndeClick(); };
  Befehle["SetzungenAlsStartwBtn"] = [this] { SetzungenAlsStartwBtnClick(); };
  Befehle["ZurueckStartwBtn"] = [this] { ZurueckStartwBtnClick(); };
  Befehle["AktZelleL"] = [this] { AktZelleLClick(); };
  Befehle["NeuZeichnenBtn"] = [this] { NeuZeichnenBtnClick(); };
  Befehle["NaechsterSchritt"] = [this] { NS.NaechsterSchrittClick(); };
  Befehle["FehlerZeigen"] = [this] { FA.FehlerZeigenClick(); };
}

void Gitterlupe::FormCreate() {
  F.EinsiedlerHinweisGeben = true;
  F.WebVersion = true;
  F.ErstesActivate = true;
  G.Berechne(C().StiftBreite());
  SudokuNeu();
  ZW.Leeren();
  for (const char* name : {"LoesZeigTxt", "VorigeLoes", "NaechsteLoes", "PrAufGl"}) E[name].Visible = true;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) B.ClZiffer[z][s] = Farben::Fenstertext;
  F.ZeigeFehler = true;
  F.EingabeInSpeicher = false;
  F.KeinOptLauf = true;
  F.MeldungNeu = true;
  F.EingabeStartwerte = true;
}

void Gitterlupe::FormActivate() {
  if (!F.ErstesActivate) return;
  F.ErstesActivate = false;
  if (F.WebVersion)
    E["EntwPanel"].Visible = false;
  else
    EP.MemoLaden();
  E["SudKommentarEd"].Text += " " + O.DatumZeit();
  E["NeuBt"].Caption = "Ende Eingabe Startwerte";
  O.ZustandGeaendert();
}

void Gitterlupe::FormClose() {
  if (!F.WebVersion) EP.MemoSpeichern();
}

void Gitterlupe::EndeClick() {
  O.Schliessen();
}

void Gitterlupe::SudokuNeu() {
  C().PinselFarbe(Farben::Weiss);
  C().Fuellen(1, 1, Farben::Weiss);
  B.Aktive_Zeile = 0;
  B.Aktive_Spalte = 0;
  F.Neuzeichnen = true;
  for (const char* name : {"Zeilenpr", "Spaltenpr", "Quadrantenpr"}) E[name].Checked = true;
  for (const char* name : {"ZeilenAnzPr", "SpaltenAnzPr", "QuadrantenAnzPr", "EinsiedlerCB", "SiZeilenId",
                           "SiSpaltenId", "SiTMZ", "SiTMSp", "SiTMQu"})
    E[name].Checked = false;
  E["EUeberPr"].Checked = true;
  ZeichneGrRahmen(Farben::Rot);
  ZeichneQuadranten(Farben::Rot);
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      B.Setzungen[z][s] = 0;
      B.Schritt[z][s] = 0;
      B.ClZiffer[z][s] = Farben::Weiss;
    }
  B.Takt = 0;
  OptionenNeu();
  B.ZeilenAnz = {};
  B.SpaltenAnz = {};
  B.QuadrantenAnz = {};
  if (F.Neuzeichnen) Neuschreibung();
  O.BildGeaendert();
}

void Gitterlupe::OptionenNeu() {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) B.Opt[z][s] = kAlleOptionen;
}

void Gitterlupe::Neuschreibung() {
  if (!C().Zeichnet()) return;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (B.Setzungen[z][s] == 0) {
        ZeichneFeld(z, s, Farben::Blau, Farben::Weiss, true);
        ZeichneklZiffern(z, s, B.ClZiffer[z][s]);
      }
  O.BildGeaendert();
}

void Gitterlupe::AnzOptBer() {
  E["FreieOptionenEd"].Text = std::to_string(B.ZaehleOptionen());
}

void Gitterlupe::NeuBtClick() {
  Element& knopf = E["NeuBt"];
  if (knopf.Caption == "Neu") {
    SudokuNeu();
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) B.ClZiffer[z][s] = Farben::Fenstertext;
    F.ZeigeFehler = true;
    F.EingabeInSpeicher = false;
    F.KeinOptLauf = true;
    F.MeldungNeu = true;
    F.EingabeStartwerte = true;
    knopf.Caption = "Ende Eingabe Startwerte";
  } else {
    F.EingabeStartwerte = false;
    ZW.DatenSpClick();
    knopf.Caption = "Neu";
  }
}

void Gitterlupe::SetzungenAlsStartwBtnClick() {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      B.SetzungenStart[z][s] = B.Setzungen[z][s];
      if (B.Setzungen[z][s] >= 1 && B.Setzungen[z][s] <= 9) {
        B.ClZiffer[z][s] = Farben::Schwarz;
        B.Opt[z][s] = 0;
        B.OptStart[z][s] = 0;
      } else {
        B.ClZiffer[z][s] = Farben::Weiss;
        B.OptStart[z][s] = B.Opt[z][s];
      }
    }
  L.RatenNeu();
  F.EingabeStartwerte = false;
  ZeichneGanzNeu();
}

void Gitterlupe::ZurueckStartwBtnClick() {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (B.ClZiffer[z][s] != Farben::Schwarz) {
        B.Setzungen[z][s] = 0;
        B.Opt[z][s] = kAlleOptionen;
      }
  L.RatenNeu();
  P.pruefeClick();
  ZeichneGanzNeu();
}
