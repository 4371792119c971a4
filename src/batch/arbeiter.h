#pragma once
// One board and solver that load and solve puzzle after puzzle as the window would, and the text of
// each result.

#include <string>
#include <utility>
#include <vector>

#include "board/brett.h"
#include "checks/pruefverfahren.h"
#include "hinweise/loesungsweg.h"
#include "optionen.h"
#include "solver/loeser.h"
#include "textdatei/einzeilig.h"

// What one input line gives: the text for standard output, the messages for standard error, and
// whether the exit status must tell about it.
struct Ergebnis {
  std::string Ausgabe;
  std::string Meldungen;
  bool Fehlerhaft = false;
};

class Arbeiter {
 public:
  explicit Arbeiter(const Einstellungen& e);
  Arbeiter(const Arbeiter&) = delete;
  Arbeiter& operator=(const Arbeiter&) = delete;

  // Loads one puzzle as "Öffnen" does and solves it as "Lösen" does; ort names it in messages.
  Ergebnis Loese(const std::string& raetsel, const Einzeilig::Ziffern& ziffern, const std::string& ort);

 private:
  // Tells the solve nothing but who hears its ladder.
  struct Beobachter : Loesbeobachter {
    Fundweg* Hoerer = nullptr;
    Fundweg* Leiterhoerer() override { return Hoerer; }
  };

  // Loads the givens as "Öffnen" does, with the fish of --pruefungen after each; returns how many
  // the input check refused.
  int Lade(const Einzeilig::Ziffern& ziffern, const std::string& ort, std::string& meldungen);
  // The start values as loaded, without the refused givens.
  Einzeilig::Ziffern Start() const;
  // --schnell: the number of solutions up to the limit, and the first solution or "-".
  std::pair<long, std::string> SchnellZaehlen();

  const Einstellungen& e_;
  Brett b_;
  Pruefverfahren v_{b_};
  Loeser l_{b_, v_};
  // Records the path of --weg during each solve; kept, with its memory, from puzzle to puzzle.
  // Without --json only its counts are printed, so only they are kept.
  Wegaufnahme aufnahme_{b_, !e_.Json};
  Loesauftrag auftrag_;
  // The same, stopping at the first solution: with --schnell, for its order among several.
  Loesauftrag ersteAuftrag_;
  Beobachter beobachter_;
};
