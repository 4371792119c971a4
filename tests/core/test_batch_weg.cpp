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

  const fs::path dir = fs::temp_directory_path() / ("batch_weg_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "leser.py") << kLeser;
  std::ofstream(dir / "json") << json.aus;
  const std::string befehl = "cd '" + dir.string() + "' && python3 leser.py <json >spalten 2>fehler";
  ASSERT_EQ(std::system(befehl.c_str()), 0) << Lies(dir / "fehler");
  const auto gelesen = Zeilen(Lies(dir / "spalten"));
  fs::remove_all(dir);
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
