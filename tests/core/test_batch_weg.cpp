// gitterlupe-batch --weg: the columns of the path behind the usual ones, which stay as they were,
// and the same path in JSON, read back by a JSON parser.

#include <cstdlib>
#include <fstream>

#include "test_batch_hilfe.h"

namespace {
using namespace batch_test;

// An easy puzzle, one that needs fish, one that needs guessing, and one that has no solution but
// needs guessing to find that out.
const std::string kRaetsel =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079\n"
    ".687.3.9.9.3.6..............7...9.....5....16.......2...9..7.81..2.1.5..1..5..362\n"
    "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..\n"
    "82.........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..\n";

// Reads the JSON objects of each line and writes, per line, the Stufe, the steps of each check
// 1..14 and the hardest check, tab-separated as the text columns 7 and 9-23, and whether the path
// ends with the guess; every cell must be a row and column 1..9.
const char* const kLeser = R"(import json, sys
for zeile in sys.stdin:
    d = json.loads(zeile)
    anzahl = [0] * 15
    raten = 0
    for s in d["weg"]:
        if "raten" in s:
            assert s is d["weg"][-1] and s["stufe"] == 6
            assert all(1 <= x <= 9 for x in s["raten"])
            raten = 1
            continue
        anzahl[s["pruefung"]] += 1
        felder = s["felder"] + [g["feld"] for g in s["gestrichen"]] + [g["feld"] for g in s["gesetzt"]]
        assert all(len(f) == 2 and 1 <= f[0] <= 9 and 1 <= f[1] <= 9 for f in felder)
        assert s["stufe"] in (1, 2, 3, 4, 5)
    schwerste = max([n for n in range(1, 15) if anzahl[n]] or [0])
    print("\t".join(str(x) for x in [d["stufe"]] + anzahl[1:] + [schwerste, raten]))
)";

// Runs a Python reader over the JSON lines and gives its output lines; fails with what it wrote
// to standard error.
::testing::AssertionResult MitPythonGelesen(const char* leser, const std::string& json,
                                            std::vector<std::string>& zeilen) {
  const fs::path dir = fs::temp_directory_path() / ("batch_weg_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "leser.py") << leser;
  std::ofstream(dir / "json") << json;
  const std::string befehl = "cd '" + dir.string() + "' && python3 leser.py <json >spalten 2>fehler";
  const bool gelungen = std::system(befehl.c_str()) == 0;
  const std::string fehler = Lies(dir / "fehler");
  zeilen = Zeilen(Lies(dir / "spalten"));
  fs::remove_all(dir);
  if (!gelungen) return ::testing::AssertionFailure() << fehler;
  return ::testing::AssertionSuccess();
}
}  // namespace

TEST(LoesBatch, WegAlsSpaltenUndAlsJson) {
  const Lauf ohne = Starte("--jobs 1 -", kRaetsel);
  const Lauf text = Starte("--weg --jobs 1 -", kRaetsel);
  const Lauf json = Starte("--weg --json --jobs 1 -", kRaetsel);
  ASSERT_EQ(text.status, 0) << text.fehler;
  ASSERT_EQ(json.status, 0) << json.fehler;
  const auto z = Zeilen(text.aus), o = Zeilen(ohne.aus);
  ASSERT_EQ(z.size(), 4u);
  ASSERT_EQ(o.size(), 4u);

  std::vector<std::string> gelesen;
  ASSERT_TRUE(MitPythonGelesen(kLeser, json.aus, gelesen));
  ASSERT_EQ(gelesen.size(), 4u);

  std::vector<std::string> stufen;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto f = Felder(z[i]), g = Felder(o[i]);
    ASSERT_EQ(f.size(), 23u) << z[i];
    for (std::size_t k : {0, 1, 2, 3, 4, 6, 7}) EXPECT_EQ(f[k], g[k]) << "column " << k + 1;
    std::string spalten = f[6];
    for (std::size_t k = 8; k < 23; ++k) spalten += "\t" + f[k];
    // The ladder of the last two settles nothing: the search guesses.
    EXPECT_EQ(spalten + (i >= 2 ? "\t1" : "\t0"), gelesen[i]);
    stufen.push_back(f[6] + "/" + f[22]);
  }
  // Stufe 1 with the eliminations alone; fish; guessing.
  EXPECT_EQ(stufen[0], "1/3");
  EXPECT_EQ(stufen[1].substr(0, 2), "5/");
  EXPECT_GE(std::stoi(stufen[1].substr(2)), 13);
  EXPECT_EQ(stufen[2].substr(0, 2), "6/");
  EXPECT_EQ(stufen[3].substr(0, 2), "0/");
}

namespace {
// Reads the JSON path of --weiter and writes, per line, the steps of the further techniques, the
// hardest of them and whether the path ends with the guess, as the text columns 24-26; every step
// of a further technique names it, and every link of a chain joins cells of the grid.
const char* const kWeiterLeser = R"(import json, sys
for zeile in sys.stdin:
    d = json.loads(zeile)
    weitere = [s for s in d["weg"] if s.get("pruefung", 0) >= 15]
    for s in weitere:
        assert s["verfahren"] and s["stufe"] == 6
        for glied in s.get("kette", []):
            for ende in (glied["von"], glied["nach"]):
                assert 1 <= ende["ziffer"] <= 9 and 1 <= len(ende["felder"]) <= 3
                assert all(1 <= f[0] <= 9 and 1 <= f[1] <= 9 for f in ende["felder"])
    raten = 1 if d["weg"] and "raten" in d["weg"][-1] else 0
    schwerstes = max([s["pruefung"] for s in weitere] or [0])
    print("\t".join(str(x) for x in [len(weitere), schwerstes, raten]))
)";
}  // namespace

TEST(LoesBatch, WeiterGehtUeberDieVierzehnHinaus) {
  // An easy puzzle, one that the ladder leaves to guessing and the patterns settle, the hardest one
  // above, and one without a solution.
  const std::string raetsel =
      std::string("530070000600195000098000060800060003400803001700020006060000280000419005000080079\n") +
      "060170000000248005400000001147020068090000002050060070000756000615080000080000000\n" +
      "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..\n" +
      "82.........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..\n";
  const Lauf weg = Starte("--weg --jobs 1 -", raetsel);
  const Lauf weiter = Starte("--weiter --jobs 2 -", raetsel);
  const Lauf json = Starte("--weiter --json --jobs 1 -", raetsel);
  ASSERT_EQ(weiter.status, 0) << weiter.fehler;
  ASSERT_EQ(json.status, 0) << json.fehler;
  const auto w = Zeilen(weg.aus), z = Zeilen(weiter.aus);
  ASSERT_EQ(z.size(), 4u);

  std::vector<std::string> gelesen;
  ASSERT_TRUE(MitPythonGelesen(kWeiterLeser, json.aus, gelesen));
  ASSERT_EQ(gelesen.size(), 4u);

  std::vector<std::string> weiterSpalten;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto f = Felder(z[i]), g = Felder(w[i]);
    ASSERT_EQ(f.size(), 26u) << z[i];
    for (std::size_t k = 0; k < 23; ++k) {
      // Column 6 is the time.
      if (k == 5) continue;
      EXPECT_EQ(f[k], g[k]) << "column " << k + 1;
    }
    weiterSpalten.push_back(f[23] + "\t" + f[24] + "\t" + f[25]);
    EXPECT_EQ(weiterSpalten.back(), gelesen[i]);
  }
  // The ladder settles the first; the patterns the second, with a single-digit pattern at least;
  // no technique settles a puzzle without a solution, whose path still ends in the guess.
  EXPECT_EQ(weiterSpalten[0], "0\t0\t0");
  const auto zweite = Felder(z[1]);
  EXPECT_EQ(zweite[6], "6");
  EXPECT_GE(std::stoi(zweite[23]), 1);
  EXPECT_GE(std::stoi(zweite[24]), 20);
  EXPECT_EQ(zweite[25], "0");
  EXPECT_EQ(Felder(z[3])[25], "1");
}
