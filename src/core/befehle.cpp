// The command table: every button, key and click of the window by the name of its control or
// event, the commands of the shortcuts that the core carries out, and the key filters of the edits
// that take only some characters.

#include <string>

#include "gitterlupe.h"

// Fills the three tables with lambdas and runs none of them. Each lambda captures this and reaches
// its member object when it is called, so the tables belong to this one object: a copied or moved
// Gitterlupe would still call into the old one. The keys are plain strings that must match letter
// for letter what the window or Befehl(Kuerzel) asks for; the compiler checks none of them.
void Gitterlupe::RegistriereBefehle() {
  Befehle["NeuBt"] = [this] { Eingabe.NeuBtClick(); };
  Befehle["EndeBtn"] = [this] { EndeClick(); };
  Befehle["SetzungenAlsStartwBtn"] = [this] { Eingabe.SetzungenAlsStartwBtnClick(); };
  Befehle["ZurueckStartwBtn"] = [this] { Eingabe.ZurueckStartwBtnClick(); };
  Befehle["AktZelleL"] = [this] { Eingabe.AktZelleLClick(); };
  Befehle["NeuZeichnenBtn"] = [this] { Zeichner.ZeichneGanzNeu(); };
  // The notes are asked first: the hint step runs when VorDemHinweis() returns true, and otherwise
  // the command ends here without a hint.
  Befehle["NaechsterSchritt"] = [this] {
    if (Notizwerk.VorDemHinweis()) Hinweis.NaechsterSchrittClick();
  };
  Befehle["FehlerZeigen"] = [this] { Fehlerblick.FehlerZeigenClick(); };
  Befehle["NotizenFuellen"] = [this] { Notizwerk.Fuellen(); };
  Befehle["NotizenLeeren"] = [this] { Notizwerk.Leeren(); };
  // These six go into BefehleOhneSchritt instead of Befehle, so the table is part of what a
  // command means. Filling and clearing the notes stay in Befehle above, although the other note
  // commands are entered here.
  BefehleOhneSchritt["Rueckgaengig"] = [this] { Historie.Rueckgaengig(); };
  BefehleOhneSchritt["Wiederholen"] = [this] { Historie.Wiederholen(); };
  BefehleOhneSchritt["EigeneNotizen"] = [this] { Notizwerk.ModusUmschalten(); };
  BefehleOhneSchritt["NotizenPruefen"] = [this] { Notizwerk.Pruefen(); };
  BefehleOhneSchritt["ZifferStreichtNotizen"] = [this] { Notizwerk.ZifferStreichtUmschalten(); };
  BefehleOhneSchritt["FehlerSofort"] = [this] { Notizwerk.FehlerSofortUmschalten(); };

  Befehle["pruefe"] = [this] { Pruefer.pruefeClick(); };
  Befehle["PRFortsetzung"] = [this] { Pruefer.PRFortsetzungClick(); };
  Befehle["WEinsetzenBt"] = [this] { Pruefer.WEinsetzenBtClick(); };
  Befehle["SchwGr1Btn"] = [this] { Pruefer.SchwGr1BtnClick(); };
  Befehle["SchwGr2Btn"] = [this] { Pruefer.SchwGr2BtnClick(); };
  Befehle["SchwGr3Btn"] = [this] { Pruefer.SchwGr3BtnClick(); };
  Befehle["SchwGr4Btn"] = [this] { Pruefer.SchwGr4BtnClick(); };
  // There is no SchwGr5Btn: the button after SchwGr4Btn is SchwGr6Btn, which carries the caption 5
  // and calls AllePRClick rather than a handler named after itself.
  Befehle["SchwGr6Btn"] = [this] { Pruefer.AllePRClick(); };
  Befehle["KonsequenzBtn"] = [this] { Pruefer.KonsequenzBtnClick(); };

  Befehle["LoesungBer"] = [this] { Loesansicht.LoesungBerClick(); };
  Befehle["Erster"] = [this] { Loesansicht.ErsterClick(); };
  Befehle["StartLoes"] = [this] { Loesansicht.StartLoesClick(); };
  Befehle["VorigeLoes"] = [this] { Loesansicht.VorigeLoesClick(); };
  Befehle["NaechsteLoes"] = [this] { Loesansicht.NaechsteLoesClick(); };
  Befehle["Letzter"] = [this] { Loesansicht.LetzterClick(); };
  Befehle["PrAufGl"] = [this] { Loesansicht.PrAufGlClick(); };
  Befehle["LoesUeberprBtn"] = [this] { Loesansicht.LoesUeberprBtnClick(); };
  Befehle["LoesKommBerAnzBtn"] = [this] { Loesansicht.LoesKommBerAnzBtnClick(); };
  Befehle["LoesKommBer"] = [this] { Loesansicht.LoesKommBerClick(); };
  Befehle["LoesKommBerPanelWegBtn"] = [this] { Loesansicht.LoesKommBerPanelWegBtnClick(); };
  // The caption table lists this button with the developer panel, yet its handler belongs to
  // Loesansicht like the solution buttons above.
  Befehle["LoesBtn"] = [this] { Loesansicht.LoesBtnClick(); };

  Befehle["LoesSpBtn"] = [this] { Loesdateien.LoesSpBtnClick(); };
  Befehle["LoesEinlBtn"] = [this] { Loesdateien.LoesEinlBtnClick(); };

  Befehle["DatenSp"] = [this] { Zwischenstaende.DatenSpClick(); };
  Befehle["DatenRe"] = [this] { Zwischenstaende.DatenReClick(); };
  Befehle["DatenLoe"] = [this] { Zwischenstaende.DatenLoeClick(); };
  Befehle["DatenZWSp"] = [this] { Zwischenstaende.DatenZWSpClick(); };
  Befehle["DatenZWEinl"] = [this] { Zwischenstaende.DatenZWEinlClick(); };
  Befehle["ZW1AnzBtn"] = [this] { Zwischenstaende.ZW1AnzBtnClick(); };
  Befehle["RSp"] = [this] { Zwischenstaende.RSpClick(); };
  Befehle["VSp"] = [this] { Zwischenstaende.VSpClick(); };
  Befehle["ZWLBtn"] = [this] { Zwischenstaende.ZWLBtnClick(); };
  // The key is an event, not a control: the memo is called Startdaten, and the mouse press on it
  // has a name of its own. ZyklusEdKeyUp below is built the same way.
  Befehle["StartdatenMouseDown"] = [this] { Zwischenstaende.StartdatenMouseDown(); };

  Befehle["OeffnenBt"] = [this] { Dateiwege.OeffnenBtClick(); };
  Befehle["SpeichernBt"] = [this] { Dateiwege.SpeichernBtClick(); };
  Befehle["Bildsp"] = [this] { Dateiwege.BildspClick(); };
  Befehle["DatMenSp"] = [this] { Dateiwege.DatMenSpClick(); };

  Befehle["SpiegelnHDBtn"] = [this] { Umformung.SpiegelnHDBtnClick(); };
  Befehle["SpiegelnNDBtn"] = [this] { Umformung.SpiegelnNDBtnClick(); };
  Befehle["VertauscheBtn"] = [this] { Umformung.VertauscheBtnClick(); };
  Befehle["ZyklusEdKeyUp"] = [this] { Umformung.ZyklusEdKeyUp(); };
  Befehle["ZifPermutBtn"] = [this] { Umformung.ZifPermutBtnClick(); };
  // A filter is entered under the name of its edit, without an event suffix, so ZyklusEd has this
  // entry besides its key-up command. The key comes by reference, which lets the handler change it
  // as well as answer through the result.
  Tastenfilter["ZyklusEd"] = [this](std::string& key) { return Umformung.ZyklusEdKeyPress(key); };
  Tastenfilter["ZifPermutEd"] = [this](std::string& key) { return Umformung.ZifPermutEdKeyPress(key); };

  Befehle["Test"] = [this] { Entwickler.TestClick(); };
  Befehle["ZZBtn"] = [this] { Entwickler.ZZBtnClick(); };
  Befehle["ZwWBtn"] = [this] { Entwickler.ZwWBtnClick(); };
  Befehle["EntwMLesBtn"] = [this] { Entwickler.EntwMLesBtnClick(); };
  Befehle["EntwMSpBtn"] = [this] { Entwickler.EntwMSpBtnClick(); };
}

// Turns a shortcut into the name of a command and passes on the result of the overload that takes
// the name, so a shortcut and a button share one handler. Kuerzel::Rueckgaengig, for example,
// becomes "Rueckgaengig", the key under which Historie.Rueckgaengig() is registered. The switch
// has no default, so that a compiler warning can point to a new enumerator that was not sorted in
// here.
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
      // The similar names need care: DatenSpeichern goes to SpeichernBt and FeldSpeichern to
      // DatMenSp, while DatenSp is the button of the intermediate store and has no shortcut here.
      return Befehl(Bedienelement::OeffnenBt);
    case Kuerzel::DatenSpeichern:
      return Befehl(Bedienelement::SpeichernBt);
    case Kuerzel::BildSpeichern:
      return Befehl(Bedienelement::Bildsp);
    case Kuerzel::FeldSpeichern:
      return Befehl(Bedienelement::DatMenSp);
    // For these the answer is false and no command runs. That holds for NeuesRaetsel and Beenden
    // too, although NeuBt and EndeBtn are in the table: the shortcut does not fall back on the
    // button.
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
