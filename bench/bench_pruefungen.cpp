// One check pass with all fourteen checks ticked, on mid-game boards: expert puzzles that the
// checks up to hermits have taken as far as they can, so that the advanced checks have work.
// The core runs with the silent interface and "Verbesserungen anzeigen" unticked, as in a solve.

#include <benchmark/benchmark.h>

#include "gitterlupe.h"
#include "oberflaeche/stille_oberflaeche.h"

namespace {
const char* const kBretter[] = {
    "..3..41...8.......2.6891...5184......6..1.5..4..586..1...9.28.....1.8..58.9.3.21.",
    "7.93.4...3...9...76...7...3....3...6.6...9.3.9.31567..13.94.67..768134.9.94...3.1",
    ".38.1.72..12.7.....7492.....26.....4.47..256.89514637245...12..28.......76125.9..",
    ".59.1342.3.2...1...1...235.4.....862267834915.8.2..734...3..28...6.2.5..52.1..64.",
};

// The board, all fourteen boxes ticked, the candidates of one pass from the digits.
void Vorbereiten(Gitterlupe& g, int brett) {
  g.Spielbrett.Setzungen = BrettAusText(kBretter[brett]).Setzungen;
  for (int nr = 1; nr <= 14; ++nr) g.Elemente[KastenDerPruefung(nr)].Checked = true;
  g.Elemente[Bedienelement::VerbAnzCB].Checked = false;
  g.Pruefer.pruefeClick();
}

void Pruefdurchlauf(benchmark::State& state) {
  StilleOberflaeche o;
  Gitterlupe g(o);
  Vorbereiten(g, int(state.range(0)));
  // Every iteration starts from the same candidates, so it does the same work.
  const auto opt = g.Spielbrett.Opt;
  for (auto _ : state) {
    g.Spielbrett.Opt = opt;
    g.Pruefer.Pruefdurchlauf();
    benchmark::DoNotOptimize(g.Spielbrett.Opt);
  }
  int frei = 0;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) frei += g.Spielbrett.Setzungen[z][s] == 0;
  state.counters["leere_Felder"] = frei;
}
BENCHMARK(Pruefdurchlauf)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// Where the time of a pass goes: each check alone on the first board.
void Einzelpruefung(benchmark::State& state) {
  StilleOberflaeche o;
  Gitterlupe g(o);
  Vorbereiten(g, 0);
  const int nr = int(state.range(0));
  const auto opt = g.Spielbrett.Opt;
  for (auto _ : state) {
    g.Spielbrett.Opt = opt;
    g.Pruefer.Pruefung(nr);
    benchmark::DoNotOptimize(g.Spielbrett.Opt);
  }
}
BENCHMARK(Einzelpruefung)->DenseRange(1, 14)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
#ifdef NDEBUG
  benchmark::AddCustomContext("NDEBUG", "yes");
#else
  benchmark::AddCustomContext("NDEBUG", "no");
#endif
  benchmark::AddCustomContext("compiler", __VERSION__);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
