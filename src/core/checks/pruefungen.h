#pragma once
// The fourteen checks, the check runs, the presets and the consequence report.

#include <string>

#include "board/brett.h"

class Gitterlupe;
struct Element;

// The six basic checks need nothing but the board, so they live apart from the window logic.
namespace Grundpruefungen {
void Zeilenpruefung(Brett& b);
void Spaltenpruefung(Brett& b);
void Quadrantenpruefung(Brett& b);
// The three eliminations in one sweep: the same result as running them in list order, since
// they only clear flags and depend on the digits alone.
void Eliminationen(Brett& b);
void ZeilenAnzAuswertung(Brett& b);
void SpaltenAnzAuswertung(Brett& b);
void QuadrantenAnzAuswertung(Brett& b);
}  // namespace Grundpruefungen

// The nine-character text of a digit set: digit i at position i, '*' where it is missing.
std::string ZeigeBZFeld(Maske m);

class Pruefungen {
 public:
  // Check box of each check by its number in the list; index 0 is unused.
  static constexpr const char* KastenName[15] = {
      nullptr,        "Zeilenpr",        "Spaltenpr",    "Quadrantenpr", "ZeilenAnzPr",
      "SpaltenAnzPr", "QuadrantenAnzPr", "EinsiedlerCB", "SiZeilenId",   "SiSpaltenId",
      "SiTMZ",        "SiTMSp",          "SiTMQu",       "ZFischCB",     "SpFischCB"};

  explicit Pruefungen(Gitterlupe& g);
  // Enters the commands behind this subsystem's buttons into the core's command table.
  void Registriere();

  // Runs check nr (1..14) once; other numbers do nothing.
  void Pruefung(int nr);
  // One pass of the ticked checks in list order, on the candidates as they are. Each box is read
  // when its turn comes.
  void Pruefdurchlauf();

  void Zeilenpruefung();
  void Spaltenpruefung();
  void Quadrantenpruefung();
  void ZeilenAnzAuswertung();
  void SpaltenAnzAuswertung();
  void QuadrantenAnzAuswertung();
  void EinsiedlerAusw();
  void SichereZeilenIdentifikation();
  void SichereSpaltenIdentifikation();
  void SichereTeilmengenZeilen();
  void SichereTeilmengenSpalten();
  void SichereTeilmengenQuadranten();
  void ZeilenFischeAusw();
  void SpaltenFischeAusw();

  // "Eimfache Prüfung": one pass from freshly reset candidates.
  void pruefeClick();
  // "Vollständige Prüfung": passes until the candidate count stops falling.
  void PRFortsetzungClick();
  // "Alle eindeutig bestimmten Werte einsetzen".
  void WEinsetzenBtClick();
  // The presets of the five levels.
  void SchwGr1BtnClick();
  void SchwGr2BtnClick();
  void SchwGr3BtnClick();
  void SchwGr4BtnClick();
  void AllePRClick();
  // The report on the candidate count.
  void KonsequenzBtnClick();

 private:
  // A finding is explained only with "Verbesserungen anzeigen" ticked and no solve running.
  bool Erklaeren() const;
  template <bool Spalten>
  void SichereLinienIdentifikation();
  // Enumerates the subsets of one unit's empty cells, given as (row, column) lists.
  void SichereTeilmengenBerechnung(const int* ZFrei, const int* SFrei, int NFrei, int Art, int Nr);
  template <bool Spalten>
  void FischeAusw();
  void Voreinstellung(int schluesselNr, int bisNr);

  Gitterlupe& g_;
  Element* kasten_[15] = {};
  Element* verbAnz_ = nullptr;
};
