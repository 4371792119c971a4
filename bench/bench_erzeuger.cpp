// The generator: puzzles per second for each Stufe (6: with guessing), with and without the
// symmetric removal, and the uniqueness count it runs for every given it tries to remove. Seeds
// run on from a fixed start, so every run makes the same puzzles.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "generator/erzeuger.h"
#include "solver/schnell.h"

namespace {

void Erzeugen(benchmark::State& state) {
  Erzeuger erzeuger;
  ErzeugerAuftrag auftrag;
  auftrag.Stufe = int(state.range(0));
  auftrag.Symmetrisch = state.range(1) != 0;
  auftrag.Saat = 1;
  long gitter = 0, fehlt = 0;
  for (auto _ : state) {
    const ErzeugerErgebnis e = erzeuger.Erzeuge(auftrag);
    gitter += e.Gitter;
    fehlt += !e.Gefunden;
    ++auftrag.Saat;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["Gitter_je_Raetsel"] = double(gitter) / double(state.iterations());
  state.counters["nicht_gefunden"] = double(fehlt);
}
BENCHMARK(Erzeugen)
    ->ArgNames({"Stufe", "symmetrisch"})
    ->ArgsProduct({{1, 2, 3, 4, 5, 6}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

// Counting to two on puzzles of the size the removal ends with.
void ZaehleBisZwei(benchmark::State& state) {
  Erzeuger erzeuger;
  ErzeugerAuftrag auftrag;
  auftrag.Stufe = 4;
  const Einzeilig::Ziffern raetsel = erzeuger.Erzeuge(auftrag).Raetsel;
  int n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(n = Schnell::Loesungen(raetsel, 2));
  state.counters["Loesungen"] = n;
}
BENCHMARK(ZaehleBisZwei)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
