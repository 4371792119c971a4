#pragma once
// Boards for the tests of the techniques past the fourteen checks: a puzzle taken along the
// fourteen as far as they go, its solution, and whether a finding keeps that solution.

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "hinweise/naechster_schritt.h"
#include "hinweise/weiterweg.h"
#include "solver/schnell.h"
#include "textdatei/einzeilig.h"
#include "verfahren/verfahren.h"

// Takes b along the steps of the fourteen checks until none makes progress.
inline void BisVierzehnStehen(Brett& b) {
  while (const auto f = NaechsterSchritt::Suche(b)) SchrittAnwenden(b, *f);
}

// The unique solution of a puzzle, row by row; empty when it has none or several.
inline std::string EinzigeLoesung(std::string_view raetsel81) {
  const auto z = Einzeilig::LiesZeile(raetsel81);
  if (!z) return {};
  Einzeilig::Ziffern erste{};
  if (Schnell::Loesungen(*z, 2, &erste) != 1) return {};
  return Einzeilig::Schreibe(erste);
}

// Whether f keeps the solution: it strikes no digit of the solution from an empty cell and
// determines only the solution's digit.
inline ::testing::AssertionResult HaeltLoesung(const Fund& f, const Brett& b, const std::string& loesung) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int richtig = loesung[std::size_t((z - 1) * 9 + s - 1)] - '0';
      if (b.Setzungen[z][s] == 0 && (f.Gestrichen[z][s] & Bit(richtig)))
        return ::testing::AssertionFailure() << "technique " << f.Pruefung << " strikes the " << richtig
                                             << " of row " << z << ", column " << s;
    }
  if (f.Ziffer != 0 && loesung[std::size_t((f.Platz.Z - 1) * 9 + f.Platz.S - 1)] - '0' != f.Ziffer)
    return ::testing::AssertionFailure() << "technique " << f.Pruefung << " places a wrong " << f.Ziffer
                                         << " in row " << int(f.Platz.Z) << ", column " << int(f.Platz.S);
  return ::testing::AssertionSuccess();
}

// The puzzles of a collection, one per line in the first 81 characters of each line (so that the
// peer's tables, with their verdicts behind a tab, read as well); other lines are skipped.
inline std::vector<std::string> Sammlung(const std::string& datei) {
  std::ifstream ein(datei);
  std::vector<std::string> raetsel;
  std::string zeile;
  while (std::getline(ein, zeile))
    if (zeile.size() >= 81 && Einzeilig::LiesZeile(std::string_view(zeile).substr(0, 81)))
      raetsel.push_back(zeile.substr(0, 81));
  return raetsel;
}

// One column of a peer table (tests/data/peers), by its header name, for each puzzle line.
inline std::vector<std::string> PeerSpalte(const std::string& datei, const std::string& spalte) {
  std::ifstream ein(datei);
  std::string zeile;
  std::getline(ein, zeile);
  std::vector<std::string> kopf;
  std::stringstream k(zeile);
  for (std::string t; std::getline(k, t, '\t');) kopf.push_back(t);
  std::size_t nr = kopf.size();
  for (std::size_t i = 0; i < kopf.size(); ++i)
    if (kopf[i] == spalte || kopf[i] == "# " + spalte) nr = i;
  std::vector<std::string> werte;
  while (std::getline(ein, zeile)) {
    std::stringstream z(zeile);
    std::string t;
    for (std::size_t i = 0; std::getline(z, t, '\t'); ++i)
      if (i == nr) werte.push_back(t);
  }
  return werte;
}

// The way of a puzzle with the fourteen checks and then the further techniques, each further
// step held against the solution.
struct Wegbilanz {
  std::vector<int> Anzahl = std::vector<int>(64);  // further steps per technique number
  bool Geloest = false;
  int Weitere = 0;
};

// mitStartwerten: the board knows its givens as start values, as the program's board does.
inline Wegbilanz GeheWeg(const std::string& raetsel81, const Weiterkontext& k = {},
                         bool mitStartwerten = false) {
  Wegbilanz w;
  const std::string loesung = EinzigeLoesung(raetsel81);
  Brett b = BrettAusText(raetsel81);
  if (mitStartwerten) b.SetzungenStart = b.Setzungen;
  b.ZaehleOptionen();
  for (;;) {
    BisVierzehnStehen(b);
    if (Ausgefuellt(b)) break;
    const auto f = SucheWeiter(b, k);
    if (!f) break;
    if (!f->Fortschritt(b)) {
      ADD_FAILURE() << "technique " << f->Verfahren << " makes no progress on " << raetsel81;
      break;
    }
    if (!loesung.empty()) {
      EXPECT_TRUE(HaeltLoesung(*f, b, loesung)) << raetsel81;
    }
    ++w.Anzahl[std::size_t(f->Verfahren)];
    ++w.Weitere;
    SchrittAnwenden(b, *f);
  }
  w.Geloest = Ausgefuellt(b);
  return w;
}
