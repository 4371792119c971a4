// The chains on whole ways: every further step on the way of a puzzle keeps its solution, over
// the collections (the big ones sampled with a stride, so that the run stays short), and the
// sets the peer solves with chains alone are solved without guessing.

#include <string>

#include "verfahren/ketten.h"
#include "verfahren_hilfe.h"

namespace {

struct Sammelfall {
  const char* Datei;
  std::size_t Schritt;  // every how many-th puzzle
};

class VerfahrenKettenWeg : public ::testing::TestWithParam<Sammelfall> {};

TEST_P(VerfahrenKettenWeg, JederSchrittHaeltDieLoesung) {
  const std::vector<std::string> raetsel = Sammlung(std::string(TESTDATA_DIR) + "/" + GetParam().Datei);
  ASSERT_FALSE(raetsel.empty());
  for (std::size_t i = 0; i < raetsel.size(); i += GetParam().Schritt) {
    if (EinzigeLoesung(raetsel[i]).empty()) continue;
    GeheWeg(raetsel[i]);
    if (HasFailure()) FAIL() << "on " << raetsel[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Sammlungen, VerfahrenKettenWeg,
                         ::testing::Values(Sammelfall{"raetsel.txt", 1}, Sammelfall{"loes_schwer.txt", 1},
                                           Sammelfall{"loes_qqwing_expert.txt", 2},
                                           Sammelfall{"peers/hodoku_qq_expert.tsv", 2},
                                           Sammelfall{"peers/hodoku_gen600.tsv", 3},
                                           Sammelfall{"peers/hodoku_c17_2000.tsv", 10},
                                           Sammelfall{"../../bench/daten/top1465.txt", 15}));

// The peer needs no guessing on any puzzle of c17_2000 with the chains alone; nor may we.
TEST(VerfahrenKettenAbdeckung, SiebzehnerOhneRaten) {
  const std::string datei = std::string(TESTDATA_DIR) + "/peers/hodoku_c17_2000.tsv";
  const std::vector<std::string> raetsel = Sammlung(datei);
  const std::vector<std::string> raten = PeerSpalte(datei, "guess_f14+chains");
  ASSERT_EQ(raetsel.size(), raten.size());
  for (std::size_t i = 0; i < raetsel.size(); i += 7)
    if (raten[i] == "0") {
      EXPECT_TRUE(GeheWeg(raetsel[i]).Geloest) << raetsel[i];
    }
}

}  // namespace
