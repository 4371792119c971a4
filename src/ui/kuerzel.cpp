#include "kuerzel.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>

#include "ansicht.h"
#include "anwendung.h"
#include "gitterbild.h"
#include "hilfeerz.h"
#include "loesungswegform.h"
#include "neuesraetsel.h"
#include "sudokuform.h"
#include "zwischenablage_druck.h"

namespace {
// The menu entry of a button of the window runs that button, so that both do the same.
void Druecke(TSudokuForm& form, Bedienelement knopf) {
  if (auto* k = qobject_cast<QAbstractButton*>(form.Steuer(knopf))) k->click();
}
}  // namespace

void KuerzelAusfuehren(TSudokuForm& form, Kuerzel k) {
  switch (k) {
    case Kuerzel::NeuesRaetsel:
      NeuesRaetsel(form);
      break;
    case Kuerzel::Einfuegen:
      FuegeRaetselEin(form);
      break;
    case Kuerzel::Kopieren:
      KopiereRaetsel(form);
      break;
    case Kuerzel::Drucken:
      DruckeMitDialog(form);
      break;
    case Kuerzel::Beenden:
      form.close();
      break;
    case Kuerzel::Rueckgaengig:
      form.Kern().V.Rueckgaengig();
      break;
    case Kuerzel::Wiederholen:
      form.Kern().V.Wiederholen();
      break;
    case Kuerzel::TastenHilfe:
      TastenHilfe();
      break;
    case Kuerzel::WeitereVerfahren:
      WeitereVerfahrenHilfe();
      break;
    case Kuerzel::Ueber:
      UeberGitterlupe(&form);
      break;
    case Kuerzel::NaechsterSchritt:
      form.Kern().Befehl("NaechsterSchritt");
      break;
    case Kuerzel::FehlerZeigen:
      form.Kern().Befehl("FehlerZeigen");
      break;
    case Kuerzel::Loesungsweg:
      ZeigeLoesungsweg(form);
      break;
    case Kuerzel::EigeneNotizen:
      form.Kern().NB.ModusUmschalten();
      break;
    case Kuerzel::NotizenFuellen:
      form.Kern().NB.Fuellen();
      break;
    case Kuerzel::NotizenLeeren:
      form.Kern().NB.Leeren();
      break;
    case Kuerzel::NotizenPruefen:
      form.Kern().NB.Pruefen();
      break;
    case Kuerzel::ZifferStreichtNotizen:
      form.Kern().NB.ZifferStreichtUmschalten();
      break;
    case Kuerzel::FehlerSofort:
      form.Kern().NB.FehlerSofortUmschalten();
      break;
    case Kuerzel::Oeffnen:
      Druecke(form, Bedienelement::OeffnenBt);
      break;
    case Kuerzel::DatenSpeichern:
      Druecke(form, Bedienelement::SpeichernBt);
      break;
    case Kuerzel::BildSpeichern:
      Druecke(form, Bedienelement::Bildsp);
      break;
    case Kuerzel::FeldSpeichern:
      Druecke(form, Bedienelement::DatMenSp);
      break;
    case Kuerzel::Hilfe:
      Druecke(form, Bedienelement::HilfeBt);
      break;
    case Kuerzel::Groesser:
      AnsichtGroesser(form);
      break;
    case Kuerzel::Kleiner:
      AnsichtKleiner(form);
      break;
    case Kuerzel::NormaleGroesse:
      SetzeAnsichtsgroesse(form, 100);
      // Ctrl+0 is also the key that clears a marked digit: back to normal means both.
      form.Gitter().Markiere(0);
      break;
  }
  form.Spiegeln();
}

bool FensterTaste(TSudokuForm& form, const QKeyEvent& taste, const std::string& fokus) {
  // The keypad's arrows, Delete and digits are the same keys.
  const QKeyCombination kombination(taste.modifiers() & ~Qt::KeypadModifier, Qt::Key(taste.key()));
  const std::string name = QKeySequence(kombination).toString(QKeySequence::PortableText).toStdString();
  if (const auto k = KuerzelFuer(name)) {
    KuerzelAusfuehren(form, *k);
    return true;
  }
  if (const auto ziffer = MarkierungsTaste(name)) {
    form.Gitter().Markiere(*ziffer);
    return true;
  }
  if (const auto farbe = FarbTaste(name)) {
    form.Kern().NB.FaerbeZelle(*farbe);
    form.Spiegeln();
    return true;
  }
  if (!form.Kern().EG.Sondertaste(name, fokus)) return false;
  form.Spiegeln();
  return true;
}
