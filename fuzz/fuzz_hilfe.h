#pragma once
// What several fuzz targets share: the input as a file that a dialog hands over, a window system
// that answers from the input, and the check that a board loaded from anything is still a board.

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/brett.h"
#include "oberflaeche/stille_oberflaeche.h"

namespace fuzz {

// A folder of this process's own, made at the first call and used by every input after it.
inline const std::filesystem::path& Ordner() {
  static const std::filesystem::path ordner = [] {
    std::string vorlage = (std::filesystem::temp_directory_path() / "gitterlupe-fuzz-XXXXXX").string();
    if (!::mkdtemp(vorlage.data())) std::abort();
    return std::filesystem::path(vorlage);
  }();
  return ordner;
}

// The input as the file of that name in the folder.
inline std::string AlsDatei(std::string_view inhalt, const std::string& name = "eingabe.txt") {
  const std::string pfad = (Ordner() / name).string();
  std::ofstream(pfad, std::ios::binary | std::ios::trunc)
      .write(inhalt.data(), std::streamsize(inhalt.size()));
  return pfad;
}

// Opens the file it is given, answers a question for a number as told, and keeps the notices.
class DateiOberflaeche : public StilleOberflaeche {
 public:
  std::optional<std::string> Datei;
  std::optional<int> Zahl;
  std::vector<std::string> Hinweise;

  std::optional<std::string> DateiZumOeffnen() override { return Datei; }
  std::optional<int> ZahlErfragen(const std::string&, const std::string&, int, int, int) override {
    return Zahl;
  }
  void HinweisDialog(const std::string&, const std::string& text, const std::string&) override {
    Hinweise.push_back(text);
  }
};

// Digits 0..9 only, and never two equal digits in a row, column or box: what the input check
// guarantees for every way of loading a puzzle.
inline bool Gesund(const Brett& b) {
  for (int i = 0; i < 9; ++i) {
    int zeile = 0, spalte = 0, box = 0;
    for (int j = 0; j < 9; ++j) {
      const int vz = b.Setzungen[i + 1][j + 1], vs = b.Setzungen[j + 1][i + 1];
      const int vq = b.Setzungen[3 * (i / 3) + j / 3 + 1][3 * (i % 3) + j % 3 + 1];
      for (auto [v, maske] : {std::pair{vz, &zeile}, std::pair{vs, &spalte}, std::pair{vq, &box}}) {
        if (v < 0 || v > 9) return false;
        if (v == 0) continue;
        if (*maske & (1 << v)) return false;
        *maske |= 1 << v;
      }
    }
  }
  return true;
}

}  // namespace fuzz
