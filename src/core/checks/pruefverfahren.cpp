// The check list's dispatch and the six basic checks on the board of this object.

#include "checks/pruefverfahren.h"

#include "checks/grundpruefungen.h"

// Runs the checks by number on the one board b_ and routes their findings to the current listener.
// A pass goes through Durchlauf to Pruefung, which picks the melder anew for each check, so a
// listener can hear some checks and not others.
void Pruefverfahren::Hoerer(Fundweg* weg) {
  weg_ = weg;
  if (weg)
    melder_.emplace(b_, *weg);
  else
    melder_.reset();
}

void Pruefverfahren::Pruefung(int nr) {
  // melder_ is filled only while weg_ is set, so testing it first keeps Hoert off a null pointer.
  aktiv_ = melder_ && weg_->Hoert(nr) ? &*melder_ : nullptr;
  Fundmelder* m = aktiv_;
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
      // Checks 10, 11 and 12 become Art 1, 2 and 3: rows, columns, boxes.
      SichereTeilmengen(nr - 9);
      break;
    case 13:
      FischeAusw<false>();
      break;
    case 14:
      FischeAusw<true>();
      break;
    default:
      return;
  }
  if (m) m->Beendet(nr);
}

void Pruefverfahren::Eliminationen() {
  // The sweep reports nothing, so one heard elimination is enough to run all three singly.
  if (weg_ && (weg_->Hoert(1) || weg_->Hoert(2) || weg_->Hoert(3)))
    for (int nr = 1; nr <= 3; ++nr) Pruefung(nr);
  else
    Grundpruefungen::Eliminationen(b_);
}

void Pruefverfahren::Durchlauf(const Pruefauswahl& auswahl) {
  int nr = 1;
  // With only 1 and 3 selected, nr stays 1 and the loop runs them singly.
  if (auswahl[1] && auswahl[2] && auswahl[3]) {
    Eliminationen();
    nr = 4;
  }
  for (; nr <= 14; ++nr)
    if (auswahl[std::size_t(nr)]) Pruefung(nr);
}
