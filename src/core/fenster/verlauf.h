#pragma once
// The undo history: the boards before the last changes, and the boards taken back since. It keeps
// only board states, never touches the intermediate-state store, and forgets the oldest state
// when it is full.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "board/brett.h"
#include "fenster/bedienung.h"
#include "fenster/schalter.h"
#include "notizen/notizen.h"

class Auffrischung;
class Oberflaeche;

// One board as undo restores it: digits, colours, step numbers, candidates, start values, the
// active cell, whether start values are being entered, and the comment line that names the
// puzzle; and the player's own marks and colours, so that each change of them is a step too.
// Counts are recomputed on restoring.
struct Brettstand {
  std::array<uint8_t, 81> Ziffer{}, Start{};
  std::array<uint16_t, 81> Opt{}, OptStart{};
  std::array<int32_t, 81> Schritt{};
  std::array<uint32_t, 81> Farbe{};
  int32_t Takt = 0;
  uint8_t Aktive_Zeile = 0, Aktive_Spalte = 0;
  bool EingabeStartwerte = false;
  bool NeuBeschriftet = false;  // the button "Neu" shows "Neu", not the end of start-value entry
  std::string Kommentar;
  Notizinhalt Notizen;

  // Equal apart from the active cell: moving it alone is no change worth undoing.
  bool GleicherInhalt(const Brettstand& b) const;
};

class Verlauf {
 public:
  static constexpr std::size_t kGrenze = 500;

  Verlauf(Brett& b, Notizen& n, Schalter& f, Bedienung& e, Oberflaeche& o, Auffrischung& r)
      : b_(b), n_(n), f_(f), e_(e), o_(o), r_(r) {}

  // Held while a command runs: when the outermost one ends and the board differs from the board
  // at its start, that board becomes the newest undo step and the redo steps are dropped.
  class Aenderung {
   public:
    explicit Aenderung(Verlauf& v);
    ~Aenderung();
    Aenderung(const Aenderung&) = delete;
    Aenderung& operator=(const Aenderung&) = delete;

   private:
    Verlauf& v_;
  };

  // Each restores a board and redraws; false when there is nothing to take back or redo.
  bool Rueckgaengig();
  bool Wiederholen();

  std::size_t AnzRueckgaengig() const { return zurueck_.size(); }
  // How many outermost commands have begun: a reader that needs to know whether anything
  // happened between two of its own commands compares the counts.
  long Handlungen() const { return handlungen_; }
  std::size_t AnzWiederholen() const { return vor_.size(); }

 private:
  Brettstand Aufnehmen() const;
  void Herstellen(const Brettstand& stand);
  // Takes the newest state of one list back onto the board, the board going onto the other.
  bool Wechsle(std::deque<Brettstand>& von, std::deque<Brettstand>& nach);

  Brett& b_;
  Notizen& n_;
  Schalter& f_;
  Bedienung& e_;
  Oberflaeche& o_;
  Auffrischung& r_;
  std::deque<Brettstand> zurueck_, vor_;
  Brettstand vorher_;
  int tiefe_ = 0;
  long handlungen_ = 0;
};
