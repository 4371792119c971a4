// The command table: every button, key and click of the window by the name of its control or
// event, the commands of the shortcuts that the core carries out, and the key filters of the edits
// that take only some characters.

#include <string>

#include "gitterlupe.h"

void Gitterlupe::RegistriereBefehle() {
  Befehle["NeuBt"] = [this] { EG.NeuBtClick(); };
  Befehle["EndeBtn"] = [this] { EndeClick(); };
  Befehle["SetzungenAlsStartwBtn"] = [this] { EG.SetzungenAlsStartwBtnClick(); };
  Befehle["ZurueckStartwBtn"] = [this] { EG.ZurueckStartwBtnClick(); };
  Befehle["AktZelleL"] = [this] { EG.AktZelleLClick(); };
  Befehle["NeuZeichnenBtn"] = [this] { A.ZeichneGanzNeu(); };
  Befehle["NaechsterSchritt"] = [this] {
    if (NB.VorDemHinweis()) NS.NaechsterSchrittClick();
  };
  Befehle["FehlerZeigen"] = [this] { FA.FehlerZeigenClick(); };
  Befehle["NotizenFuellen"] = [this] { NB.Fuellen(); };
  Befehle["NotizenLeeren"] = [this] { NB.Leeren(); };
  BefehleOhneSchritt["Rueckgaengig"] = [this] { V.Rueckgaengig(); };
  BefehleOhneSchritt["Wiederholen"] = [this] { V.Wiederholen(); };
  BefehleOhneSchritt["EigeneNotizen"] = [this] { NB.ModusUmschalten(); };
  BefehleOhneSchritt["NotizenPruefen"] = [this] { NB.Pruefen(); };
  BefehleOhneSchritt["ZifferStreichtNotizen"] = [this] { NB.ZifferStreichtUmschalten(); };
  BefehleOhneSchritt["FehlerSofort"] = [this] { NB.FehlerSofortUmschalten(); };

  Befehle["pruefe"] = [this] { P.pruefeClick(); };
  Befehle["PRFortsetzung"] = [this] { P.PRFortsetzungClick(); };
  Befehle["WEinsetzenBt"] = [this] { P.WEinsetzenBtClick(); };
  Befehle["SchwGr1Btn"] = [this] { P.SchwGr1BtnClick(); };
  Befehle["SchwGr2Btn"] = [this] { P.SchwGr2BtnClick(); };
  Befehle["SchwGr3Btn"] = [this] { P.SchwGr3BtnClick(); };
  Befehle["SchwGr4Btn"] = [this] { P.SchwGr4BtnClick(); };
  Befehle["SchwGr6Btn"] = [this] { P.AllePRClick(); };
  Befehle["KonsequenzBtn"] = [this] { P.KonsequenzBtnClick(); };

  Befehle["LoesungBer"] = [this] { LF.LoesungBerClick(); };
  Befehle["Erster"] = [this] { LF.ErsterClick(); };
  Befehle["StartLoes"] = [this] { LF.StartLoesClick(); };
  Befehle["VorigeLoes"] = [this] { LF.VorigeLoesClick(); };
  Befehle["NaechsteLoes"] = [this] { LF.NaechsteLoesClick(); };
  Befehle["Letzter"] = [this] { LF.LetzterClick(); };
  Befehle["PrAufGl"] = [this] { LF.PrAufGlClick(); };
  Befehle["LoesUeberprBtn"] = [this] { LF.LoesUeberprBtnClick(); };
  Befehle["LoesKommBerAnzBtn"] = [this] { LF.LoesKommBerAnzBtnClick(); };
  Befehle["LoesKommBer"] = [this] { LF.LoesKommBerClick(); };
  Befehle["LoesKommBerPanelWegBtn"] = [this] { LF.LoesKommBerPanelWegBtnClick(); };
  Befehle["LoesBtn"] = [this] { LF.LoesBtnClick(); };

  Befehle["LoesSpBtn"] = [this] { LD.LoesSpBtnClick(); };
  Befehle["LoesEinlBtn"] = [this] { LD.LoesEinlBtnClick(); };

  Befehle["DatenSp"] = [this] { ZW.DatenSpClick(); };
  Befehle["DatenRe"] = [this] { ZW.DatenReClick(); };
  Befehle["DatenLoe"] = [this] { ZW.DatenLoeClick(); };
  Befehle["DatenZWSp"] = [this] { ZW.DatenZWSpClick(); };
  Befehle["DatenZWEinl"] = [this] { ZW.DatenZWEinlClick(); };
  Befehle["ZW1AnzBtn"] = [this] { ZW.ZW1AnzBtnClick(); };
  Befehle["RSp"] = [this] { ZW.RSpClick(); };
  Befehle["VSp"] = [this] { ZW.VSpClick(); };
  Befehle["ZWLBtn"] = [this] { ZW.ZWLBtnClick(); };
  Befehle["StartdatenMouseDown"] = [this] { ZW.StartdatenMouseDown(); };

  Befehle["OeffnenBt"] = [this] { D.OeffnenBtClick(); };
  Befehle["SpeichernBt"] = [this] { D.SpeichernBtClick(); };
  Befehle["Bildsp"] = [this] { D.BildspClick(); };
  Befehle["DatMenSp"] = [this] { D.DatMenSpClick(); };

  Befehle["SpiegelnHDBtn"] = [this] { T.SpiegelnHDBtnClick(); };
  Befehle["SpiegelnNDBtn"] = [this] { T.SpiegelnNDBtnClick(); };
  Befehle["VertauscheBtn"] = [this] { T.VertauscheBtnClick(); };
  Befehle["ZyklusEdKeyUp"] = [this] { T.ZyklusEdKeyUp(); };
  Befehle["ZifPermutBtn"] = [this] { T.ZifPermutBtnClick(); };
  Tastenfilter["ZyklusEd"] = [this](std::string& key) { return T.ZyklusEdKeyPress(key); };
  Tastenfilter["ZifPermutEd"] = [this](std::string& key) { return T.ZifPermutEdKeyPress(key); };

  Befehle["Test"] = [this] { EP.TestClick(); };
  Befehle["ZZBtn"] = [this] { EP.ZZBtnClick(); };
  Befehle["ZwWBtn"] = [this] { EP.ZwWBtnClick(); };
  Befehle["EntwMLesBtn"] = [this] { EP.EntwMLesBtnClick(); };
  Befehle["EntwMSpBtn"] = [this] { EP.EntwMSpBtnClick(); };
}

bool Gitterlupe::Befehl(Kuerzel k) {
  switch (k) {
    case Kuerzel::Rueckgaengig:
      return Befehl("Rueckgaengig");
    case Kuerzel::Wiederholen:
      return Befehl("Wiederholen");
    case Kuerzel::NaechsterSchritt:
      return Befehl("NaechsterSchritt");
    case Kuerzel::FehlerZeigen:
      return Befehl("FehlerZeigen");
    case Kuerzel::EigeneNotizen:
      return Befehl("EigeneNotizen");
    case Kuerzel::NotizenFuellen:
      return Befehl("NotizenFuellen");
    case Kuerzel::NotizenLeeren:
      return Befehl("NotizenLeeren");
    case Kuerzel::NotizenPruefen:
      return Befehl("NotizenPruefen");
    case Kuerzel::ZifferStreichtNotizen:
      return Befehl("ZifferStreichtNotizen");
    case Kuerzel::FehlerSofort:
      return Befehl("FehlerSofort");
    // The menu's file commands are the buttons' commands.
    case Kuerzel::Oeffnen:
      return Befehl(Bedienelement::OeffnenBt);
    case Kuerzel::DatenSpeichern:
      return Befehl(Bedienelement::SpeichernBt);
    case Kuerzel::BildSpeichern:
      return Befehl(Bedienelement::Bildsp);
    case Kuerzel::FeldSpeichern:
      return Befehl(Bedienelement::DatMenSp);
    case Kuerzel::NeuesRaetsel:
    case Kuerzel::Einfuegen:
    case Kuerzel::Kopieren:
    case Kuerzel::Drucken:
    case Kuerzel::Beenden:
    case Kuerzel::Loesungsweg:
    case Kuerzel::TastenHilfe:
    case Kuerzel::WeitereVerfahren:
    case Kuerzel::Ueber:
    case Kuerzel::Hilfe:
    case Kuerzel::Groesser:
    case Kuerzel::Kleiner:
    case Kuerzel::NormaleGroesse:
      break;
  }
  return false;
}
