// Each chain technique on a board where it is the first of the chains to find something: a
// puzzle taken along the fourteen checks, the exact candidates struck and the links of its chain.

#include <string>
#include <utility>
#include <vector>

#include "verfahren/ketten.h"
#include "verfahren_hilfe.h"

namespace {

std::string Text(const Knoten& k) {
  std::string t = std::to_string(k.N) + "@";
  for (int j = 0; j < k.AnzZellen; ++j)
    t += "r" + std::to_string(k.Zellen[std::size_t(j)].Z) + "c" + std::to_string(k.Zellen[std::size_t(j)].S);
  return t;
}

// "1@r9c6 3@r7c3": the struck candidates by row, column and digit; "=5@r2c3" a placed digit.
std::string Striche(const Weiterfund& f) {
  std::string t;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      for (int n = 1; n <= 9; ++n)
        if (f.Gestrichen[z][s] & Bit(n))
          t +=
              (t.empty() ? "" : " ") + std::to_string(n) + "@r" + std::to_string(z) + "c" + std::to_string(s);
  if (f.Ziffer != 0)
    t += (t.empty() ? "=" : " =") + std::to_string(f.Ziffer) + "@r" + std::to_string(f.Platz.Z) + "c" +
         std::to_string(f.Platz.S);
  return t;
}

// "1@r3c6=1@r2c5 1@r2c5-1@r2c9": each link, '=' strong and '-' weak.
std::string Glieder(const Weiterfund& f) {
  std::string t;
  for (const Verbindung& v : f.Kette)
    t += (t.empty() ? "" : " ") + Text(v.Von) + (v.Stark ? "=" : "-") + Text(v.Nach);
  return t;
}

struct Kettenfall {
  int Nr;
  const char* Raetsel;
  const char* Striche;
  const char* Glieder;
};

class VerfahrenKetten : public ::testing::TestWithParam<Kettenfall> {};

TEST_P(VerfahrenKetten, StreichtMitDerKuerzestenKette) {
  const Kettenfall& c = GetParam();
  Brett b = BrettAusText(c.Raetsel);
  b.ZaehleOptionen();
  BisVierzehnStehen(b);
  const Brett vorher = b;
  // The chains before it find nothing: the finding is named after the simplest pattern it is.
  for (int nr = 31; nr < c.Nr; ++nr) {
    Weiterfund f;
    EXPECT_FALSE(Verfahren(nr)->Suche(b, {}, f)) << "technique " << nr << ": " << Striche(f);
  }
  Weiterfund f;
  ASSERT_TRUE(Verfahren(c.Nr)->Suche(b, {}, f));
  EXPECT_EQ(Striche(f), c.Striche);
  EXPECT_EQ(Glieder(f), c.Glieder);
  EXPECT_TRUE(f.Fortschritt(b));
  EXPECT_TRUE(HaeltLoesung(f, b, EinzigeLoesung(c.Raetsel)));
  EXPECT_EQ(b.Opt, vorher.Opt);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, VerfahrenKetten,
    ::testing::Values(
        Kettenfall{31, "904030000068904200230650800600000304089000065000000070000260007000000092040000000",
                   "1@r9c6", "1@r3c6=1@r2c5 1@r2c5-1@r2c9 1@r2c9=1@r9c9"},
        // A continuous loop: each of its weak links strikes what sees both its ends.
        Kettenfall{31, "070410030400008790080000010003009000000540000000030500040000000010080002000920804",
                   "6@r7c5 6@r7c6", "6@r1c6=6@r2c5 6@r2c5-6@r4c5 6@r4c5=6@r6c6 6@r6c6-6@r1c6"},
        Kettenfall{32, "004007200280009030000200010000000000000000940000804300067900000920018700400003060",
                   "5@r6c3", "5@r6c1=1@r6c1 1@r6c1-1@r7c1 1@r7c1=8@r7c1 8@r7c1-8@r9c3 8@r9c3=5@r9c3"},
        Kettenfall{33, "060170000000248005400000001147020068090000002050060070000756000615080000080000000",
                   "3@r7c3 3@r9c3", "3@r6c3=2@r6c3 2@r6c3-2@r6c1 2@r6c1=2@r7c1 2@r7c1-2@r7c2 2@r7c2=3@r7c2"},
        Kettenfall{34, "059000000000000580700010040060000104002000000005400600017094005000002000980076010",
                   "3@r6c9",
                   "3@r6c5r6c6=3@r5c5 3@r5c5-6@r5c5 6@r5c5=6@r2c5 6@r2c5-6@r2c1 6@r2c1=3@r2c1 "
                   "3@r2c1-3@r2c5r2c6 3@r2c5r2c6=3@r1c6 3@r1c6-3@r1c8 3@r1c8=3@r5c8r6c8"},
        Kettenfall{35, "7.8...3.....2.1...5.........4.....263...8.......1...9..9.6....4....7.5...........",
                   "7@r5c6", "9@r4c4r4c5r4c6-9@r5c4"},
        Kettenfall{36, "2...4.5...1.....3............6...8.2.7.3.9......1.....4...5.6.....7...9...8......",
                   "5@r9c1", "2@r6c5r6c6-2@r5c5 8@r5c5-8@r8c5"},
        Kettenfall{37, "...4...26.7...9...28.5.....8..3....79......8.....9..64...7..1....6.....2..3.15...",
                   "8@r2c4",
                   "5@r1c1r1c2-5@r1c3r2c3 1@r1c3r2c3r3c3-1@r4c3r5c3r6c3 5@r4c3r5c3r6c3-5@r6c1r6c2 "
                   "1@r6c1r6c2-1@r6c4"},
        // Every place of the 3 in box 1 excludes the 3 of r1c7.
        Kettenfall{39, "..7....9.5...2..7..4679.8..693..1......8...6.........5..167.........8.2.......4.7",
                   "3@r1c7",
                   "3@r1c1-3@r1c7 3@r1c2-3@r1c7 3@r3c1-3@r3c6 3@r3c6=5@r3c6 5@r3c6-5@r3c8 5@r3c8=5@r1c7 "
                   "5@r1c7-3@r1c7"},
        // The 3 of r8c3 leads to a contradiction only through what the run itself leaves.
        Kettenfall{40, "....3..715..4.2............2..6..4...38.7..............7..8..1.6..5..2...........",
                   "3@r8c3",
                   "3@r8c3-1@r8c3 1@r8c3=1@r4c3 1@r4c3-1@r5c1 1@r5c1=1@r9c1 1@r9c1-8@r9c1 8@r9c1=8@r1c1 "
                   "8@r1c1-8@r1c4"}));

// A board written by hand: the cells named hold these candidates, all others are empty and
// hold none.
Brett VonHand(const std::vector<std::pair<std::string, std::string>>& zellen) {
  Brett b{};
  for (const auto& [ort, ziffern] : zellen)
    for (char c : ziffern) b.Opt[ort[1] - '0'][ort[3] - '0'] |= Bit(c - '0');
  return b;
}

// Sue de Coq: r1c1 and r1c2 hold 1234, r1c5 holds 12 and r2c1 34, so that the 1 and 2 stay in
// row 1, the 3 and 4 in box 1.
TEST(VerfahrenKettenSueDeCoq, StreichtAusZeileUndBlock) {
  const Brett b = VonHand({{"r1c1", "1234"},
                           {"r1c2", "1234"},
                           {"r1c3", "238"},
                           {"r1c5", "12"},
                           {"r2c1", "34"},
                           {"r1c7", "156"},
                           {"r3c3", "37"},
                           {"r4c1", "13"}});
  Weiterfund f;
  ASSERT_TRUE(SueDeCoq(b, {}, f));
  EXPECT_EQ(Striche(f), "2@r1c3 3@r1c3 1@r1c7 3@r3c3");
  ASSERT_EQ(f.Gruppen.size(), 3u);
  EXPECT_EQ(f.Gruppen[0].Ziffern, Bit(1) | Bit(2) | Bit(3) | Bit(4));
  EXPECT_EQ(f.Gruppen[1].Ziffern, Bit(1) | Bit(2));
  EXPECT_EQ(f.Gruppen[2].Ziffern, Bit(3) | Bit(4));
}

// Two sets linked by two digits: each link digit lies in one of them, and each set's other
// digits are locked in it, which strikes beyond what one link allows.
TEST(VerfahrenKettenAlsXZ, DoppeltVerbunden) {
  const Brett b = VonHand({{"r1c1", "13"},
                           {"r2c2", "23"},
                           {"r1c5", "14"},
                           {"r2c5", "24"},
                           {"r1c8", "15"},
                           {"r2c9", "26"},
                           {"r3c3", "37"},
                           {"r5c5", "48"}});
  Weiterfund f;
  ASSERT_TRUE(AlsXZ(b, {}, f));
  EXPECT_EQ(Striche(f), "1@r1c8 2@r2c9 3@r3c3 4@r5c5");
  ASSERT_EQ(f.Gruppen.size(), 2u);
  EXPECT_EQ(f.Gruppen[0].Zellen.size() + f.Gruppen[1].Zellen.size(), 4u);
}

// On a solved board there is nothing left to find.
TEST(VerfahrenKettenGeloest, KeinFund) {
  const std::string loesung =
      EinzigeLoesung("904030000068904200230650800600000304089000065000000070000260007000000092040000000");
  Brett b = BrettAusText(loesung);
  b.ZaehleOptionen();
  for (int nr = 31; nr <= 40; ++nr) {
    Weiterfund f;
    EXPECT_FALSE(Verfahren(nr)->Suche(b, {}, f)) << nr;
  }
}

}  // namespace
