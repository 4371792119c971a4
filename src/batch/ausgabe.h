#pragma once
// Standard output written whole lines at a time and at once, so that a stopped run leaves every
// finished line and no partial one; and the progress line on a terminal.

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>

// Writes to a file descriptor without buffering of its own; the first failed write is kept.
//
// Each line goes out in one write(). A pipe takes a write of up to PIPE_BUF bytes (4096 on Linux)
// whole or not at all, so even SIGKILL cannot leave part of a result line in a pipe; a --json
// object is one line too, but may be longer than that. When a regular file runs full (no space,
// the file size limit), what was written of the failed line is cut off again. An output that
// does not block (O_NONBLOCK, set by whoever opened it) is waited on until it takes more.
class Ausgabe {
 public:
  explicit Ausgabe(int fd);
  // Writes one record (one or more whole lines); false once a write has failed.
  bool Schreibe(std::string_view text);
  // Tells on standard error that the output failed, and why.
  void FehlerMelden() const;

  // From now on SIGINT and SIGTERM end the program only between two records, with the status
  // 128 + the signal's number: a record being written is finished first, a --json object too,
  // as long as the output takes it within kFrist. A reader that has stopped reading does not keep
  // the program alive: a blocked write of a result line has put none of it in the pipe.
  // Call it before any other thread starts, so that every thread inherits the blocked signals.
  // fortschritt: a progress line on the terminal is to be removed on the way out.
  void SignaleAbfangen(bool fortschritt);
  static constexpr std::chrono::milliseconds kFrist{500};

 private:
  void SchreibeZeile(std::string_view zeile);
  [[noreturn]] void Beende(int signal) const;

  int fd_;
  bool regulaer_ = false, fortschritt_ = false;
  int fehlernummer_ = 0;
  std::timed_mutex schreiben_;
  std::atomic<int> signal_{0};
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
