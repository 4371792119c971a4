#pragma once
// The automatic solver: conventional attempts, the ladder of Stufen, guessing and the variant list.

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "board/brett.h"
#include "checks/fund.h"
#include "solver/loesauftrag.h"
#include "solver/varianten.h"
#include "solver/zellmenge.h"

class Fundweg;
class Pruefverfahren;

struct KonvOptErgebnis {
  bool Verbesserung = false;
  bool Erfolg = false;
  bool Widerspruch = false;
  int ZMin = 0;
  int SpMin = 0;
  int AnzMin = 10;
};

struct StatusErgebnis {
  int ZMin = 0;
  int SpMin = 0;
  int AnzMin = 10;
  bool Wid = false;
};

// The digits of each row, column and box (bit n for digit n).
struct ZweigZiffern {
  std::array<unsigned, 10> Zeile{}, Spalte{};
  std::array<unsigned, 9> Box{};
};

// The base board of the guessing search with the digits guessed up to one level, every empty
// cell struck by the digits of its units: the state a branch's attempt starts its first sweep
// from. A branch differs from the one before mostly in its last guess, so the levels above stay.
struct ZweigStand {
  std::array<Zellmenge, 9> Kandidaten{};  // for digit n at n - 1: the empty cells it may go to
  Zellmenge Leer;
  ZweigZiffern Ziffern;
  int AnzVoll = 0;
  bool Doppelt = false;         // a digit repeated in a row, column or box
  uint8_t Z = 0, S = 0, N = 0;  // the guess of this level
};

// What a branch's sweeps left when they ended with the board neither contradictory nor complete:
// the candidates, each filled cell kept in the candidates of its digit, and the empty cells.
struct ZweigHuelle {
  std::array<Zellmenge, 9> Kandidaten{};
  Zellmenge Leer;
  int Voll = 0;  // the filled cells
};

// The base board as the fast branch attempt starts from it and the states of the guess levels,
// kept while the base board stays the same.
struct ZweigBasis {
  Feld9x9<int> Setzungen{};
  bool Bekannt = false;
  bool Brauchbar = false;              // digits 0..9 only, none repeated
  std::array<ZweigStand, 82> Stand{};  // 0: the base board; r: with the guesses of levels 1..r
  int AnzStand = 0;                    // the levels 1..AnzStand hold the current guesses
  int AnzGebaut = 0;                   // of those, the levels 1..AnzGebaut their states
  // For level r, where HuelleBekannt: the sweeps of its branch with the current guesses, which
  // left it open. The branches one level up start from there.
  std::array<ZweigHuelle, 82> Huelle{};
  std::array<bool, 82> HuelleBekannt{};
};

// What the fast branch attempt found, kept in its own form until the board is read.
struct ZweigErgebnis {
  ZweigStand Stand;                    // the candidates and empty cells of the last sweep
  std::array<Zellmenge, 9> Gesetzt{};  // for digit n at n - 1: the cells the sweeps filled with it
  // The digits that the next cycle's eliminations still strike from the candidates written.
  bool Weg = false;
};

class Loeser {
 public:
  // Its attempts run the checks v on the board b.
  Loeser(Brett& b, Pruefverfahren& v);
  Loeser(const Loeser&) = delete;
  Loeser& operator=(const Loeser&) = delete;

  // "Lösen" on the board: the variants "Startwerte" (the start values with their candidates) and
  // "Stand vor automatischer Loesung", the attempt of the user's checks, the ladder of Stufen and,
  // when it settles nothing, the guessing search. The board shows the current variant afterwards.
  Loesergebnis Loese(const Loesauftrag& a, Loesbeobachter& beob);

  // The conventional attempt and its parts, on the board.
  KonvOptErgebnis KonvOpt();
  // The same attempt on a branch board just built by NeuEinstellungSetzungen, when no check
  // beyond the eliminations is ticked (NurEliminationen): the search's fast path. In a search,
  // which reads no "Verbesserung" of its branches, a branch that starts from its parent's state
  // leaves Verbesserung false.
  KonvOptErgebnis KonvOptZweig();
  bool NurEliminationen() const;
  void KonvOptSchritt();
  StatusErgebnis KonvOptStatus();
  bool KonsPruefTeil();

  // Grades the start values without recording anything: runs Stufen von..bis of the ladder, each
  // from the start values as "Lösen" runs them, and returns the first that completes the board, 0
  // when one finds it contradictory, bis + 1 when none settles it. For a puzzle with a solution,
  // von = 1 and bis = 5 give the Stufe that "Lösen" finds. The checks are left as they were.
  // A listener hears the checks' findings of every attempt (nobody does otherwise).
  int Einstufen(int von, int bis, Fundweg* weg = nullptr);
  // The cell the search of the last "Lösen" guessed first; row 0 when its ladder settled the board.
  Ort ErsteRatestelle() const { return ersteRatestelle_; }

  // Guessing. Each returns the level it set (RNeu); Fehler and Ende as named.
  void RatenNeu();
  int RatenErster(int ZMin, int SpMin, bool& Fehler);
  int RatenNaechsterNachErfolg(int ZMin, int SpMin, bool& Fehler);
  int RatenNaechsterNachErledigung(bool& Ende);
  void NeuEinstellungSetzungen(int R);
  // The current depth: the highest active level, 0 when none.
  int Tiefe() const {
    // The active levels are 1..R without gaps. The guessing notes R as it opens and closes
    // levels; the note holds when level R is active and the next one is not, else the levels
    // were set from outside and are counted.
    if ((tiefe_ == 0 || Raten[tiefe_].Raten) && (tiefe_ == 81 || !Raten[tiefe_ + 1].Raten)) return tiefe_;
    return TiefeGezaehlt();
  }

  // Variants.
  void LoesWegschreiben(LoesListe::LoesZeiger LoesAkt, bool Loesung, const std::string& Txt);
  // Appends a record after the one written last (or as the first) and fills it from the board.
  void Anhaengen(bool Loesung, const std::string& Txt);
  // Puts the current variant on the board; false when there is none.
  bool VarianteAufBrett();

  LoesListe Loesungen;
  RateStand Raten;
  Feld9x9<bool> RatenVergeben{};
  Feld9x9<int> SetzungenVorl{};
  Feld9x9<Maske> OptionenVorl{};
  Feld9x9<int> SetzungenStartL{};
  int AnzSetzungen = 0;
  long AnzLoes = 0;
  // Branches evaluated by the last search, and whether it was stopped.
  long AnzZweige = 0;
  bool Abgebrochen = false;
  // Counting mode (Loesauftrag::NurZaehlen): further guess solutions raise AnzLoes but are not kept.
  bool NurZaehlen = false;
  // The most variants the list may hold (Loesauftrag::MaxVarianten).
  std::size_t MaxVarianten = StandardMaxVarianten();
  // Whether the last search stopped at MaxVarianten.
  bool SpeicherGrenzeErreicht = false;
  // The grade of the last solve: the Stufe of the ladder that settled it (1..5), 6 when guessing
  // was needed, 0 when the puzzle proved contradictory.
  int Stufe = 0;
  // When set, every attempt of "Lösen" runs this in place of KonvOpt and KonvOptZweig, so that
  // a test can hold the whole solve against a plain rendering of the attempt.
  std::function<KonvOptErgebnis()> Versuchsersatz;

 private:
  // The ladder of Stufen after the user-setting attempt; true when a Stufe settled the board,
  // otherwise the first guess level is open. stufe1, when given, is the result of Stufe 1's
  // attempt, which has left the board as it is.
  bool Leiter(const KonvOptErgebnis* stufe1, Fundweg* hoerer);
  // Whether the board holds fewer than nine candidates in some cell that the start values leave
  // empty: what an attempt from all candidates counts as an improvement.
  bool WenigerAlsNeun() const;
  // Records an attempt with its label and result text; true when it completed or contradicted.
  bool VersuchAufzeichnen(const KonvOptErgebnis& e, const char* label);
  void Suche(bool KMaxAnzLoes, long IEnde);
  // One attempt of "Lösen"; schnell when the board was just built for a branch and the fast
  // attempt applies to the ticked checks.
  KonvOptErgebnis Versuch(bool schnell);
  // The cycles of KonvOpt on per-digit cell sets, from the board it has just reset, when nobody
  // listens: they leave st, verbess and kons as the cycles on the board would, and the board
  // written. false, with nothing done, where they do not apply (a repeated start digit); a board
  // left with verbess set and kons 0 needs one more cycle on the board.
  bool KonvOptMengen(StatusErgebnis& st, bool& verbess, int& kons);
  StatusErgebnis Status(bool& kleiner, int& kons);
  void SetzeStufe(int stufe);
  // The checks the attempts run from now on, told to the observer.
  void Waehle(const Pruefauswahl& auswahl);

  Brett& b_;
  Pruefverfahren& v_;
  // The checks the attempts run.
  Pruefauswahl auswahl_{};
  // Who hears what a solve shows while it runs; outside Loese, nobody.
  Loesbeobachter still_;
  Loesbeobachter* beob_ = &still_;
  // The text of the last attempt the ladder recorded.
  std::string leitertext_;
  // The base board of the fast branch attempt.
  ZweigBasis basis_;
  // During a search the branch boards and the fast attempts' results are kept in their own form
  // and written to the board only where it is read: a recorded variant, a progress call, another
  // kind of attempt, the end of the search. Outside a search every call writes at once.
  bool aufschieben_ = false;
  // The board still lacks NeuEinstellungSetzungen(ausstehendeEbene_) (none: -1); its guesses are
  // those of Raten, or, once a fast attempt has started from it, those of the base states.
  int ausstehendeEbene_ = -1;
  bool ebeneAusStand_ = false;
  // The board still lacks the candidates and digits, and the counts and sums, of zweig_.
  bool optAusstehend_ = false;
  bool zaehlenAusstehend_ = false;
  ZweigErgebnis zweig_;
  // In a search, the levels 1..gueltigeStaende_ of basis_ still hold the current guesses.
  int gueltigeStaende_ = 0;
  // The depth as the guessing last left it (see Tiefe).
  int tiefe_ = 0;
  int TiefeGezaehlt() const;
  // NeuEinstellungSetzungen(R) after the cells of levels ab..R changed (and maybe the digits of
  // levels below).
  void NeuEinstellungAb(int R, int ab);
  // In a search, the cells of levels 1..rotGueltig_ are coloured as guesses on the board.
  int rotGueltig_ = 0;
  // Writes the branch board of NeuEinstellungSetzungen(ausstehendeEbene_).
  void EbeneNachtragen();
  // Writes to the board whatever a search has kept back.
  void BrettNachtragen();
  // The cells that sweeps of fast attempts filled since the board was last written: their last
  // colour is aqua, unless a guess level has coloured them red since (FaerbeRot).
  Zellmenge aquaAusstehend_;
  void FaerbeRot(int z, int s);
  // The candidates of a cell as the board would show them.
  Maske OptionenVon(int z, int s);
  // The fast attempt on the branch of level tiefe from the state its parent's sweeps left, with
  // the guess of digit n at cell i (0..80).
  KonvOptErgebnis AusEltern(int tiefe, int i, int n);
  // Notes that the board is the branch board of level tiefe.
  void BrettVonEbene(int tiefe);
  // The state of level tiefe (at most basis_.AnzStand), built from its guess where it is not yet.
  const ZweigStand& Gebaut(int tiefe);
  // The sweeps of the fast attempt from zweig_.Stand, and the result's end; offen, if given,
  // takes the state when they leave the board open. genau: the state is that of a branch board,
  // and a contradiction leaves what the plain attempt leaves.
  template <bool genau>
  KonvOptErgebnis ZweigFuellen(ZweigHuelle* offen);
  // A fast attempt that started from the state its parent level's sweeps left finds the same
  // result as one from the branch board, and, unless contradictory, the same state. The sweeps
  // that find a contradiction place other digits on the way, so such a result is computed again
  // from the branch board when the board is written: the state of level nachrechnenEbene_ - 1
  // with the guess of digit nachrechnenZiffer_ at cell nachrechnenZelle_ (none: level -1).
  int nachrechnenEbene_ = -1;
  int nachrechnenZelle_ = 0, nachrechnenZiffer_ = 0;
  void Nachrechnen();
  // The guess cell proposed on the board recorded last.
  StatusErgebnis letzterStatus_;
  Ort ersteRatestelle_{};
};
