#pragma once
// The program's flags: what an entry means, whether runs redraw and explain, and the start-up state.

struct Schalter {
  bool EingabeStartwerte = true;
  bool EingabeInSpeicher = false;
  bool Neuzeichnen = true;
  bool KeinOptLauf = true;
  bool MeldungNeu = true;
  bool ZeigeFehler = true;
  bool EinsiedlerHinweisGeben = true;
  bool WebVersion = true;
  bool ErstesActivate = true;
};
