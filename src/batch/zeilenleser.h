#pragma once
// Reads an input line by line straight from its file descriptor, so that a read error (a
// directory, a failing disk) is told apart from the end of the input, and so that no line, however
// long, is ever held whole: a collection may be a pipe from anywhere, even /dev/zero. Lines end as
// in every text file the program reads: at CR LF, LF or CR.

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "textdatei/textdatei.h"

class Zeilenleser {
 public:
  // Longer lines cannot be puzzles (81 cells and a few blanks); they are skipped, not stored.
  static constexpr std::size_t kMaxZeile = 1024;

  enum class Art { Zeile, ZuLang, Ende, Fehler };

  // Reads like ::read into the buffer given: the count of bytes, 0 at the end, -1 with errno set.
  using Lesen = std::function<ssize_t(char*, std::size_t)>;

  explicit Zeilenleser(int fd);
  explicit Zeilenleser(Lesen lesen) : lesen_(std::move(lesen)) {}

  // The next line without its line end. A UTF-8 byte-order mark at the start of the input is
  // skipped and does not count towards kMaxZeile. On Fehler, Fehlernummer() tells why.
  Art Naechste(std::string& zeile);
  int Fehlernummer() const { return fehlernummer_; }

 private:
  bool Fuellen();

  Lesen lesen_;
  Textdatei::Zeilentrenner trenner_;
  std::array<char, 1 << 16> puffer_{};
  std::size_t pos_ = 0, ende_ = 0;
  bool erste_ = true, eingabeZuEnde_ = false;
  int fehlernummer_ = 0;
};
