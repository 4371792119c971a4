#pragma once
// The solver's contract: what a solve is asked (Loesauftrag), what it tells while it runs
// (Loesbeobachter) and what it found (Loesergebnis). It knows no control of the window: the
// window reads its boxes and edits into a request and writes the result back, and the batch tool,
// the generator, the benchmarks and the tests ask the same way.

#include <cstddef>
#include <string>

#include "checks/fund.h"
#include "checks/pruefverfahren.h"
#include "solver/varianten.h"

struct Loesauftrag {
  // The user's own checks, for the attempt on the board as it is and for the search; as the
  // window starts, the eliminations. An attempt runs the eliminations 1..3 whatever it says.
  Pruefauswahl Pruefungen = kNurEliminationen;
  // "Probieren auf Basis aller Prüfverfahren": the search runs all fourteen, as Stufe 5 does.
  bool AllePruefungen = false;
  // Solutions wanted: up to Grenze, or all.
  long Grenze = 1;
  bool AlleLoesungen = false;
  // The variants of an earlier solve go first.
  bool AlteLoeschen = true;
  // Solutions after the first are counted, not kept, so that memory stays flat for any number.
  bool NurZaehlen = false;
  // The most variants the list may hold; a search that reaches it stops and says so.
  std::size_t MaxVarianten = StandardMaxVarianten();
};

struct Loesergebnis {
  // The Stufe of the ladder that settled the puzzle (1..5), 6 when guessing was needed, 0 when the
  // puzzle proved contradictory.
  int Stufe = 0;
  long AnzLoes = 0;
  // Branches evaluated by the search.
  long AnzZweige = 0;
  // Whether the search ran: the ladder settled nothing.
  bool Gesucht = false;
  // The search was stopped through the observer, or at MaxVarianten (SpeicherGrenzeErreicht).
  bool Abgebrochen = false;
  bool SpeicherGrenzeErreicht = false;
  // The cell the search guessed first; row 0 when the ladder settled the board.
  Ort ErsteRatestelle{};
  // The text of the last attempt of the ladder ("Konv.Loesungsvers.(2.Stufe)-> Eindeutige Lösung").
  std::string Leitertext;
};

// What a solve tells while it runs. Every method has a silent default, so that a tool overrides
// only what it shows.
class Loesbeobachter {
 public:
  virtual ~Loesbeobachter() = default;
  // The checks the next attempts run: each Stufe's selection while the ladder runs, then the
  // user's again.
  virtual void Auswahl(const Pruefauswahl&) {}
  // The board shows the last variant of the ladder, before the search begins.
  virtual void LeiterGezeigt() {}
  // The candidate total of the board after an attempt, and whenever the board is brought up to
  // date for a progress call.
  virtual void Kandidaten(int /*gesamt*/) {}
  // A solution was recorded; anzLoes counts it.
  virtual void LoesungAufgezeichnet(long /*anzLoes*/) {}
  // Called when the search begins, every few hundred branches, and with -1 when it ends; false
  // stops it. Where ZeigtFortschritt, the board is written up to date before each call.
  virtual bool Fortschritt(long /*anzLoes*/) { return true; }
  virtual bool ZeigtFortschritt() const { return false; }
  // An inner fault of the search, with the text that names it.
  virtual void Fehler(const std::string&) {}
  // Hears the checks' findings of the attempts of the ladder (and nothing else of the solve).
  virtual Fundweg* Leiterhoerer() { return nullptr; }
};
