// Without a listener the checks take shortcuts that a solve and the generator live on; with a
// listener that hears every finding they run their plain loops, which tell each finding in turn;
// a listener of the effective findings only (the solving path) is told those alone. All must leave
// the same candidates and counts on every board a solve can meet, and the last two agree on what
// struck.

#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "fenster/pruefungen.h"
#include "hinweise/loesungsweg.h"
#include "test_loeshilfe.h"

namespace {
// Keeps, as lines of text, the findings told after the strike that changed a candidate.
class Sammeln : public Fundweg {
 public:
  explicit Sammeln(bool nurWirksame) : nurWirksame_(nurWirksame) {}
  bool NurWirksame() const override { return nurWirksame_; }
  void Gefunden(const Fundangaben&) override {}
  void Angewendet(const Fund& f) override {
    Feld9x9<Maske> leer{};
    if (f.Gestrichen == leer && f.Zurueck == leer) return;
    std::string zurueck;
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) zurueck += std::to_string(f.Zurueck[z][s]) + ",";
    Funde.push_back(Wegzeile(0, f, "") + " / " + zurueck);
  }
  std::vector<std::string> Funde;

 private:
  bool nurWirksame_;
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
  for (const char* datei :
       {"raetsel.txt", "loes_qqwing_expert.txt", "loes_schwer.txt", "loes_mehrdeutig.txt"})
    for (const std::string& raetsel : LiesRaetsel(datei)) {
      Brett schnell = BrettAusText(raetsel);
      for (int z = 1; z <= 9; ++z) schnell.Opt[z][(z * 7) % 9 + 1] &= Maske(~Bit(z));
      Brett gemeldet = schnell, wirksam = schnell;
      Pruefverfahren ohne(schnell), mit(gemeldet), nurWirksam(wirksam);
      Sammeln alle(false), wirksame(true);
      mit.Hoerer(&alle);
      nurWirksam.Hoerer(&wirksame);
      for (int runde = 0; runde < 4; ++runde) {
        for (Brett* b : {&schnell, &gemeldet, &wirksam}) Grundpruefungen::Eliminationen(*b);
        for (int nr = 4; nr <= 14; ++nr) {
          alle.Funde.clear();
          wirksame.Funde.clear();
          ohne.Pruefung(nr);
          mit.Pruefung(nr);
          nurWirksam.Pruefung(nr);
          for (const Brett* b : {&gemeldet, &wirksam}) {
            ASSERT_EQ(schnell.Opt, b->Opt) << raetsel << " Runde " << runde << " Prüfung " << nr;
            ASSERT_EQ(schnell.ZeilenAnz, b->ZeilenAnz) << raetsel;
            ASSERT_EQ(schnell.SpaltenAnz, b->SpaltenAnz) << raetsel;
            ASSERT_EQ(schnell.QuadrantenAnz, b->QuadrantenAnz) << raetsel;
          }
          ASSERT_EQ(alle.Funde, wirksame.Funde) << raetsel << " Runde " << runde << " Prüfung " << nr;
          ++verglichen;
        }
        for (Brett* b : {&schnell, &gemeldet, &wirksam}) SetzeEinzige(*b);
      }
    }
  EXPECT_GT(verglichen, 10000);
}
