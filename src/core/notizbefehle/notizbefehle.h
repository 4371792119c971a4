#pragma once
// The commands of the player's notes: the mode, filling and clearing the marks, colours, the check
// of the marks, and the marks on the clipboard. Each change of marks or colours is one undo step;
// switching the mode or an option is none, it changes what is shown, not what was noted.

#include <string>
#include <string_view>

#include "board/brett.h"
#include "notizen/notizen.h"

class Auffrischung;
class Loesungsblick;
class Oberflaeche;
class Raetseltausch;
class Verlauf;

class NotizBefehle {
 public:
  NotizBefehle(Brett& b, Notizen& n, Oberflaeche& o, Auffrischung& r, Verlauf& v, Loesungsblick& l,
               Raetseltausch& rt)
      : b_(b), n_(n), o_(o), r_(r), v_(v), l_(l), rt_(rt) {}

  void ModusUmschalten();
  void ZifferStreichtUmschalten() { n_.ZifferStreicht = !n_.ZifferStreicht; }
  void FehlerSofortUmschalten();

  // Every empty cell's marks from its computed candidates, as a start.
  void Fuellen();
  void Leeren();
  // "Notizen prüfen": frames the cells whose marks lack the solution's digit (red) and those with a
  // mark their unit already holds (blue), names them, then redraws.
  void Pruefen();
  // Before a hint in the notes mode: false, after saying which, when marks are wrong, so that the
  // player hears of those first.
  bool VorDemHinweis();

  // Colour k (0 clears) of the active cell, or of mark ziffer of cell (z, s).
  void FaerbeZelle(int k);
  void FaerbeMarke(int z, int s, int ziffer, int k);

  // In the notes mode the pencil-mark grid, else the puzzle line.
  std::string Kopieren() const;
  // In the notes mode a pencil-mark grid: onto the board when its digits agree with the board's,
  // or as a new puzzle with its marks when the board is empty; a grid that fits neither, or text
  // that is no grid, gets a notice and nothing changes. A plain puzzle line is pasted as always.
  void Einfuegen(std::string_view text);

 private:
  // Frames what f found, for the notice that follows.
  void Rahmen(const struct Notizbefund& f);

  Brett& b_;
  Notizen& n_;
  Oberflaeche& o_;
  Auffrischung& r_;
  Verlauf& v_;
  Loesungsblick& l_;
  Raetseltausch& rt_;
};
