#include "hinweise/fehleranzeige.h"

#include <string>

#include "gitterlupe.h"
#include "hinweise/abgleich.h"

namespace {
const char* const kTitel = "Fehler zeigen";
}

void Fehleranzeige::FehlerZeigenClick() {
  const Abgleich a = Vergleiche(g_.B);
  if (a.AnzLoesungen != 1) {
    g_.O.HinweisDialog(kTitel, NichtBeurteilbar(a), "weiter");
    return;
  }
  if (a.Falsch.empty()) {
    g_.O.HinweisDialog(kTitel, "Keine eingetragene Ziffer widerspricht der Lösung des Rätsels.", "weiter");
    return;
  }
  for (const Ort& o : a.Falsch) g_.ZeichneUmrandungFeld(o.Z, o.S, Farben::Rot);
  g_.O.HinweisDialog(kTitel, FalscheZiffern(a, g_.B), "weiter");
  g_.ZeichneGanzNeu();
}
