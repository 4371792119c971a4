#pragma once
// The developer panel's commands, reachable only without WebVersion: a note pad kept in a file in
// the current directory, a full redraw and the record count of the intermediate-state store. The
// record count of the solution variants belongs to the solver, which owns that list.

class Auffrischung;
class Bedienung;
class Dateizugriff;
class Oberflaeche;
class ZwSpeicher;
struct Schalter;

class EntwPanelBefehle {
 public:
  EntwPanelBefehle(Schalter& f, Bedienung& e, Oberflaeche& o, Auffrischung& r, Dateizugriff& dz,
                   ZwSpeicher& zw)
      : f_(f), e_(e), o_(o), r_(r), dz_(dz), zw_(zw) {}

  // The memo file, read at the first activation and written at closing, both only without
  // WebVersion. A file that does not exist yet is no error at start-up: the memo keeps its text.
  void MemoLaden();
  void MemoSpeichern();

  void TestClick();
  void ZZBtnClick();
  void ZwWBtnClick();
  void EntwMLesBtnClick();
  void EntwMSpBtnClick();

  static constexpr const char* kMemoDatei = "EntwMemo.txt";

 private:
  // Replaces the memo's lines by the file's; a missing file is reported only when asked for.
  void Lesen(bool fehlendMelden);
  Schalter& f_;
  Bedienung& e_;
  Oberflaeche& o_;
  Auffrischung& r_;
  Dateizugriff& dz_;
  ZwSpeicher& zw_;
};
