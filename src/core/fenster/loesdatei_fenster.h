#pragma once
// "Lösungen speichern" and "Lösungen einlesen": the list of solution variants to a text file and
// back, with the window's questions and the progress label while it reads.

class Auffrischung;
class Bedienung;
class Dateizugriff;
class Loeser;
class Loesfenster;
class Oberflaeche;

class LoesDatei {
 public:
  // Reads into and writes from the variant list of l, and shows what it read through w.
  LoesDatei(Bedienung& e, Oberflaeche& o, Auffrischung& r, Dateizugriff& dz, Loeser& l, Loesfenster& w)
      : e_(e), o_(o), r_(r), dz_(dz), l_(l), w_(w) {}

  void LoesSpBtnClick();
  void LoesEinlBtnClick();

 private:
  Bedienung& e_;
  Oberflaeche& o_;
  Auffrischung& r_;
  Dateizugriff& dz_;
  Loeser& l_;
  Loesfenster& w_;
};
