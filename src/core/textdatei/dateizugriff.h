#pragma once
// The window's way to its files: reading and saving through Textdatei, remembering how each file
// looked on disk when this window last read or wrote it. A save that would replace a file which
// has changed since (another window or program wrote it) asks first, "Nein" being the default of
// every question.

#include <sys/types.h>

#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "textdatei/textdatei.h"

class Oberflaeche;

class Dateizugriff {
 public:
  explicit Dateizugriff(Oberflaeche& o) : o_(o) {}

  // Textdatei::Lesen, remembering the file.
  std::optional<std::vector<std::string>> Lesen(const std::string& pfad, int* fehlernummer = nullptr);
  // Textdatei::Schreiben and Textdatei::Ersetzen, asking first where the file has changed on disk
  // since; Verzichtet when the user says no.
  Textdatei::Ergebnis Schreiben(const std::string& pfad, const std::vector<std::string>& zeilen);
  Textdatei::Ergebnis Ersetzen(const std::string& pfad, std::string_view inhalt);

 private:
  // What tells a file's content apart without reading it: a save by rename makes a new inode, a
  // write in place a new modification time, and mostly a new size.
  struct Stand {
    dev_t geraet;
    ino_t inode;
    off_t groesse;
    timespec geaendert;
    bool operator==(const Stand& b) const;
  };
  static std::optional<Stand> StandJetzt(const std::string& pfad);
  // The file a path names, with symbolic links followed, so that two names of one file are one.
  static std::string Schluessel(const std::string& pfad);

  template <typename Speichern>
  Textdatei::Ergebnis Gefragt(const std::string& pfad, Speichern speichern);

  Oberflaeche& o_;
  std::map<std::string, Stand> staende_;
};
