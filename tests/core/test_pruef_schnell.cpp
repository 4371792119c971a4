// Without a listener the checks take shortcuts that a solve and the generator live on; with a
// listener that hears every finding they run their plain loops, which tell each finding in turn.
// Both must leave the same candidates and counts on every board a solve can meet.

#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "checks/pruefungen.h"
#include "test_loeshilfe.h"

namespace {
class AllesHoeren : public Fundweg {
 public:
  void Gefunden(const Fundangaben&) override {}
};

// Fills every empty cell that has one candidate left, as the status evaluation of an attempt does.
void SetzeEinzige(Brett& b) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const Maske m = b.Opt[z][s] & kAlleOptionen;
      if (b.Setzungen[z][s] == 0 && AnzahlOptionen(m) == 1) b.Setzungen[z][s] = std::countr_zero(unsigned(m));
    }
}
}  // namespace

// Each puzzle of the corpora, with a few stale candidates as a running solve leaves them, goes
// through rounds of every check 4..14 in turn, filling the cells left with one candidate after
// each round; the boards are compared after every check.
TEST(PruefungenOhneHoerer, StreichenWieMitHoerer) {
  int verglichen = 0;
  for (const char* datei : {"raetsel.txt", "loes_qqwing_expert.txt", "loes_schwer.txt", "loes_mehrdeutig.txt"})
    for (const std::string& raetsel : LiesRaetsel(datei)) {
      Brett schnell = BrettAusText(raetsel);
      for (int z = 1; z <= 9; ++z) schnell.Opt[z][(z * 7) % 9 + 1] &= Maske(~Bit(z));
      Brett gemeldet = schnell;
      Pruefverfahren ohne(schnell), mit(gemeldet);
      AllesHoeren weg;
      mit.Hoerer(&weg);
      for (int runde = 0; runde < 4; ++runde) {
        Grundpruefungen::Eliminationen(schnell);
        Grundpruefungen::Eliminationen(gemeldet);
        for (int nr = 4; nr <= 14; ++nr) {
          ohne.Pruefung(nr);
          mit.Pruefung(nr);
          ASSERT_EQ(schnell.Opt, gemeldet.Opt) << raetsel << " Runde " << runde << " Prüfung " << nr;
          ASSERT_EQ(schnell.ZeilenAnz, gemeldet.ZeilenAnz) << raetsel;
          ASSERT_EQ(schnell.SpaltenAnz, gemeldet.SpaltenAnz) << raetsel;
          ASSERT_EQ(schnell.QuadrantenAnz, gemeldet.QuadrantenAnz) << raetsel;
          ++verglichen;
        }
        SetzeEinzige(schnell);
        SetzeEinzige(gemeldet);
      }
    }
  EXPECT_GT(verglichen, 10000);
}
