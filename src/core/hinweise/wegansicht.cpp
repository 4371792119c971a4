/*
 * Shows the whole solving path as lines of text and replays it on the real board. The constructor
 * keeps a copy of the board in vorher_, computes the path and writes a line per step, plus a
 * closing line where the path ends in a contradiction or a guess. ZeigeSchritt overwrites the
 * shared board b_ with the position before the chosen step, and the destructor puts the copy back,
 * so the board is on loan while the view exists.
 */
#include "hinweise/wegansicht.h"

#include "board/pruefliste.h"
#include "hinweise/kettenbild.h"
#include "hinweise/loesungsweg.h"
#include "oberflaeche/auffrischung.h"
#include "solver/schnell.h"
#include "verfahren/verfahren.h"

namespace {
void Rahmen(Auffrischung& r, const Fund& f) {
  for (int k = 0; k < f.AnzEinheiten; ++k)
    r.ZeichneUmrandungEinheit(f.Einheiten[std::size_t(k)].Art, f.Einheiten[std::size_t(k)].Nr, Farben::Blau);
  for (int k = 0; k < f.AnzZellen; ++k)
    r.ZeichneUmrandungFeld(f.Zellen[std::size_t(k)].Z, f.Zellen[std::size_t(k)].S, Farben::Rot);
}

std::string Name(const Weiterfund& f) {
  if (f.Verfahren == 0) return kPruefliste[std::size_t(f.Pruefung)].Titel;
  const Verfahrensangabe* v = Verfahren(f.Verfahren);
  return v ? v->Name : "";
}

// " Falsch eingetragen ist die 5 in Zeile 1, Spalte 2."; empty without a wrong digit.
std::string Falsche(const Abgleich& a, const Brett& b) {
  // The result starts with a space and ends with a full stop, ready to be appended to a sentence.
  std::string t;
  for (std::size_t i = 0; i < a.Falsch.size(); ++i) {
    const Ort& o = a.Falsch[i];
    t += (i == 0                     ? ""
          : i + 1 == a.Falsch.size() ? " und "
                                     : ", ") +
         std::string("die ") + std::to_string(b.Setzungen[o.Z][o.S]) + " in " + Feldname(o.Z, o.S);
  }
  if (t.empty()) return t;
  return (a.Falsch.size() == 1 ? " Falsch eingetragen ist " : " Falsch eingetragen sind ") + t + ".";
}
}  // namespace

// weg_ is computed with the solution count in abgleich_, so the class must declare abgleich_
// before it: members are initialised in order of declaration. Uniqueness arguments are allowed
// only with exactly one solution.
Wegansicht::Wegansicht(Brett& b, Auffrischung& r, Oberflaeche& o, const Geometrie& g)
    : b_(b),
      r_(r),
      o_(o),
      g_(g),
      vorher_(b),
      abgleich_(Vergleiche(b)),
      weg_(BerechneHinweisweg(b, {abgleich_.AnzLoesungen == 1})) {
  // The line at index i belongs to step i and bears the number i + 1; the index after the last
  // step is the closing line. ZeigeSchritt relies on this.
  int nr = 0;
  for (const Weiterfund& f : weg_.Schritte) zeilen_.push_back(Wegzeile(++nr, f, Name(f)));
  if (weg_.Widerspruch.Z != 0) {
    zeilen_.push_back(std::to_string(++nr) + ". Widerspruch: in " +
                      Feldname(weg_.Widerspruch.Z, weg_.Widerspruch.S) + " bleibt keine Option." +
                      Falsche(abgleich_, b) +
                      (abgleich_.AnzLoesungen == 0 ? " Die Startwerte haben keine Lösung." : ""));
  } else if (weg_.Raten.Z != 0) {
    // Digits without any solution leave nothing to guess towards, and the path says so instead.
    const std::string falsch = Falsche(abgleich_, b);
    if (abgleich_.AnzLoesungen == 0)
      zeilen_.push_back("Die Startwerte haben keine Lösung: auch Raten führt zu keiner.");
    else
      zeilen_.push_back(Ratezeile(++nr, weg_.Raten) + (falsch.empty() ? "" : "." + falsch));
  }
  if (zeilen_.empty()) zeilen_.push_back("Das SUDOKU ist gelöst: es gibt keinen Schritt mehr.");
}

Wegansicht::~Wegansicht() {
  b_ = vorher_;
  r_.ZeichneGanzNeu();
}

void Wegansicht::ZeigeSchritt(int i) {
  Brett& b = b_;
  // Starting from the copy each time lets steps be chosen in any order, backwards too.
  b = vorher_;
  const int anzahl = int(weg_.Schritte.size());
  const bool ende = weg_.Widerspruch.Z != 0 || weg_.Raten.Z != 0;
  // With 12 steps, 0 to 11 show a step and 12 shows the end, if there is a contradiction or a
  // guess; any other index shows the board as it was.
  if (i < 0 || i > anzahl || (i == anzahl && !ende)) {
    r_.ZeichneGanzNeu();
    return;
  }
  // Step i itself is not applied, only framed: for i = 3 steps 0, 1 and 2 are made.
  for (int k = 0; k < i; ++k) SchrittAnwenden(b, weg_.Schritte[std::size_t(k)]);
  // Placed on the way, as "Lösen" colours what it calculates.
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (vorher_.Setzungen[z][s] == 0 && b.Setzungen[z][s] != 0) b.ClZiffer[z][s] = Farben::Aqua;
  // Has to precede the frames and chain lines, which a full redraw would wipe out.
  r_.ZeichneGanzNeu();
  if (i < anzahl) {
    const Weiterfund& f = weg_.Schritte[std::size_t(i)];
    Rahmen(r_, f);
    if (f.Verfahren != 0) ZeichneKette(o_, g_, f);
    return;
  }
  const Ort o = weg_.Widerspruch.Z != 0 ? weg_.Widerspruch : weg_.Raten;
  r_.ZeichneUmrandungFeld(o.Z, o.S, Farben::Rot);
  for (const Ort& f : abgleich_.Falsch) r_.ZeichneUmrandungFeld(f.Z, f.S, Farben::Rot);
}
