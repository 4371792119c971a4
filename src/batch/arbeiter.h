#pragma once
// One core object that solves puzzle after puzzle as the window would, and the text of each result.

#include <string>
#include <utility>
#include <vector>

#include "gitterlupe.h"
#include "hinweise/loesungsweg.h"
#include "oberflaeche/stille_oberflaeche.h"
#include "optionen.h"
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
  // Keeps the messages of the core, so that refused digits can be reported.
  class StapelOberflaeche : public StilleOberflaeche {
   public:
    std::vector<std::string> Meldungen;
    void Meldung(const std::string& text) override { Meldungen.push_back(text); }
  };

  // Tells the solve nothing but who hears its ladder.
  struct Beobachter : Loesbeobachter {
    Fundweg* Hoerer = nullptr;
    Fundweg* Leiterhoerer() override { return Hoerer; }
  };

  // Loads the givens; returns how many the input check refused.
  int Lade(const Einzeilig::Ziffern& ziffern, const std::string& ort, std::string& meldungen);
  // The start values as loaded, without the refused givens.
  Einzeilig::Ziffern Start() const;
  // --schnell: the number of solutions up to the limit, and the first solution or "-".
  std::pair<long, std::string> SchnellZaehlen();

  const Einstellungen& e_;
  StapelOberflaeche o_;
  Gitterlupe g_{o_};
  // Records the path of --weg during each solve; kept, with its memory, from puzzle to puzzle.
  // Without --json only its counts are printed, so only they are kept.
  Wegaufnahme aufnahme_{g_.B, !e_.Json};
  Loesauftrag auftrag_;
  // The same, stopping at the first solution: with --schnell, for its order among several.
  Loesauftrag ersteAuftrag_;
  Beobachter beobachter_;
};
