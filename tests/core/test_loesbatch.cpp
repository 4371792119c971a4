// The batch tool as a user runs it: the binary built next to the core tests.

#include "test_batch_hilfe.h"

namespace {
using namespace batch_test;

// Starte runs the tool with the given arguments and standard input and returns its status, output
// and error text, which the tests compare with known results. A result line has eight columns:
// puzzle, outcome text, number of solutions, branches, first solution, microseconds, level reached
// and refused givens. The JSON form carries the same values under names and adds the list of
// variants. Status 1 stands for input that was partly refused, 2 for a wrong command line.
const std::string kLeicht =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
const std::string kLoesung =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";
// Has exactly two solutions, and marks empty cells with dots where kLeicht uses zeros, so both
// spellings get read.
const std::string kZwei = "5.9.......3....7..4....3.....7....5.61..7...3......2.88..3...1.36.74..9..9.5.8.6.";
}  // namespace

TEST(LoesBatch, ZeilenUndFehlerMitDateiUndZeile) {
  std::ofstream("raetsel.txt") << "# Kommentar\n\n" + kLeicht + "\r\nkein raetsel\n" + "55" +
                                      std::string(79, '.') + "\n";
  // $OLDPWD is the directory the shell was in before its last cd; the file was written there.
  const Lauf l = Starte("\"$OLDPWD/raetsel.txt\"");
  fs::remove("raetsel.txt");
  EXPECT_EQ(l.status, 1);
  std::stringstream aus(l.aus);
  std::string z1, z2, z3;
  std::getline(aus, z1);
  std::getline(aus, z2);
  EXPECT_FALSE(std::getline(aus, z3));
  const auto f = Felder(z1);
  ASSERT_EQ(f.size(), 8u);
  EXPECT_EQ(f[0], kLeicht);
  EXPECT_EQ(f[1], "Konv.Loesungsvers.(1.Stufe)-> Eindeutige Lösung");
  EXPECT_EQ(f[2], "1");
  EXPECT_EQ(f[3], "0");
  EXPECT_EQ(f[4], kLoesung);
  // The time differs from run to run, so it only has to be a number that is not negative.
  EXPECT_GE(std::stol(f[5]), 0);
  EXPECT_EQ(f[6], "1");
  EXPECT_EQ(f[7], "0");
  // The refused second 5 stays out and is counted; the rest of that puzzle is solved as usual.
  ASSERT_EQ(Felder(z2).size(), 8u);
  EXPECT_EQ(Felder(z2)[6], "6");
  EXPECT_EQ(Felder(z2)[7], "1");
  EXPECT_NE(l.fehler.find("raetsel.txt:4: kein Rätsel"), std::string::npos) << l.fehler;
  EXPECT_NE(l.fehler.find("raetsel.txt:5: Die Eingabe 5 ist in der aktiven Zelle (1,2) nicht möglich"),
            std::string::npos)
      << l.fehler;
}

TEST(LoesBatch, OptionenWirkenWieImFenster) {
  const Lauf alle = Starte("--loesungen '*' --pruefungen 1-7,10 --alle-pruefungen", kZwei + "\n");
  EXPECT_EQ(alle.status, 0);
  const auto f = Felder(alle.aus.substr(0, alle.aus.find('\n')));
  ASSERT_EQ(f.size(), 8u);
  EXPECT_EQ(f[2], "2");
  // Two solutions cannot be told apart without guessing, so at least one branch must have been
  // counted.
  EXPECT_NE(f[3], "0");
  const Lauf eine = Starte("--loesungen=1", kZwei + "\n");
  EXPECT_EQ(Felder(eine.aus.substr(0, eine.aus.find('\n')))[2], "1");
}

TEST(LoesBatch, JsonMitAllenVarianten) {
  const Lauf l = Starte("--json -", kLeicht + "\n");
  EXPECT_EQ(l.status, 0);
  // rfind with position 0 tests for a prefix. The expected text stops just before the
  // microseconds, the first value that changes between runs.
  EXPECT_EQ(
      l.aus.rfind("{\"puzzle\":\"" + kLeicht +
                      "\",\"leiter\":\"Konv.Loesungsvers.(1.Stufe)-> Eindeutige Lösung\"," +
                      "\"AnzLoes\":1,\"zweige\":0,\"erste_loesung\":\"" + kLoesung + "\",\"mikrosekunden\":",
                  0),
      0u)
      << l.aus;
  EXPECT_NE(
      l.aus.find(
          "\"varianten\":[{\"LoesNummer\":1,\"LoesText\":\"Startwerte\",\"Loesung\":false,\"Setzungen\":\"" +
          std::string(kLeicht) + "\",\"Optionen\":[\""),
      std::string::npos);
  // AnzLoes is 1 although the list reaches number 4: the start position is listed as well, with
  // Loesung false.
  EXPECT_NE(l.aus.find("{\"LoesNummer\":4,\"LoesText\":\"Konv.Loesungsvers.(1.Stufe)-> Eindeutige "
                       "Lösung\",\"Loesung\":true,"
                       "\"Setzungen\":\"" +
                       kLoesung + "\""),
            std::string::npos);
  EXPECT_NE(l.aus.find(",\"stufe\":1,\"abgelehnt\":0,\"varianten\":["), std::string::npos);
  EXPECT_EQ(l.aus.back(), '\n');
  // The first line feed is also the last character, so the whole object stands on one line.
  EXPECT_EQ(l.aus.find('\n'), l.aus.size() - 1);
}

TEST(LoesBatch, FalscheOptionenUndHilfe) {
  // Besides bad values these are a reversed range, an empty list item, values given to plain
  // switches, and --schnell together with options it excludes. Each must be refused before any
  // result is written.
  for (const char* falsch :
       {"--loesungen x", "--loesungen 0", "--loesungen", "--pruefungen 0-3", "--pruefungen 15",
        "--pruefungen 3-1", "--pruefungen 1,,2", "--json=1", "--jobs 0", "--jobs x", "--jobs", "--unbekannt",
        "--schnell --json", "--schnell --weg", "--weiter --schnell", "--schnell=1"}) {
    const Lauf l = Starte(falsch);
    EXPECT_EQ(l.status, 2) << falsch;
    EXPECT_TRUE(l.aus.empty()) << falsch;
    EXPECT_NE(l.fehler.find("gitterlupe-batch: "), std::string::npos) << falsch;
  }
  const Lauf hilfe = Starte("--help");
  EXPECT_EQ(hilfe.status, 0);
  for (const char* wort : {"--loesungen", "--pruefungen", "--alle-pruefungen", "--jobs", "--json",
                           "--schnell", "--version", "Mikrosekunden"})
    EXPECT_NE(hilfe.aus.find(wort), std::string::npos) << wort;
  const Lauf version = Starte("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.aus, std::string("gitterlupe-batch ") + GITTERLUPE_VERSION + "\n");
}
