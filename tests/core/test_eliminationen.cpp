// The solver's one-sweep elimination must strike exactly what the three checks strike in order.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "fenster/pruefungen.h"

TEST(Eliminationen, GleichDenDreiPruefungenNacheinander) {
  std::ifstream datei(TESTDATA_DIR "/raetsel.txt");
  ASSERT_TRUE(datei);
  std::string zeile;
  int verglichen = 0;
  while (std::getline(datei, zeile)) {
    if (zeile.size() < 81 || zeile[0] == '#') continue;
    Brett b = BrettAusText(zeile);
    // Stale candidates in some cells, as a running solve leaves them.
    for (int z = 1; z <= 9; ++z) b.Opt[z][(z * 7) % 9 + 1] &= Maske(~Bit(z));
    Brett einzeln = b;
    Grundpruefungen::Zeilenpruefung(einzeln);
    Grundpruefungen::Spaltenpruefung(einzeln);
    Grundpruefungen::Quadrantenpruefung(einzeln);
    Grundpruefungen::Eliminationen(b);
    ASSERT_EQ(b.Opt, einzeln.Opt) << zeile;
    ++verglichen;
  }
  EXPECT_GT(verglichen, 100);
}
