// Writing the variants of a solve, and putting one back on the board.

#include <string>

#include "solver/loeser.h"

void Loeser::LoesWegschreiben(LoesListe::LoesZeiger LoesAkt, bool Loesung, const std::string& Txt) {
  BrettNachtragen();
  LoesListe& L = Loesungen;
  const LoesListe::LoesZeiger vorg = L.LoesVorg(LoesAkt);
  const int nummer = vorg == L.Keiner() ? 1 : vorg->LoesNummer + 1;
  FuelleDatensatz(*LoesAkt, b_, Raten, Loesung, Txt, nummer, vorg == L.Keiner() ? nullptr : &*vorg);
  if (Loesung) {
    L.LoesLetzt = LoesAkt;
    beob_->LoesungAufgezeichnet(AnzLoes);
  }
}

void Loeser::Anhaengen(bool Loesung, const std::string& Txt) {
  LoesListe& L = Loesungen;
  // AnzLoes already counts this solution: past the first one, counting is all that is asked.
  if (NurZaehlen && Loesung && AnzLoes > 1) return;
  L.LoesAktuell = L.NeuerDatensatz();
  L.LoesVorgaenger = L.LoesVorg(L.LoesAktuell);
  LoesWegschreiben(L.LoesAktuell, Loesung, Txt);
  if (L.Anzahl() >= MaxVarianten) SpeicherGrenzeErreicht = true;
}

bool Loeser::VarianteAufBrett() {
  const LoesListe::LoesZeiger p = Loesungen.LoesAktuell;
  if (p == Loesungen.Keiner()) return false;
  Brett& b = b_;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      b.Setzungen[z][s] = p->LoesSetzungen(z, s);
      b.ClZiffer[z][s] = p->LoesClZiffer(z, s);
      b.Schritt[z][s] = p->LoesSchritt(z, s);
      b.Opt[z][s] = p->LoesOptionen(z, s);
    }
  return true;
}
