/*
 * Turns key presses and menu commands into actions of the main window. FensterTaste gives a key
 * its portable name and offers it in turn to the shortcuts, the digit marking, the cell colours
 * and the core's special keys; the first that knows it wins. KuerzelAusfuehren carries out one
 * command, through the core or through the window's own dialogs, and then mirrors the core's state
 * into the widgets.
 */
#include "kuerzel.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "ansicht.h"
#include "anwendung.h"
#include "gitterbild.h"
#include "gitterlupe.h"
#include "hilfeerz.h"
#include "kernfenster.h"
#include "loesungswegform.h"
#include "neuesraetsel.h"
#include "zwischenablage_druck.h"

// The switch has no default, so a compiler can warn of a Kuerzel value without a case; at run time
// such a value would only reach the mirroring.
void KuerzelAusfuehren(Kernfenster& fenster, TGitterBild& gitter, Kuerzel k) {
  switch (k) {
    case Kuerzel::NeuesRaetsel:
      NeuesRaetsel(fenster);
      break;
    case Kuerzel::Einfuegen:
      FuegeRaetselEin(fenster.Kern());
      break;
    case Kuerzel::Kopieren:
      KopiereRaetsel(fenster.Kern());
      break;
    case Kuerzel::Drucken:
      DruckeMitDialog(fenster);
      break;
    case Kuerzel::Beenden:
      fenster.Fenster().close();
      break;
    case Kuerzel::Rueckgaengig:
    case Kuerzel::Wiederholen:
      fenster.Kern().Befehl(k);
      break;
    case Kuerzel::TastenHilfe:
      TastenHilfe();
      break;
    case Kuerzel::WeitereVerfahren:
      WeitereVerfahrenHilfe();
      break;
    case Kuerzel::Ueber:
      UeberGitterlupe(&fenster.Fenster());
      break;
    case Kuerzel::NaechsterSchritt:
    case Kuerzel::FehlerZeigen:
      fenster.Kern().Befehl(k);
      break;
    case Kuerzel::Loesungsweg:
      ZeigeLoesungsweg(fenster.Kern(), fenster.Fenster(), gitter);
      break;
    case Kuerzel::EigeneNotizen:
    case Kuerzel::NotizenFuellen:
    case Kuerzel::NotizenLeeren:
    case Kuerzel::NotizenPruefen:
    case Kuerzel::ZifferStreichtNotizen:
    case Kuerzel::FehlerSofort:
      fenster.Kern().Befehl(k);
      break;
    case Kuerzel::Oeffnen:
    case Kuerzel::DatenSpeichern:
    case Kuerzel::BildSpeichern:
    case Kuerzel::FeldSpeichern:
      fenster.Kern().Befehl(k);
      break;
    case Kuerzel::Hilfe:
      HilfeBtClick();
      break;
    case Kuerzel::Groesser:
      AnsichtGroesser(fenster.Fenster());
      break;
    case Kuerzel::Kleiner:
      AnsichtKleiner(fenster.Fenster());
      break;
    case Kuerzel::NormaleGroesse:
      SetzeAnsichtsgroesse(fenster.Fenster(), 100);
      // Ctrl+0 is also the key that clears a marked digit: back to normal means both.
      gitter.Markiere(0);
      break;
  }
  // NeuesRaetsel has mirrored once already when it loads a puzzle, so Spiegeln must bear two calls
  // in a row.
  fenster.Spiegeln();
}

bool FensterTaste(Kernfenster& fenster, TGitterBild& gitter, const QKeyEvent& taste,
                  const std::string& fokus) {
  // The keypad's arrows, Delete and digits are the same keys.
  const QKeyCombination kombination(taste.modifiers() & ~Qt::KeypadModifier, Qt::Key(taste.key()));
  // The lookups compare text: with the keypad bit removed, Ctrl and the keypad's 5 also give
  // "Ctrl+5".
  const std::string name = QKeySequence(kombination).toString(QKeySequence::PortableText).toStdString();
  // Asked first, so Ctrl+0 ends here as NormaleGroesse and does not get to MarkierungsTaste; that
  // is why the command clears the mark itself.
  if (const auto k = KuerzelFuer(name)) {
    KuerzelAusfuehren(fenster, gitter, *k);
    return true;
  }
  if (const auto ziffer = MarkierungsTaste(name)) {
    gitter.Markiere(*ziffer);
    return true;
  }
  // Colour 0 is a valid answer: the condition asks whether a colour was found, not whether it is
  // nonzero.
  if (const auto farbe = FarbTaste(name)) {
    fenster.Kern().Notizwerk.FaerbeZelle(*farbe);
    fenster.Spiegeln();
    return true;
  }
  // Only this step depends on the focus. A refusal must come back as false, so that the focused
  // control still gets the key.
  if (!fenster.Kern().Eingabe.Sondertaste(name, fokus)) return false;
  fenster.Spiegeln();
  return true;
}
