#include "hinweise/wegansicht.h"

#include <algorithm>

#include "board/pruefliste.h"
#include "oberflaeche/auffrischung.h"
#include "solver/schnell.h"
#include "verfahren/verfahren.h"

namespace {
// The number of solutions of the digits, up to two.
int Loesungen(const Feld9x9<int>& setzungen) {
  Einzeilig::Ziffern ziffern{};
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = setzungen[z][s];
      ziffern[std::size_t((z - 1) * 9 + s - 1)] = uint8_t(v >= 1 && v <= 9 ? v : 0);
    }
  return Schnell::Loesungen(ziffern, 2);
}

void Rahmen(Auffrischung& r, const Fund& f) {
  for (int k = 0; k < f.AnzEinheiten; ++k)
    r.ZeichneUmrandungEinheit(f.Einheiten[std::size_t(k)].Art, f.Einheiten[std::size_t(k)].Nr, Farben::Blau);
  for (int k = 0; k < f.AnzZellen; ++k)
    r.ZeichneUmrandungFeld(f.Zellen[std::size_t(k)].Z, f.Zellen[std::size_t(k)].S, Farben::Rot);
}
}  // namespace

Wegansicht::Wegansicht(Brett& b, Auffrischung& r, Loeser& l)
    : b_(b), r_(r), vorher_(b), weg_(BerechneLoesungsweg(l, b, b.Setzungen)) {
  const auto name = [&](const Fund& f) {
    if (f.Pruefung < kErstesWeiteres) return std::string(kPruefliste[std::size_t(f.Pruefung)].Titel);
    const Verfahrensangabe* v = Verfahren(f.Pruefung);
    return std::string(v ? v->Name : "");
  };
  int nr = 0;
  for (const Fund& f : weg_.Schritte) zeilen_.push_back(Wegzeile(++nr, f, name(f)));
  raten_ = weg_.Raten;
  // Where the checks end, the search would guess. Digits without any solution leave nothing to
  // guess towards, and the path says so instead; otherwise the further techniques go on first,
  // the uniqueness tests only for digits with exactly one solution.
  if (raten_.Z != 0) {
    const int loesungen = Loesungen(b.Setzungen);
    if (loesungen == 0) {
      raten_ = {};
      zeilen_.push_back("Die Startwerte haben keine Lösung: auch Raten führt zu keiner.");
    } else {
      weiter_ = BerechneWeiterweg(b.Setzungen, {loesungen == 1});
      weiterGegangen_ = true;
      for (const Weiterfund& f : weiter_.Schritte) zeilen_.push_back(Wegzeile(++nr, f, name(f)));
      raten_ = weiter_.Raten;
    }
  }
  if (raten_.Z != 0) zeilen_.push_back(Ratezeile(++nr, raten_));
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
  const int leiter = int(weg_.Schritte.size());
  const int weiter = int(weiter_.Schritte.size());
  const int anzahl = leiter + weiter;
  if (i < 0 || i > anzahl || (i == anzahl && raten_.Z == 0)) {
    r_.ZeichneGanzNeu();
    return;
  }
  // Placed on the way, as "Lösen" colours what it calculates.
  const auto gesetzt = [&](int z, int s) {
    if (vorher_.Setzungen[z][s] == 0) b.ClZiffer[z][s] = Farben::Aqua;
  };
  if (i < leiter || !weiterGegangen_) {
    // The path starts from the digits with every candidate; the steps before i are replayed.
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        const int v = vorher_.Setzungen[z][s];
        b.Setzungen[z][s] = v >= 1 && v <= 9 ? v : 0;
        b.Opt[z][s] = b.Setzungen[z][s] == 0 ? kAlleOptionen : Maske(0);
      }
    for (int k = 0; k < std::min(i, leiter); ++k) {
      const Fund& f = weg_.Schritte[std::size_t(k)];
      if (f.Pruefung == kEinzigeOption) {
        b.Setzungen[f.Platz.Z][f.Platz.S] = f.Ziffer;
        b.Opt[f.Platz.Z][f.Platz.S] = 0;
        gesetzt(f.Platz.Z, f.Platz.S);
        continue;
      }
      f.WendeAn(b);
    }
  } else {
    // Past the ladder, from the board where the further techniques began.
    b.Setzungen = weiter_.AnfangSetzungen;
    b.Opt = weiter_.AnfangOpt;
    for (int k = 0; k < i - leiter; ++k) {
      const Fund& f = weiter_.Schritte[std::size_t(k)];
      SchrittAnwenden(b, f);
    }
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s)
        if (b.Setzungen[z][s] != 0) gesetzt(z, s);
  }
  r_.ZeichneGanzNeu();
  if (i == anzahl) {
    r_.ZeichneUmrandungFeld(raten_.Z, raten_.S, Farben::Rot);
    return;
  }
  Rahmen(r_, i < leiter ? static_cast<const Fund&>(weg_.Schritte[std::size_t(i)])
                        : weiter_.Schritte[std::size_t(i - leiter)]);
}
