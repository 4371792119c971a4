#pragma once
// Standard output written whole lines at a time and at once, so that a stopped run leaves every
// finished line and no partial one; and the progress line on a terminal.

#include <chrono>
#include <string>
#include <string_view>

// Writes to a file descriptor without buffering of its own; the first failed write is kept.
class Ausgabe {
 public:
  explicit Ausgabe(int fd) : fd_(fd) {}
  bool Schreibe(std::string_view text);
  int Fehlernummer() const { return fehlernummer_; }

 private:
  int fd_;
  int fehlernummer_ = 0;
};

// "1234 von 5000 Rätseln, 812/s, noch 0:05" on standard error, redrawn at most four times a
// second, and only when standard error is a terminal.
class Fortschritt {
 public:
  explicit Fortschritt(bool an) : an_(an) {}
  bool An() const { return an_; }
  void Gesamt(long n) { gesamt_ = n; }
  // fertig puzzles are done; redraws when the last drawing is old enough.
  void Melde(long fertig);
  // Removes the line, before a message is written or at the end.
  void Loesche();

 private:
  using Uhr = std::chrono::steady_clock;
  bool an_;
  long gesamt_ = -1;
  bool sichtbar_ = false;
  Uhr::time_point start_ = Uhr::now(), zuletzt_{};
};

// A message of the tool on standard error, after the progress line has been removed.
void Melde(Fortschritt& f, const std::string& text);
