#pragma once
// The solving path: the ladder of "Lösen" run from the digits of a board, with every step that
// changes the candidates of an empty cell recorded from the checks' findings, and every digit
// the attempt places because its cell has one candidate left. It is the path of the Stufe that
// settles the puzzle; when none does, the path of Stufe 5 ends with the cell the search guesses
// first. It is recorded while the ladder runs, so that it costs the ladder no second run.

#include <array>
#include <string>
#include <vector>

#include "board/brett.h"
#include "checks/fund.h"

class Loeser;

struct Loesungsweg {
  // The steps in order: findings of checks 1..14, and placed singles (kEinzigeOption).
  std::vector<Fund> Schritte;
  // The Stufe as "Lösen" grades: 1..5, 6 when guessing begins, 0 when the digits contradict.
  int Stufe = 0;
  // The cell guessed first when the ladder settles nothing (Stufe 6, or 0 when the search then
  // finds no solution); row 0 otherwise.
  Ort Raten{};
  // Steps per check 1..14 (index 0: the placed singles).
  std::array<int, 15> Anzahl{};
  // The highest check number among the steps; 0 when only singles were placed.
  int Schwerste = 0;
};

// Records the path while a ladder runs on the board b: it is the listener of Loeser::Einstufen or
// Loeser::LeiterHoerer; each Stufe's attempt starts it anew, so it holds the last one's steps.
class Wegaufnahme : public Fundweg {
 public:
  // nurZaehlen: the path keeps only the counts per check and the hardest check, not the steps,
  // for a reader that prints no more; it saves building every step of the last attempt.
  explicit Wegaufnahme(const Brett& b, bool nurZaehlen = false) : b_(b), nurZaehlen_(nurZaehlen) {}
  // The eliminations of each pass are not heard but made again, for the last attempt only, from
  // the board as the pass began: they are most of the findings, and the ladder runs them in one
  // sweep when nobody hears them. The singles each pass placed are read off the same boards.
  bool Hoert(int pruefung) const override { return pruefung > 3; }
  bool NurWirksame() const override { return true; }
  bool LiestStriche() const override { return !nurZaehlen_; }
  void Gefunden(const Fundangaben&) override {}
  void Angewendet(const Fund& f) override;
  void Beendet(int pruefung) override;
  void Neuanfang() override;

  // The path of the last attempt, with the Stufe the ladder's solve found and the cell guessed
  // first (row 0 when none); valid until the next attempt starts. Without its steps when only
  // counting.
  const Loesungsweg& Weg(int stufe, Ort raten);

 private:
  // A pass of the attempt begins on the board as it is now.
  void NeuerDurchgang();
  // Appends the digits the attempt placed between two boards, row by row as it places them;
  // only counts them when only counting. Returns their number.
  int Platzierte(const Feld9x9<int>& vorher, const Feld9x9<int>& nachher);

  // Where a pass began: its digits and candidates, and its first heard step. The singles a pass
  // placed are the digits the next one began with beyond its own.
  struct Durchgang {
    Feld9x9<int> Setzungen{};
    Feld9x9<Maske> Opt{};
    std::size_t Ab = 0;
  };

  const Brett& b_;
  const bool nurZaehlen_;
  // The heard steps of the attempt per check, when only counting.
  std::array<int, 15> gehoerteAnzahl_{};
  // All kept with their memory from one ladder to the next: a path of a few hundred steps would
  // otherwise be a fresh block of memory, and fresh pages, for each puzzle.
  std::vector<Fund> gehoert_;
  std::vector<Durchgang> durchgaenge_;
  std::size_t anzDurchgaenge_ = 0;
  Loesungsweg weg_;
  Brett kopie_;
};

// The path from the given digits as start values (values outside 1..9 count as empty), found by
// the solver l on its board b; both are as before afterwards.
Loesungsweg BerechneLoesungsweg(Loeser& l, Brett& b, const Feld9x9<int>& start);

// One step as a line of text: "12. Stufe 2 · Zeilenanzahl-Auswertung · Zeile 4: ..."; pruefung is
// the caption of its check. A further technique's step: "40. Weiteres Verfahren · XY-Flügel: ...",
// pruefung its name.
std::string Wegzeile(int nummer, const Fund& f, const std::string& pruefung);
// The last line of a path that ends in guessing.
std::string Ratezeile(int nummer, Ort o);
