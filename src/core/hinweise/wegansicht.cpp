#include "hinweise/wegansicht.h"

#include "board/bedienung.h"
#include "checks/pruefungen.h"
#include "generator/zaehler.h"
#include "oberflaeche/auffrischung.h"

namespace {
bool KeineLoesung(const Feld9x9<int>& setzungen) {
  Einzeilig::Ziffern ziffern{};
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = setzungen[z][s];
      ziffern[std::size_t((z - 1) * 9 + s - 1)] = uint8_t(v >= 1 && v <= 9 ? v : 0);
    }
  return Zaehler::Loesungen(ziffern, 1) == 0;
}
}  // namespace

Wegansicht::Wegansicht(Brett& b, Bedienung& e, Auffrischung& r, Loeser& l)
    : b_(b), e_(e), r_(r), vorher_(b), weg_(BerechneLoesungsweg(l, b, b.Setzungen)) {
  int nr = 0;
  for (const Fund& f : weg_.Schritte) {
    const std::string pruefung = f.Pruefung == kEinzigeOption
                                     ? std::string(kPruefliste[0].Titel)
                                     : e_[Pruefungen::KastenName[f.Pruefung]].Caption;
    zeilen_.push_back(Wegzeile(++nr, f, pruefung));
  }
  // Where the checks end, the search would guess; digits without any solution leave nothing to
  // guess towards, and the path says so instead.
  if (weg_.Raten.Z != 0 && KeineLoesung(b.Setzungen)) {
    weg_.Raten = {};
    zeilen_.push_back("Die Startwerte haben keine Lösung: auch Raten führt zu keiner.");
  }
  if (weg_.Raten.Z != 0) zeilen_.push_back(Ratezeile(++nr, weg_.Raten));
  if (weg_.Stufe == 0) zeilen_.push_back("Die Ziffern widersprechen sich: es gibt keinen Lösungsweg.");
  if (zeilen_.empty()) zeilen_.push_back("Das SUDOKU ist gelöst: es gibt keinen Schritt mehr.");
}

Wegansicht::~Wegansicht() {
  b_ = vorher_;
  r_.ZeichneGanzNeu();
}

void Wegansicht::ZeigeSchritt(int i) {
  Brett& b = b_;
  b = vorher_;
  const int anzahl = int(weg_.Schritte.size());
  if (i < 0 || i > anzahl || (i == anzahl && weg_.Raten.Z == 0)) {
    r_.ZeichneGanzNeu();
    return;
  }
  // The path starts from the digits with every candidate; the steps before i are replayed.
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = vorher_.Setzungen[z][s];
      b.Setzungen[z][s] = v >= 1 && v <= 9 ? v : 0;
      b.Opt[z][s] = b.Setzungen[z][s] == 0 ? kAlleOptionen : Maske(0);
    }
  for (int k = 0; k < i; ++k) {
    const Fund& f = weg_.Schritte[std::size_t(k)];
    if (f.Pruefung == kEinzigeOption) {
      b.Setzungen[f.Platz.Z][f.Platz.S] = f.Ziffer;
      b.Opt[f.Platz.Z][f.Platz.S] = 0;
      // Placed by the attempt, as "Lösen" colours what it calculates.
      b.ClZiffer[f.Platz.Z][f.Platz.S] = Farben::Aqua;
      continue;
    }
    f.WendeAn(b);
  }
  r_.ZeichneGanzNeu();
  if (i == anzahl) {
    r_.ZeichneUmrandungFeld(weg_.Raten.Z, weg_.Raten.S, Farben::Rot);
    return;
  }
  const Fund& f = weg_.Schritte[std::size_t(i)];
  for (int k = 0; k < f.AnzEinheiten; ++k)
    r_.ZeichneUmrandungEinheit(f.Einheiten[std::size_t(k)].Art, f.Einheiten[std::size_t(k)].Nr, Farben::Blau);
  for (int k = 0; k < f.AnzZellen; ++k)
    r_.ZeichneUmrandungFeld(f.Zellen[std::size_t(k)].Z, f.Zellen[std::size_t(k)].S, Farben::Rot);
}
