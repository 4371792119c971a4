#pragma once
// Solves puzzles on several threads, one core object each, and hands the results back in input
// order as soon as the next one in order is done: the thread that completes the run hands it on.
// The threads start as puzzles come, up to the number asked for.

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "arbeiter.h"
#include "ausgabe.h"

struct Auftrag {
  std::string Raetsel;
  Einzeilig::Ziffern Ziffern{};
  std::string Ort;
};

class Verteiler {
 public:
  // ausgeben receives each run of results that are next in order, on whichever thread, one call
  // at a time; when it returns false (the output failed) nothing more is handed on.
  using Ausgeben = std::function<bool(std::vector<Ergebnis>&)>;
  Verteiler(const Einstellungen& e, Fortschritt& fortschritt, Ausgeben ausgeben);
  ~Verteiler();
  Verteiler(const Verteiler&) = delete;
  Verteiler& operator=(const Verteiler&) = delete;

  // A puzzle to solve; false once the output has failed.
  bool Loese(Auftrag a);
  // A result that needs no solving (a line that is no puzzle), in its place among the others.
  bool Fertig(Ergebnis r);
  // Waits for every result and hands it on; false when the output failed.
  bool Ende();

 private:
  void Arbeite();
  // Hands on the results that are next in order, with m_ held; false once the output failed.
  bool LiefereBereite();
  // Waits while more than `hoechstens` results are still owed; false once the output failed.
  bool Warte(long hoechstens);

  const Einstellungen& e_;
  Fortschritt& fortschritt_;
  Ausgeben ausgeben_;
  const long maxUnterwegs_;
  std::mutex m_;
  std::condition_variable arbeit_, erledigt_;
  std::deque<std::pair<long, Auftrag>> offen_;
  std::map<long, Ergebnis> fertig_;
  long naechsteNummer_ = 0, naechsteAusgabe_ = 0, geloest_ = 0;
  // While the reading waits: the number of results owed that lets it go on; -1 otherwise.
  long bisHoechstens_ = -1;
  bool eingabeZuEnde_ = false, abbruch_ = false;
  std::vector<std::thread> threads_;
};
