// One key press from the digit to the redrawn grid picture: the entry, its check pass with all
// fourteen checks, the recount and the full redraw onto a QImage.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include "fenster/pruefungen.h"
#include "gitterlupe.h"
#include "oberflaeche/stille_oberflaeche.h"
#include "qtleinwand.h"

namespace {
class BildOberflaeche : public StilleOberflaeche {
 public:
  Leinwand& Gitterbild() override { return bild_; }

 private:
  QtLeinwand bild_{465, 465};
};

// A mid-game position; the key places the 4 of its solution into (1,3).
constexpr const char* kRaetsel =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

void BM_Tastendruck(benchmark::State& state) {
  BildOberflaeche o;
  Gitterlupe g(o);
  g.FormActivate();
  for (int nr = 1; nr <= 14; ++nr) g.Elemente[KastenDerPruefung(nr)].Checked = true;
  g.Elemente[Bedienelement::VerbAnzCB].Checked = false;
  for (int i = 0; i < 81; ++i)
    if (kRaetsel[i] != '0') {
      g.SetzeAktiv(i / 9 + 1, i % 9 + 1, true);
      g.FormKeyPress(std::string(1, kRaetsel[i]), "");
    }
  const Brett vorher = g.Spielbrett;
  for (auto _ : state) {
    g.SetzeAktiv(1, 3, true);
    g.FormKeyPress("4", "");
    state.PauseTiming();
    g.Spielbrett = vorher;
    state.ResumeTiming();
  }
  if (g.Spielbrett.Setzungen[1][1] != 5) state.SkipWithError("Aufbau des Bretts fehlgeschlagen");
}
BENCHMARK(BM_Tastendruck)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
