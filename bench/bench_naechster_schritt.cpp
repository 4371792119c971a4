// "Nächster Schritt" on every board a player meets in the corpus: each puzzle of
// tests/data/raetsel.txt is walked step by step with the hint itself, and the first press (the
// one that checks the board against the solution and tries the checks in order) is timed once on
// every board of the way, the last one included, where only guessing goes on. Each board's press
// counts by the fastest of five runs, which keeps other work on the machine out of the figure;
// the counters give the slowest board's press and the mean.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "board/optionen.h"
#include "checks/startwerte.h"
#include "gitterlupe.h"
#include "oberflaeche/stille_oberflaeche.h"
#include "textdatei/einzeilig.h"

namespace {
std::vector<std::string> Korpus() {
  std::ifstream ein(TESTDATA_DIR "/raetsel.txt");
  std::vector<std::string> r;
  for (std::string zeile; std::getline(ein, zeile);)
    if (!zeile.empty() && zeile[0] != '#') r.push_back(zeile.substr(0, 81));
  return r;
}

// The puzzle as start values, loaded as "Öffnen" loads it, entry mode ended.
void Lade(Gitterlupe& g, const std::string& raetsel) {
  Ladebeobachter still;
  BrettNeu(g.Spielbrett);
  StartwerteEintragen(g.Spielbrett, g.Pruefer.V, *Einzeilig::LiesZeile(raetsel), kNurEliminationen, still);
  g.Merker.EingabeStartwerte = false;
}

// Every board on the hint's way through each puzzle, until it is solved or only guessing helps.
std::vector<Brett> Wege() {
  StilleOberflaeche o;
  Gitterlupe g(o);
  std::vector<Brett> bretter;
  for (const std::string& r : Korpus()) {
    Lade(g, r);
    for (int schritt = 0; schritt < 200; ++schritt) {
      bretter.push_back(g.Spielbrett);
      if (!NaechsterSchritt::Suche(g.Spielbrett)) break;
      for (int k = 0; k < 3; ++k) g.Hinweis.NaechsterSchrittClick();
    }
  }
  return bretter;
}

void ErsterDruck(benchmark::State& state) {
  static const std::vector<Brett> bretter = Wege();
  StilleOberflaeche o;
  Gitterlupe g(o);
  double langsamster = 0, summe = 0;
  for (auto _ : state) {
    for (const Brett& b : bretter) {
      double ms = 1e9;
      for (int lauf = 0; lauf < 5; ++lauf) {
        g.Spielbrett = b;
        NaechsterSchritt erster(g.Spielbrett, g.Notizbuch, g.Flaeche, g.Raster, g.Aktualisierer, g.Zeichner,
                                g.Eingabe,
                                g.Historie);  // a fresh hint: every run a first press
        const auto start = std::chrono::steady_clock::now();
        erster.NaechsterSchrittClick();
        ms = std::min(
            ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
      langsamster = std::max(langsamster, ms);
      summe += ms;
    }
  }
  state.counters["Bretter"] = double(bretter.size());
  state.counters["langsamster_ms"] = langsamster;
  state.counters["mittel_ms"] = summe / double(bretter.size() * state.iterations());
}
BENCHMARK(ErsterDruck)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
