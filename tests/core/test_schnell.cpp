// The fast count: against the recorded solve and a plain search, how it reaches a single
// solution, its limit, and the solution it gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "solver/schnell.h"
#include "test_loeshilfe.h"

namespace {

// Puzzles with one, several and no solution: the corpus files, each unique puzzle also with three
// givens taken away, and givens that repeat a digit.
std::vector<std::string> Mischkorpus() {
  std::vector<std::string> alle = LiesRaetsel("loes_mehrdeutig.txt");
  const std::vector<std::string> eindeutig = LiesRaetsel("raetsel.txt");
  for (std::size_t i = 0; i < eindeutig.size(); i += 7) {
    alle.push_back(eindeutig[i]);
    std::string weniger = eindeutig[i];
    int weg = 0;
    for (std::size_t k = i % 11; k < 81 && weg < 3; k += 13)
      if (weniger[k] != '.' && weniger[k] != '0') weniger[k] = '.', ++weg;
    alle.push_back(weniger);
  }
  alle.push_back("11" + std::string(79, '.'));
  alle.push_back("1" + std::string(8, '.') + "1" + std::string(71, '.'));
  // No given repeats, yet 1 has no place left in the first box.
  alle.push_back(
      "...1....."
      "........."
      "........."
      ".1......."
      "..1......" +
      std::string(36, '.'));
  return alle;
}

// The count, and how it reached a single solution: by filling in cells with one candidate it is
// what Stufe 1 completes, with the only places in units as well what Stufe 2 completes, and a
// puzzle where it had to try candidates is beyond Stufe 1.
TEST(Schnell, ZaehltBisZweiWieDerLoeserUndDieReferenz) {
  std::map<Schnell::Einzelne, int> arten;
  for (const std::string& p : Mischkorpus()) {
    SCOPED_TRACE(p);
    Schnell::Einzelne wie{};
    const int n = Schnell::Loesungen(ZiffernVon(p), 2, nullptr, &wie);
    const BisZwei loes = LoeseBisZwei(p);
    // Loading refuses a repeated given, so the solver never sees one; the fast count, which takes
    // digits as they come, answers with the reference.
    if (loes.Abgelehnt == 0) {
      EXPECT_EQ(n, loes.AnzLoes);
    }
    EXPECT_EQ(n, Referenz(p).Zaehle(2));
    ++arten[wie];
    switch (wie) {
      case Schnell::Einzelne::Felder:
        EXPECT_EQ(loes.Stufe, 1);
        break;
      case Schnell::Einzelne::MitEinheiten:
        EXPECT_EQ(loes.Stufe, 2);
        break;
      case Schnell::Einzelne::Nein:
        if (n == 1) {
          EXPECT_GE(loes.Stufe, 2);
        }
        break;
    }
  }
  // The corpus holds puzzles of each kind.
  EXPECT_EQ(arten.size(), 3u);
}

// Which fill-in completes a puzzle: the only places count in every kind of unit, boxes as well.
TEST(Schnell, EinzelneJeArtDerEinheit) {
  const struct {
    const char* raetsel;
    Schnell::Einzelne wie;
  } faelle[] = {
      {"..6.4.......8.5....9...2.1...........1....954..9.....8.7.5.1.92..5.8..6..82.6...1",
       Schnell::Einzelne::Felder},
      // Rows and columns alone leave it open; the only places in boxes complete it.
      {"..1..4..6..927..1.6...9..578........7.....9...2..5.8.......8....4...2...162.4....",
       Schnell::Einzelne::MitEinheiten},
      {"........7.3...5.6.7...1...8..58.....4....6..98.739.1......73..5.......1....5..3.6",
       Schnell::Einzelne::Nein},
  };
  for (const auto& f : faelle) {
    Schnell::Einzelne wie{};
    EXPECT_EQ(Schnell::Loesungen(ZiffernVon(f.raetsel), 2, nullptr, &wie), 1) << f.raetsel;
    EXPECT_EQ(wie, f.wie) << f.raetsel;
  }
}

TEST(Schnell, ZaehltNieUeberDieGrenzeUndFindetAlleBisDahin) {
  // Two givens leave a great many solutions; each limit is reached exactly.
  const Einzeilig::Ziffern fast_leer = ZiffernVon("12" + std::string(79, '.'));
  for (const int grenze : {1, 2, 5, 40}) EXPECT_EQ(Schnell::Loesungen(fast_leer, grenze), grenze);
  // Three givens less than a unique puzzle: all its solutions, as the reference finds them.
  const std::string p = LiesRaetsel("loes_mehrdeutig.txt").front();
  EXPECT_EQ(Schnell::Loesungen(ZiffernVon(p), 1000), Referenz(p).Zaehle(1000));
}

TEST(Schnell, GibtDieEineLoesungUndZaehltAlle) {
  for (const std::string& p : LiesRaetsel("loes_schwer.txt")) {
    SCOPED_TRACE(p);
    std::vector<std::string> alle;
    Einzeilig::Ziffern erste{};
    const long n = Schnell::Loesungen(ZiffernVon(p), Schnell::kOhneGrenze, &erste);
    EXPECT_EQ(n, Referenz(p).Zaehle(1000, &alle));
    if (n == 1) {
      EXPECT_EQ(Einzeilig::Schreibe(erste), alle.front());
    }
  }
  // Several solutions, or none: the first is one of them.
  for (const std::string& p : LiesRaetsel("loes_mehrdeutig.txt")) {
    std::vector<std::string> alle;
    Einzeilig::Ziffern erste{};
    const long n = Schnell::Loesungen(ZiffernVon(p), Schnell::kOhneGrenze, &erste);
    EXPECT_EQ(n, Referenz(p).Zaehle(1000, &alle)) << p;
    if (n > 0) {
      EXPECT_NE(std::find(alle.begin(), alle.end(), Einzeilig::Schreibe(erste)), alle.end()) << p;
    }
  }
}

}  // namespace
