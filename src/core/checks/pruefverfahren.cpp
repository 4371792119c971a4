// The check list's dispatch and the six basic checks on the board of this object.

#include "checks/pruefverfahren.h"

#include "checks/pruefungen.h"

void Pruefverfahren::Hoerer(Fundweg* weg) {
  weg_ = weg;
  nurWirksame_ = weg && weg->NurWirksame();
  if (weg)
    melder_.emplace(b_, *weg);
  else
    melder_.reset();
}

void Pruefverfahren::Pruefung(int nr) {
  if (nr < 1 || nr > 14) return;
  Fundmelder* m = melder_ && weg_->Hoert(nr) ? &*melder_ : nullptr;
  if (m && nurWirksame_ && nr >= 13) {
    // Most runs of the fish strike nothing, and unheard they take their fast path, which costs
    // less than half. Who wants only what strikes hears nothing of those runs, so the fish runs
    // unheard first, and only a run that struck something runs again, heard, from the same
    // candidates: the checks are deterministic and strike the same either way. The checks before
    // strike in about half of their runs, which makes running them twice cost more than it saves.
    const Feld9x9<Maske> vorher = b_.Opt;
    Lauf(nr, nullptr);
    if (b_.Opt == vorher) {
      m->Beendet(nr);
      return;
    }
    b_.Opt = vorher;
  }
  Lauf(nr, m);
  if (m) m->Beendet(nr);
}

void Pruefverfahren::Lauf(int nr, Fundmelder* m) {
  aktiv_ = m;
  switch (nr) {
    case 1:
      Grundpruefungen::Zeilenpruefung(b_, m);
      break;
    case 2:
      Grundpruefungen::Spaltenpruefung(b_, m);
      break;
    case 3:
      Grundpruefungen::Quadrantenpruefung(b_, m);
      break;
    case 4:
      Grundpruefungen::ZeilenAnzAuswertung(b_, m);
      break;
    case 5:
      Grundpruefungen::SpaltenAnzAuswertung(b_, m);
      break;
    case 6:
      Grundpruefungen::QuadrantenAnzAuswertung(b_, m);
      break;
    case 7:
      Einsiedler();
      break;
    case 8:
      SichereLinienIdentifikation<false>();
      break;
    case 9:
      SichereLinienIdentifikation<true>();
      break;
    case 10:
    case 11:
    case 12:
      SichereTeilmengen(nr - 9);
      break;
    case 13:
      FischeAusw<false>();
      break;
    case 14:
      FischeAusw<true>();
      break;
  }
}

void Pruefverfahren::Eliminationen() {
  if (weg_ && (weg_->Hoert(1) || weg_->Hoert(2) || weg_->Hoert(3)))
    for (int nr = 1; nr <= 3; ++nr) Pruefung(nr);
  else
    Grundpruefungen::Eliminationen(b_);
}
