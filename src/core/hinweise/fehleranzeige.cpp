/*
 * Compares the board with its solution on a click and ends in one notice: not judgeable, no
 * mistake, or the wrong digits, framed in red first.
 */
#include "hinweise/fehleranzeige.h"

#include <string>

#include "hinweise/abgleich.h"
#include "oberflaeche/auffrischung.h"
#include "oberflaeche/oberflaeche.h"

namespace {
const char* const kTitel = "Fehler zeigen";
}

void Fehleranzeige::FehlerZeigenClick() {
  const Abgleich a = Vergleiche(b_);
  if (a.AnzLoesungen != 1) {
    o_.GitterHinweis(kTitel, NichtBeurteilbar(a), "weiter");
    return;
  }
  if (a.Falsch.empty()) {
    o_.GitterHinweis(kTitel, "Keine eingetragene Ziffer widerspricht der Lösung des Rätsels.", "weiter");
    return;
  }
  // The frames and the text come from the same list, so they name the same cells.
  for (const Ort& o : a.Falsch) r_.ZeichneUmrandungFeld(o.Z, o.S, Farben::Rot);
  r_.Erklaerbild();
  o_.GitterHinweis(kTitel, FalscheZiffern(a, b_), "weiter");
}
