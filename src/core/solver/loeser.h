#pragma once
// The automatic solver: conventional attempts, the ladder of Stufen, guessing and the variant list.

#include <array>
#include <string>

#include "board/brett.h"
#include "solver/varianten.h"

class Gitterlupe;
struct Element;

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

class Loeser {
 public:
  explicit Loeser(Gitterlupe& g) : g_(g) {}
  Loeser(const Loeser&) = delete;
  Loeser& operator=(const Loeser&) = delete;

  // Enters the commands behind this subsystem's buttons into the core's command table.
  void Registriere();

  // "Lösen".
  void LoesungBerClick();
  void PruefListeAnlegen();
  void PruefListeAuslesen();

  // The conventional attempt and its parts, on the board of the core.
  KonvOptErgebnis KonvOpt();
  void KonvOptSchritt();
  StatusErgebnis KonvOptStatus();
  bool KonsPruefTeil();

  // Grades the start values without recording anything: runs Stufen von..bis of the ladder, each
  // from the start values as "Lösen" runs them, and returns the first that completes the board, 0
  // when one finds it contradictory, bis + 1 when none settles it. For a puzzle with a solution,
  // von = 1 and bis = 5 give the Stufe that "Lösen" finds. The check boxes are left as they were.
  int Einstufen(int von, int bis);

  // Guessing. Each returns the level it set (RNeu); Fehler and Ende as named.
  void RatenNeu();
  int RatenErster(int ZMin, int SpMin, bool& Fehler);
  int RatenNaechsterNachErfolg(int ZMin, int SpMin, bool& Fehler);
  int RatenNaechsterNachErledigung(bool& Ende);
  void NeuEinstellungSetzungen(int R);
  // The current depth: the highest active level, 0 when none.
  int Tiefe() const;

  // Variants.
  void LoesWegschreiben(LoesListe::LoesZeiger LoesAkt, bool Loesung, const std::string& Txt);
  // Appends a record after the one written last (or as the first) and fills it from the board.
  void Anhaengen(bool Loesung, const std::string& Txt);
  void LoesZeichnen();
  void ErsterClick();
  void StartLoesClick();
  void VorigeLoesClick();
  void NaechsteLoesClick();
  void LetzterClick();
  void PrAufGlClick();
  void LoesUeberprBtnClick();
  void LoesKommBerAnzBtnClick();
  void LoesKommBerClick();
  void LoesKommBerPanelWegBtnClick();
  void LoesBtnClick();

  LoesListe Loesungen;
  RateStand Raten;
  Feld9x9<bool> RatenVergeben{};
  std::array<bool, 15> PruefListe{};  // 1..14
  Feld9x9<int> SetzungenVorl{};
  Feld9x9<Maske> OptionenVorl{};
  Feld9x9<int> SetzungenStartL{};
  int AnzSetzungen = 0;
  long AnzLoes = 0;
  // Branches evaluated by the last search, and whether the user stopped it.
  long AnzZweige = 0;
  bool Abgebrochen = false;
  // The grade of the last solve: the Stufe of the ladder that settled it (1..5), 6 when guessing
  // was needed, 0 when the puzzle proved contradictory.
  int Stufe = 0;

 private:
  // The ladder of Stufen after the user-setting attempt; true when a Stufe settled the board,
  // otherwise the first guess level is open.
  bool Leiter();
  // Records an attempt with its label and result text; true when it completed or contradicted.
  bool VersuchAufzeichnen(const KonvOptErgebnis& e, const char* label);
  void Suche(bool KMaxAnzLoes, long IEnde);
  StatusErgebnis Status(bool& kleiner, int& kons);
  void SetzeStufe(int stufe);
  void Hinweis(const std::string& text);
  // Shows the chosen variant after a navigation click.
  void Zeige(LoesListe::LoesZeiger p);
  bool LeerHinweis();
  Element& El(const char* name);

  Gitterlupe& g_;
  // Controls read or written in the inner loop, looked up once.
  Element* verbAnz_ = nullptr;
  Element* freieOpt_ = nullptr;
  Element* fortschritt_ = nullptr;
  std::array<Element*, 15> kasten_{};
  // The guess cell proposed on the board recorded last.
  StatusErgebnis letzterStatus_;
};
