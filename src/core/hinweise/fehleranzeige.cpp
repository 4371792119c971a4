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
  std::string text = a.Falsch.size() == 1
                         ? "Diese eingetragene Ziffer passt nicht zur Lösung des Rätsels:"
                         : "Diese eingetragenen Ziffern passen nicht zur Lösung des Rätsels:";
  for (const Ort& o : a.Falsch) {
    g_.ZeichneUmrandungFeld(o.Z, o.S, Farben::Rot);
    text += "\r" + Feldname(o.Z, o.S) + ": " + std::to_string(g_.B.Setzungen[o.Z][o.S]);
  }
  g_.O.HinweisDialog(kTitel, text, "weiter");
  g_.ZeichneGanzNeu();
}
