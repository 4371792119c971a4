#pragma once
// The fourteen checks on one board. They strike candidates and report what they find through
// the path of findings, when somebody listens; they draw nothing and ask nothing, so the same
// checks serve the window, the solver and the readers that try them on a copy of a board.

#include <array>
#include <optional>

#include "board/brett.h"
#include "checks/fund.h"

// The checks 1..14 a pass runs (index 0 unused).
using Pruefauswahl = std::array<bool, 15>;
// The eliminations 1..3 alone, as the window starts and a new puzzle begins.
inline constexpr Pruefauswahl kNurEliminationen{false, true, true, true};

class Pruefverfahren {
 public:
  explicit Pruefverfahren(Brett& b) : b_(b) {}
  Pruefverfahren(const Pruefverfahren&) = delete;
  Pruefverfahren& operator=(const Pruefverfahren&) = delete;

  // Who hears the findings; nobody while a solve runs. Without a listener the safe subsets
  // evaluate only the subsets that can strike, which gives the same candidates.
  void Hoerer(Fundweg* weg);
  Fundweg* Hoerer() const { return weg_; }

  // Runs check nr (1..14, the numbers of the check list) once; other numbers do nothing.
  void Pruefung(int nr);
  // Checks 1, 2 and 3 in turn; in one sweep when nobody hears them, which strikes the same.
  void Eliminationen();
  // One pass of the selected checks in list order, on the candidates as they are.
  void Durchlauf(const Pruefauswahl& auswahl);

 private:
  // The melder of the check that runs, when its listener wants its findings.
  Fundmelder* Melder() { return aktiv_; }
  void Einsiedler();
  template <bool Spalten>
  void SichereLinienIdentifikation();
  // The subsets of every row (Art 1), column (2) or box (3).
  void SichereTeilmengen(int Art);
  // Enumerates the subsets of one unit's empty cells, given as (row, column) lists.
  void SichereTeilmengenBerechnung(const int* ZFrei, const int* SFrei, int NFrei, int Art, int Nr);
  template <bool Spalten>
  void FischeAusw();

  Brett& b_;
  Fundweg* weg_ = nullptr;
  std::optional<Fundmelder> melder_;
  Fundmelder* aktiv_ = nullptr;
};

// Gives the checks another listener (or none) for as long as it lives.
class AndererHoerer {
 public:
  AndererHoerer(Pruefverfahren& v, Fundweg* weg) : v_(v), alt_(v.Hoerer()) { v_.Hoerer(weg); }
  ~AndererHoerer() { v_.Hoerer(alt_); }
  AndererHoerer(const AndererHoerer&) = delete;
  AndererHoerer& operator=(const AndererHoerer&) = delete;

 private:
  Pruefverfahren& v_;
  Fundweg* alt_;
};
