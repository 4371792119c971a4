// Cross-check of the solver against an independent backtracking solver: with "*" the search
// must find exactly the solutions there are, each complete, valid and keeping the givens.

#include <gtest/gtest.h>

#include <set>

#include "test_loeshilfe.h"

namespace {
void Vergleiche(const std::string& datei, std::size_t mindestens) {
  const auto raetsel = LiesRaetsel(datei);
  ASSERT_GE(raetsel.size(), mindestens) << datei;
  for (const std::string& r : raetsel) {
    SCOPED_TRACE(r);
    std::vector<std::string> erwartet;
    const long anz = Referenz(r).Zaehle(1000, &erwartet);
    ASSERT_LT(anz, 1000);
    LoesProgramm p;
    Lade(p.G, r);
    p.G.Elemente[Bedienelement::MaxAnzLoesEd].Text = "*";
    p.G.Befehl(Bedienelement::LoesungBer);
    EXPECT_EQ(p.G.Loeswerk.AnzLoes, anz);
    const auto gefunden = Loesungen(p.G.Loeswerk);
    const std::set<std::string> verschieden(gefunden.begin(), gefunden.end());
    EXPECT_EQ(verschieden, std::set<std::string>(erwartet.begin(), erwartet.end()));
    for (const auto& l : verschieden) EXPECT_TRUE(GueltigeLoesung(l, r)) << l;
  }
}
}  // namespace

TEST(LoesKreuzprobe, EindeutigeExpertenraetsel) {
  Vergleiche("loes_qqwing_expert.txt", 200);
}

TEST(LoesKreuzprobe, MehrdeutigeUndUnloesbare) {
  Vergleiche("loes_mehrdeutig.txt", 15);
}
