// The automatic solver on hard puzzles, as "Lösen" runs it with all solutions wanted and the
// default check selection: the whole solve, one conventional attempt on a branch board, and the
// cost of one recorded variant in time and memory. Board, checks and solver only, as the batch
// tool holds them.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "board/optionen.h"
#include "checks/startwerte.h"
#include "solver/loeser.h"
#include "textdatei/einzeilig.h"

namespace {
// Expert puzzles from qqwing and two of the well-known hardest ones for solvers that guess.
const char* const kRaetsel[] = {
    "........7.3...5.6.7...1...8..58.....4....6..98.739.1......73..5.......1....5..3.6",
    ".....7...5........1.8...39..5...4.2...9.2..84.8.1.......47.....9...8..7...7.39.41",
    "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
    "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9",
};

// A puzzle loaded as start values, with the solver that solves it.
struct Loesstand {
  Brett B;
  Pruefverfahren V{B};
  Loeser L{B, V};
  explicit Loesstand(const char* text) {
    Ladebeobachter still;
    BrettNeu(B);
    StartwerteEintragen(B, V, *Einzeilig::LiesZeile(text), kNurEliminationen, still);
  }
};

void LoesenAlle(benchmark::State& state) {
  const char* text = kRaetsel[state.range(0)];
  long zweige = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<Loesstand>(text);
    state.ResumeTiming();
    Loesauftrag alle;
    alle.AlleLoesungen = true;
    Loesbeobachter still;
    zweige = g->L.Loese(alle, still).AnzZweige;
    state.PauseTiming();
    g.reset();
    state.ResumeTiming();
  }
  state.counters["Zweige"] = double(zweige);
  // Time per evaluated branch, the ladder included.
  state.counters["je_Zweig"] = benchmark::Counter(
      double(zweige), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(LoesenAlle)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// One branch: the base board plus one guessed digit, evaluated by one conventional attempt, in
// the general form (0) and in the search's fast form for the default checks (1). Called outside
// a search, both write the whole board, which a search does only where the board is read.
void KonvOptZweig(benchmark::State& state) {
  Loesstand g(kRaetsel[0]);
  g.L.SetzungenStartL = g.B.Setzungen;
  bool fehler = false;
  g.L.RatenErster(1, 1, fehler);
  const bool schnell = state.range(0) == 1;
  for (auto _ : state) {
    g.L.NeuEinstellungSetzungen(1);
    benchmark::DoNotOptimize(schnell ? g.L.KonvOptZweig() : g.L.KonvOpt());
  }
}
BENCHMARK(KonvOptZweig)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Appending variants: time per record, and the heap it takes (list node, record and text).
void VarianteAnhaengen(benchmark::State& state) {
  Loesstand g(kRaetsel[0]);
  const long n = 10000;
  double bytes = 0;
  for (auto _ : state) {
    const auto vorher = mallinfo2().uordblks;
    for (long i = 0; i < n; ++i) g.L.Anhaengen(true, "Lösung mit Raten");
    bytes = double(mallinfo2().uordblks - vorher) / double(n);
    state.PauseTiming();
    g.L.Loesungen.DisposeLoesAlle();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["Bytes_je_Variante"] = bytes;
  state.counters["sizeof_TLoes"] = double(sizeof(TLoes));
}
BENCHMARK(VarianteAnhaengen)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
