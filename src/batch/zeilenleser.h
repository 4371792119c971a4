#pragma once
// Reads an input line by line straight from its file descriptor, so that a read error (a
// directory, a failing disk) is told apart from the end of the input, and so that no line, however
// long, is ever held whole: a collection may be a pipe from anywhere, even /dev/zero.

#include <array>
#include <cstddef>
#include <string>

class Zeilenleser {
 public:
  // Longer lines cannot be puzzles (81 cells and a few blanks); they are skipped, not stored.
  static constexpr std::size_t kMaxZeile = 1024;

  enum class Art { Zeile, ZuLang, Ende, Fehler };

  explicit Zeilenleser(int fd) : fd_(fd) {}

  // The next line without its line end. A UTF-8 byte-order mark at the start of the input is
  // skipped. On Fehler, Fehlernummer() tells why.
  Art Naechste(std::string& zeile);
  int Fehlernummer() const { return fehlernummer_; }

 private:
  bool Fuellen();

  int fd_;
  std::array<char, 1 << 16> puffer_{};
  std::size_t pos_ = 0, ende_ = 0;
  bool erste_ = true, eingabeZuEnde_ = false;
  int fehlernummer_ = 0;
};
