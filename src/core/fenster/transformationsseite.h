#pragma once
// The buttons and edits of the page "Transformatinen" over the grid's transformations.

#include <string>

#include "files/transformationen.h"

class Auffrischung;
class Bedienung;
class Oberflaeche;
struct Brett;

class Transformationen {
 public:
  Transformationen(Brett& b, Bedienung& e, Oberflaeche& o, Auffrischung& r) : b_(b), e_(e), o_(o), r_(r) {}

  void SpiegelnHDBtnClick();
  void SpiegelnNDBtnClick();
  void VertauscheBtnClick();
  bool ZyklusEdKeyPress(std::string& key);
  void ZyklusEdKeyUp();
  bool ZifPermutEdKeyPress(std::string& key);
  void ZifPermutBtnClick();

 private:
  Brett& b_;
  Bedienung& e_;
  Oberflaeche& o_;
  Auffrischung& r_;
};
