// The variant list: appending, removing and finding its end.

#include "solver/varianten.h"

void LoesListe::DisposeLoes(long K) {
  if (K < 1) return;
  LoesZeiger p = liste_.begin();
  for (long i = 1; i < K && p != liste_.end(); ++i) ++p;
  if (p == liste_.end()) return;
  for (LoesZeiger* ref : {&LoesAktuell, &LoesVorgaenger, &LoesLetzt})
    if (*ref == p) *ref = liste_.end();
  liste_.erase(p);
}

void LoesListe::DisposeLoesAlle() {
  while (!liste_.empty()) DisposeLoes(1);
  LoesAktuell = LoesVorgaenger = LoesLetzt = liste_.end();
}

void LoesListe::BestimmeLoesLetzt() {
  if (liste_.empty()) {
    LoesLetzt = liste_.end();
    return;
  }
  LoesZeiger p = LoesLetzt == liste_.end() ? liste_.begin() : LoesLetzt;
  while (std::next(p) != liste_.end()) ++p;
  LoesLetzt = p;
}

void FuelleDatensatz(TLoes& d, const Brett& b, const RateStand& raten, bool loesung, const std::string& txt,
                     int nummer) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      d.LoesSetzungen(z, s) = uint8_t(b.Setzungen[z][s]);
      d.LoesClZiffer(z, s) = b.ClZiffer[z][s];
      d.LoesSchritt(z, s) = b.Schritt[z][s];
      d.LoesOptionen(z, s) = b.Opt[z][s];
    }
  d.Loesung = loesung;
  d.LoesNummer = nummer;
  d.LoesText = txt;
  d.Raten = raten;
}
