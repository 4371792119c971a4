// --schnell against the default run on every corpus: the same number of solutions and the same
// first solution, also where a puzzle has several, whose order only the recorded search knows.

#include <filesystem>

#include "test_batch_hilfe.h"

namespace {
using namespace batch_test;

// Columns 1, 3, 5 and 8 of each line: what the two runs share.
std::vector<std::string> Geteilt(const std::string& aus) {
  std::vector<std::string> z;
  for (const std::string& zeile : Zeilen(aus)) {
    const std::vector<std::string> f = Felder(zeile);
    z.push_back(f.size() == 8 ? f[0] + '\t' + f[2] + '\t' + f[4] + '\t' + f[7] : "kaputt: " + zeile);
  }
  return z;
}

TEST(BatchSchnell, ZaehltUndLoestWieDerStandardlauf) {
  std::string alle;
  const fs::path daten(TESTDATA_DIR);
  for (const fs::path& ordner : {daten, daten / ".." / ".." / "bench" / "daten"})
    for (const auto& e : fs::directory_iterator(ordner))
      if (e.path().extension() == ".txt" && e.path().filename() != "erklaerungen.txt") alle += Lies(e.path());
  // A given refused by the input check (a second 7 in the first row) stays out of both counts.
  alle += "7.......7.3...5.6.7...1...8..58.....4....6..98.739.1......73..5.......1....5..3.6\n";
  for (const char* grenze : {"1", "3", "'*'"}) {
    SCOPED_TRACE(grenze);
    const std::string loesungen = std::string(" --loesungen ") + grenze;
    const Lauf standard = Starte("--jobs 2" + loesungen, alle);
    const Lauf schnell = Starte("--jobs 2 --schnell" + loesungen, alle);
    EXPECT_EQ(schnell.status, standard.status);
    EXPECT_GT(Zeilen(schnell.aus).size(), 4000u);
    EXPECT_EQ(Geteilt(schnell.aus), Geteilt(standard.aus));
    // No ladder and no recorded branches: nothing for columns 2, 4 and 7.
    for (const std::string& zeile : Zeilen(schnell.aus)) {
      const std::vector<std::string> f = Felder(zeile);
      ASSERT_EQ(f.size(), 8u) << zeile;
      EXPECT_EQ(f[1] + f[3] + f[6], "---") << zeile;
    }
  }
}

}  // namespace
