// The way past the fourteen checks: each puzzle of a set is taken along the steps of the hint's
// checks, and where they stand still the further techniques go on, until it is solved or only
// guessing helps. The benchmark times the whole way per puzzle; the counters give its CPU time
// per puzzle, the slowest single search of the further techniques, how many puzzles still need guessing, and
// how many steps each technique took (T31 for number 31).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "hinweise/naechster_schritt.h"
#include "hinweise/weiterweg.h"
#include "textdatei/einzeilig.h"
#include "verfahren/verfahren.h"

namespace {

std::vector<std::string> Satz(const std::string& datei) {
  std::ifstream ein(datei);
  std::vector<std::string> r;
  for (std::string zeile; std::getline(ein, zeile);)
    if (zeile.size() >= 81 && Einzeilig::LiesZeile(std::string_view(zeile).substr(0, 81)))
      r.push_back(zeile.substr(0, 81));
  return r;
}

struct Bilanz {
  std::vector<int> Schritte = std::vector<int>(64);
  int Raten = 0;
  double LangsamsterAufruf = 0;
};

// One puzzle's way; the slowest further search is measured on the way.
void Weg(const std::string& raetsel, Bilanz& bilanz) {
  Brett b = BrettAusText(raetsel);
  b.ZaehleOptionen();
  for (;;) {
    while (const auto f = NaechsterSchritt::Suche(b)) SchrittAnwenden(b, *f);
    if (Ausgefuellt(b)) return;
    // CPU time, so that other work on the machine stays out of the figure.
    const std::clock_t anfang = std::clock();
    const auto f = SucheWeiter(b, {});
    const double ms = 1000.0 * double(std::clock() - anfang) / CLOCKS_PER_SEC;
    bilanz.LangsamsterAufruf = std::max(bilanz.LangsamsterAufruf, ms);
    if (!f) {
      ++bilanz.Raten;
      return;
    }
    ++bilanz.Schritte[std::size_t(f->Verfahren)];
    SchrittAnwenden(b, *f);
  }
}

void Wege(benchmark::State& state, const std::string& datei) {
  const std::vector<std::string> raetsel = Satz(datei);
  Bilanz bilanz;
  double cpu = 0;
  for (auto _ : state) {
    bilanz = {};
    const std::clock_t anfang = std::clock();
    for (const std::string& r : raetsel) Weg(r, bilanz);
    cpu += double(std::clock() - anfang) / CLOCKS_PER_SEC;
  }
  state.counters["cpu_ms_je_Raetsel"] = 1000 * cpu / double(state.iterations() * raetsel.size());
  state.counters["langsamster_ms"] = bilanz.LangsamsterAufruf;
  state.counters["Raten"] = bilanz.Raten;
  for (int nr = kErstesWeiteres; nr < 64; ++nr)
    if (bilanz.Schritte[std::size_t(nr)] != 0)
      state.counters["T" + std::to_string(nr)] = bilanz.Schritte[std::size_t(nr)];
}

}  // namespace

BENCHMARK_CAPTURE(Wege, qq_expert, std::string(TESTDATA_DIR "/peers/hodoku_qq_expert.tsv"))
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(Wege, c17_2000, std::string(TESTDATA_DIR "/peers/hodoku_c17_2000.tsv"))
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(Wege, top1465, std::string(TESTDATA_DIR "/../../bench/daten/top1465.txt"))
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1);

BENCHMARK_MAIN();
