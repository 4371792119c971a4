#pragma once
// The intermediate-state store beside the grid and its text file.

#include <list>
#include <string>
#include <vector>

#include "board/brett.h"
#include "fenster/bedienung.h"
#include "fenster/schalter.h"
#include "store/sudstat.h"

class Auffrischung;
class Dateizugriff;
class Oberflaeche;

class ZwSpeicher {
 public:
  ZwSpeicher(Brett& b, Schalter& f, Bedienung& e, Oberflaeche& o, Auffrischung& r, Dateizugriff& dz)
      : b_(b), f_(f), e_(e), o_(o), r_(r), dz_(dz) {}

  // Stores the current board as a new intermediate state and shows it in the memo ("-->").
  void DatenSpClick();
  // Appends an entry built from the memo and the board; it becomes the shown entry.
  void DatenArchiv();
  // Puts the shown entry back onto the board ("<--").
  void DatenReClick();
  void RSpClick();
  void VSpClick();
  void ZW1AnzBtnClick();
  void ZWLBtnClick();
  // Deletes the shown entry ("X").
  void DatenLoeClick();
  int AnzZW() const { return int(liste_.size()); }
  void AnzZWAnz();
  void StartdatenNeu();
  void StartdatenMouseDown();
  // Empties the list and shows the empty memo and label (window creation).
  void Leeren();

  // The file: write every entry ("Sp"), read entries back ("Einl").
  void DatenZWSpClick();
  void DatenZWEinlClick();

  const std::list<TZwWert>& Eintraege() const { return liste_; }
  // The shown entry; nothing exactly when the store is empty.
  const TZwWert* Gezeigt() const { return rueck_ == liste_.end() ? nullptr : &*rueck_; }

 private:
  // Appends a finished entry under the next number and makes it the shown entry.
  void Anhaengen(TZwWert w);
  int NaechsteNummer() const;
  void Zeige(std::list<TZwWert>::iterator it);

  Brett& b_;
  Schalter& f_;
  Bedienung& e_;
  Oberflaeche& o_;
  Auffrischung& r_;
  Dateizugriff& dz_;
  // std::list is the doubly linked chain: first and last entry are its ends, and an iterator to
  // the shown entry stays valid while others are appended or deleted.
  std::list<TZwWert> liste_;
  std::list<TZwWert>::iterator rueck_ = liste_.end();
};
