/*
 * Keeps one result of Vergleiche for as long as SetzungenStart stays equal; Falsch answers from it
 * and judges only entered digits, never start values.
 */
#include "notizbefehle/loesungsblick.h"

const Abgleich& Loesungsblick::Fuer(const Brett& b) {
  if (!bekannt_ || start_ != b.SetzungenStart) {
    abgleich_ = Vergleiche(b);
    abgleich_.Falsch.clear();
    start_ = b.SetzungenStart;
    bekannt_ = true;
  }
  return abgleich_;
}

bool Loesungsblick::Falsch(const Brett& b, int z, int s) {
  const int v = b.Setzungen[z][s];
  if (v < 1 || v > 9 || b.SetzungenStart[z][s] != 0) return false;
  const Abgleich& a = Fuer(b);
  return a.AnzLoesungen == 1 && a.LoesungIn(z, s) != v;
}
