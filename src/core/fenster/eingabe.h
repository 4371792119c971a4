#pragma once
// Digit entry and deletion on the grid, the keys that reach it, the reset to a new puzzle and the
// start values. An entry runs the ticked checks, may snapshot into the store and records one undo
// step, so it sits above the checks, the store and the history.

#include <string>
#include <string_view>

#include "board/brett.h"
#include "checks/zifferneingabe.h"
#include "display/anzeige.h"
#include "display/geometrie.h"
#include "fenster/bedienung.h"
#include "fenster/schalter.h"
#include "notizen/notizen.h"
#include "textdatei/einzeilig.h"

class Loeser;
class Oberflaeche;
class Pruefungen;
class Verlauf;
class ZwSpeicher;

class Gittereingabe final : public Zifferneingabe {
 public:
  Gittereingabe(Brett& b, Notizen& n, Schalter& f, Bedienung& e, Oberflaeche& o, const Geometrie& g,
                Anzeige& a, Pruefungen& p, ZwSpeicher& zw, Verlauf& v, Loeser& l)
      : b_(b), n_(n), f_(f), e_(e), o_(o), g_(g), a_(a), p_(p), zw_(zw), v_(v), l_(l) {}
  Gittereingabe(const Gittereingabe&) = delete;
  Gittereingabe& operator=(const Gittereingabe&) = delete;

  // In the notes mode a click (umschalten) into the cell that is already active toggles the mark
  // whose place it hit; a click into another cell only makes that one active. The context menu's
  // click leaves the marks alone.
  void SImageMouseDown(int x, int y, bool umschalten = true);
  void SImageDblClick();
  void AktZelleLClick();
  // A typed character; fokus names the focused control. True when the grid took the key,
  // false when it belongs to the focused control. In the notes mode a digit toggles that mark of
  // the active cell, except while start values are entered.
  bool FormKeyPress(const std::string& key, const std::string& fokus);
  // An arrow or deletion key, taking the path of its letter key through FormKeyPress; with no
  // active cell an arrow makes the top left cell active instead. False when the key is none of
  // these or belongs to the focused control.
  bool Sondertaste(std::string_view tasten, const std::string& fokus);
  void ZifferEingabe(const std::string& ch, Farbe ClZ) override;
  // What follows an accepted entry on the board: the pass of the ticked checks, the redraw of the
  // empty cells, and in start-value entry the copy to the start values.
  void PruefungNachEingabe();
  void EingabeLoeschen();
  void LoeschFeld(int z, int s);

  // The reset to a new puzzle and the start values.
  void SudokuNeu();
  // The grid waits for start values: digits in the window's text colour, errors shown, entries
  // taken as start values.
  void StartwerteErwarten();
  void NeuBtClick();
  void SetzungenAlsStartwBtnClick();
  void ZurueckStartwBtnClick();
  // Takes a puzzle as the new start values, the way every way of loading one ends: a new board,
  // the memo showing the given lines meanwhile, each digit a black start value through the input
  // check, the comment line, a snapshot, and the end of start-value entry.
  void StartwerteLaden(const Einzeilig::Ziffern& ziffern, const std::vector<std::string>& memo,
                       const std::string& kommentar);

 private:
  Brett& b_;
  Notizen& n_;
  Schalter& f_;
  Bedienung& e_;
  Oberflaeche& o_;
  const Geometrie& g_;
  Anzeige& a_;
  Pruefungen& p_;
  ZwSpeicher& zw_;
  Verlauf& v_;
  Loeser& l_;
};
