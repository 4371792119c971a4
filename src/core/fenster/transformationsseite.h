#pragma once
// The buttons and edits of the page "Transformatinen" over the grid's transformations; the
// player's marks and colours move with the digits.

#include <string>

#include "files/transformationen.h"

class Auffrischung;
class Bedienung;
class Oberflaeche;
struct Brett;
struct Notizinhalt;

class Transformationen {
 public:
  Transformationen(Brett& b, Notizinhalt& n, Bedienung& e, Oberflaeche& o, Auffrischung& r)
      : b_(b), n_(n), e_(e), o_(o), r_(r) {}

  void SpiegelnHDBtnClick();
  void SpiegelnNDBtnClick();
  void VertauscheBtnClick();
  bool ZyklusEdKeyPress(std::string& key);
  void ZyklusEdKeyUp();
  bool ZifPermutEdKeyPress(std::string& key);
  void ZifPermutBtnClick();

 private:
  Brett& b_;
  Notizinhalt& n_;
  Bedienung& e_;
  Oberflaeche& o_;
  Auffrischung& r_;
};
