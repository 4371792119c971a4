#pragma once
// What a check found, as data: the check, the units and cells it looked at, the digits it is
// about, and what it struck and determined. Every check reports its findings through one path
// (Fundweg); the notices of "Verbesserungen anzeigen", the next-step hint, the mistakes check and
// the solving path are readers of the same records.

#include <array>
#include <cstdint>

#include "board/brett.h"
#include "board/pruefliste.h"

// Check numbers as the check list counts them: 1..14. A cell with a single candidate left is no
// check of the list, but a finding of its own at level 1.
constexpr int kEinzigeOption = 0;

enum class FundArt : uint8_t {
  Elimination,            // 1-3: the digits placed in a unit strike themselves from it
  Einzelner,              // 4-6: a digit has one place left in a unit; 0: a cell one candidate
  Einsiedler,             // 7: the placed digits leave a cell one digit
  EinsiedlerWiderspruch,  // 7: they leave it none
  Linie,                  // 8, 9: inside a box a digit can stand only in one row (column)
  Teilmenge,              // 10-12: k cells of a unit are the only places of k digits
  TeilmengeWiderspruch,   // 10-12: one of the three contradictions of a subset
  Fisch,                  // 13, 14: k lines hold a digit in k crossing lines (k = 1..4)
};

// A row (1), column (2) or box (3) and its number 1..9.
struct Einheit {
  uint8_t Art = 0, Nr = 0;
};

struct Ort {
  uint8_t Z = 0, S = 0;
};

// What a check knows of a finding before it strikes.
struct Fundangaben {
  int Pruefung = 0;
  FundArt Art = FundArt::Elimination;
  // Where to look: the unit of the finding; for a safe row or column the box and then the line;
  // for a fish its lines in the order of the combination.
  std::array<Einheit, 4> Einheiten{};
  int AnzEinheiten = 0;
  // The cells of the finding: the placed cells of an elimination, the single's or hermit's cell,
  // the candidate cells of a safe line inside its box or of a fish's lines, a subset's cells.
  std::array<Ort, 16> Zellen{};
  int AnzZellen = 0;
  // The digits it is about: placed digits that strike, the single digit, a subset's own digits.
  Maske Ziffern = 0;
  // A cell that the finding determines (a single or a hermit): it may be filled with Ziffer.
  Ort Platz{};
  int Ziffer = 0;

  // What the notices name besides: a subset's size, the unit's empty cells and the three digit
  // counts; a fish's size, its crossing lines (0 beyond those that exist), how many exist, and
  // its improvement count; which of a subset's contradictions (1..3).
  int Umfang = 0, AnzFrei = 0, AnzInnen = 0, AnzAussen = 0, AnzNurInnen = 0;
  std::array<int, 4> Kreuzlinien{};
  int AnzKreuzlinien = 0, AnzVerbess = 0, Widerspruch = 0;

  // The techniques past the fourteen (numbers 15 and on) lie beyond the ladder's five Stufen.
  int Stufe() const { return Pruefung < int(kPruefliste.size()) ? StufeDerPruefung(Pruefung) : 6; }
  void NeueEinheit(int art, int nr) { Einheiten[std::size_t(AnzEinheiten++)] = {uint8_t(art), uint8_t(nr)}; }
  void NeueZelle(int z, int s) { Zellen[std::size_t(AnzZellen++)] = {uint8_t(z), uint8_t(s)}; }
  // Whether it is one of the contradictions: a dead cell, a subset's, or k lines of a fish that
  // hold the digit in fewer than k crossing lines.
  bool IstWiderspruch() const {
    return Art == FundArt::EinsiedlerWiderspruch || Art == FundArt::TeilmengeWiderspruch ||
           (Art == FundArt::Fisch && Umfang > 1 && AnzKreuzlinien < Umfang);
  }
};

struct Fund : Fundangaben {
  // Filled in once the check has struck: the candidates it took from each cell, and the ones it
  // gave back (a hermit's digit, a line's only place), as the board holds candidates.
  Feld9x9<Maske> Gestrichen{}, Zurueck{};

  // Strikes and gives back on b what it struck and gave back where it was found.
  void WendeAn(Brett& b) const;
  // Whether it struck a candidate of an empty cell of b or determines a digit for one; the checks
  // place no digit, so b may be the board before or after the finding.
  bool Fortschritt(const Brett& b) const;
};

// The one path of the findings. A check that has a listener tells it of each finding before it
// strikes, with what it knows then (Fundangaben: what it struck is not filled in yet), and again
// afterwards with what it struck; at the end of each check it says that the check is done. A
// solve attempt says when it begins, and "done" with kEinzigeOption after each time it has placed
// the digits of cells with one candidate left.
class Fundweg {
 public:
  virtual ~Fundweg() = default;
  // Whether it wants the findings of that check at all; the others run as if nobody listened.
  virtual bool Hoert(int /*pruefung*/) const { return true; }
  // Whether it wants only the findings that strike something: the safe subsets then evaluate
  // only the subsets that can, as during a solve, and a finding that changed no candidate is not
  // told after the strike; nor, mostly, before, as a check that sees beforehand that a finding
  // changes nothing tells nothing of it. Asked once, when it becomes the listener.
  virtual bool NurWirksame() const { return false; }
  // Whether it reads what a finding struck and gave back; without, those of the record it is told
  // after the strike are left as they were. Asked once, when it becomes the listener.
  virtual bool LiestStriche() const { return true; }
  virtual void Gefunden(const Fundangaben& f) = 0;
  virtual void Angewendet(const Fund&) {}
  virtual void Beendet(int /*pruefung*/) {}
  // A solve attempt begins on the board as it is now: its digits, every candidate of the others.
  virtual void Neuanfang() {}
};

// A check's side of the path: it starts a record, tells it before striking and again after,
// and learns what was struck by comparing the candidates before and after.
class Fundmelder {
 public:
  Fundmelder(Brett& b, Fundweg& weg)
      : b_(b), weg_(weg), nurWirksame_(weg.NurWirksame()), liestStriche_(weg.LiestStriche()) {}
  Fundmelder(const Fundmelder&) = delete;
  Fundmelder& operator=(const Fundmelder&) = delete;

  // Whether its listener hears only the findings that change a candidate: a check may then
  // leave out a finding that it sees beforehand will change none.
  bool NurWirksame() const { return nurWirksame_; }
  Fund& Neu(int pruefung, FundArt art);
  void Melden();
  void Angewendet();
  void Beendet(int pruefung) { weg_.Beendet(pruefung); }

 private:
  // Whether the candidates differ from those of the last Melden.
  bool Veraendert() const;

  Brett& b_;
  Fundweg& weg_;
  const bool nurWirksame_, liestStriche_;
  Fund f_;
  Feld9x9<Maske> vorher_{};
};
