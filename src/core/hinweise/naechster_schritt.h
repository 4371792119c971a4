#pragma once
// "Nächster Schritt": the easiest step that makes progress on the board as it stands, told in
// three presses: where to look, what the finding is, and then it is applied. The checks are tried
// in the order of the check list whatever boxes are ticked, each on a copy of the board; their
// records say what they found. Where none of them makes progress, the further techniques are
// tried in the order of their table.

#include <optional>
#include <string>

#include "board/brett.h"
#include "checks/fund.h"
#include "verfahren/weiterfund.h"

class Anzeige;
class Auffrischung;
class Gittereingabe;
class Oberflaeche;
class Verlauf;
struct Geometrie;
struct Notizen;

// The step "Nächster Schritt" gives on b: the first of the fourteen that makes progress, and where
// none does, the first further technique that k allows (Verfahren 0 for a check of the list).
std::optional<Weiterfund> HinweisSchritt(const Brett& b, const Weiterkontext& k);

class NaechsterSchritt {
 public:
  // The third press applies the step through the entry; v tells whether anything happened between
  // two presses. In the notes mode the step is looked for on n's marks (which the caller has found
  // sound), and the third press strikes from them.
  NaechsterSchritt(Brett& b, Notizen& n, Oberflaeche& o, const Geometrie& g, Auffrischung& r, Anzeige& a,
                   Gittereingabe& eingabe, Verlauf& v)
      : b_(b), n_(n), o_(o), g_(g), r_(r), a_(a), eingabe_(eingabe), v_(v) {}
  void NaechsterSchrittClick();

  // The step of the board: the first finding, in the order eliminations (1-3), a cell with one
  // candidate, checks 4 to 14, that strikes a candidate of an empty cell or determines its digit.
  // Nothing when no check makes progress. Contradictions are no steps.
  static std::optional<Fund> Suche(const Brett& b);
  // The cell "Lösen" would guess first on this board: the first empty cell, row by row, with the
  // fewest candidates.
  static Ort Ratefeld(const Brett& b);

 private:
  // The first press: checks the board against the solution and looks for the step; false when it
  // said why there is none to show.
  bool Erster();
  void Zweiter();
  void Dritter();
  void Hinweis(const std::string& text);
  void RahmenEinheiten();
  // The board the step is looked for on: the player's marks in the notes mode, else b_ itself.
  Brett Sicht() const;

  Brett& b_;
  Notizen& n_;
  Oberflaeche& o_;
  const Geometrie& g_;
  Auffrischung& r_;
  Anzeige& a_;
  Gittereingabe& eingabe_;
  Verlauf& v_;
  // Presses of the current step so far (0..2), the step, and what the board and the count of
  // commands were after the last press (the candidates as the hint saw them): anything else in
  // between starts over.
  int gedrueckt_ = 0;
  // The step; a further technique's number in Verfahren, 0 for a check of the list.
  Weiterfund fund_;
  Feld9x9<int> setzungen_{};
  Feld9x9<Maske> optionen_{};
  long handlung_ = -1;
};
