// The batch tool under hostile input and as a dependable filter: exit status and message for every
// kind of bad input, whole lines after a kill, the same lines whatever the number of workers.

#include <algorithm>

#include "test_batch_hilfe.h"

namespace {
using namespace batch_test;

const std::string kLeicht =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
const std::string kLeer(81, '.');

struct Feindlich {
  const char* name;
  std::string eingabe;
  std::string argumente;  // "" reads standard input
  std::string ausgabe;    // redirection of standard output
  int status;
  std::string meldung;  // part of standard error; "" for none at all
  std::size_t zeilen;   // result lines on standard output
};

TEST(LoesBatchEingabe, FeindlicheEingabenMitStatusUndMeldung) {
  const std::string keinRaetsel = "stdin:1: kein Rätsel (erwartet: 81 Zeichen aus 1-9, 0 oder .)";
  std::string binaer;
  for (int i = 0; i < 4096; ++i) binaer += char((i * 131 + 7) % 256);
  const std::vector<Feindlich> faelle = {
      {"leere Datei", "", "", ">aus", 0, "", 0},
      {"Binärdatei", binaer, "", ">aus", 1, "stdin:1: kein Rätsel", 0},
      {"NUL-Bytes", kLeicht.substr(0, 40) + '\0' + kLeicht.substr(41) + "\n", "", ">aus", 1, keinRaetsel, 0},
      {"nur NUL-Bytes ohne Zeilenende", std::string(300000, '\0'), "", ">aus", 1, keinRaetsel, 0},
      {"CR LF", kLeicht + "\r\n" + kLeicht + "\r\n", "", ">aus", 0, "", 2},
      {"nur CR", kLeicht + "\r" + kLeicht + "\r" + kLeicht, "", ">aus", 0, "", 3},
      {"nur CR, zweite Zeile kein Rätsel", kLeicht + "\rx\r" + kLeicht + "\r", "", ">aus", 1,
       "stdin:2: kein Rätsel", 2},
      {"Byte-Reihenfolge-Markierung", "\xEF\xBB\xBF" + kLeicht + "\n", "", ">aus", 0, "", 1},
      {"80 Zeichen", kLeicht.substr(0, 80) + "\n", "", ">aus", 1, keinRaetsel, 0},
      {"82 Zeichen", kLeicht + "1\n", "", ">aus", 1, keinRaetsel, 0},
      {"überlange Zeile, dann ein Rätsel", std::string(5'000'000, '1') + "\n" + kLeicht + "\n", "", ">aus", 1,
       keinRaetsel, 1},
      {"wiederholte Vorgaben", "55" + kLeer.substr(2) + "\n", "", ">aus", 1,
       "stdin:1: Die Eingabe 5 ist in der aktiven Zelle (1,2) nicht möglich", 1},
      {"Verzeichnis", "", ".", ">aus", 1, "gitterlupe-batch: . kann nicht gelesen werden (Is a directory)",
       0},
      {"fehlende Datei", "", "fehlt.txt", ">aus", 1,
       "gitterlupe-batch: fehlt.txt kann nicht gelesen werden (No such file or directory)", 0},
      {"volle Platte als Ausgabe", kLeicht + "\n", "", ">/dev/full", 1,
       "gitterlupe-batch: Standardausgabe kann nicht geschrieben werden (No space left on device)", 0},
      {"geschlossene Ausgabe", kLeicht + "\n", "", ">&-", 1,
       "gitterlupe-batch: Standardausgabe kann nicht geschrieben werden (Bad file descriptor)", 0},
  };
  for (const Feindlich& f : faelle) {
    SCOPED_TRACE(f.name);
    const Lauf l = Starte(f.argumente, f.eingabe, f.ausgabe);
    EXPECT_EQ(l.status, f.status);
    if (f.meldung.empty())
      EXPECT_EQ(l.fehler, "");
    else
      EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
    const auto zeilen = Zeilen(l.aus);
    ASSERT_EQ(zeilen.size(), f.zeilen) << l.aus;
    for (const std::string& z : zeilen) EXPECT_EQ(Felder(z).size(), 8u) << z;
  }
}

TEST(LoesBatchEingabe, AbgelehnteVorgabeInSpalteAchtUndJson) {
  const std::string doppelt = "11" + kLeer.substr(2) + "\n";
  const Lauf zeile = Starte("", kLeicht + "\n" + doppelt);
  EXPECT_EQ(zeile.status, 1);
  const auto zeilen = Zeilen(zeile.aus);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(Felder(zeilen[0])[7], "0");
  EXPECT_EQ(Felder(zeilen[1])[7], "1");
  const Lauf json = Starte("--json", doppelt);
  EXPECT_EQ(json.status, 1);
  EXPECT_NE(json.aus.find(",\"stufe\":6,\"abgelehnt\":1,"), std::string::npos) << json.aus.substr(0, 300);
}

// A collection long enough that a run is stopped in the middle.
std::string VieleRaetsel(const std::string& datei, int mal) {
  const std::string text = Lies(fs::path(TESTDATA_DIR) / datei);
  std::string alle;
  for (int i = 0; i < mal; ++i) alle += text;
  return alle;
}

TEST(LoesBatchEingabe, AbgebrochenerLaufHinterlaesstNurGanzeZeilen) {
  for (const char* signal : {"KILL", "INT"}) {
    SCOPED_TRACE(signal);
    const Lauf l = Starte("--jobs 2 --loesungen '*'", VieleRaetsel("loes_schwer.txt", 200), ">aus",
                          std::string("timeout -s ") + signal + " 1 ");
    EXPECT_NE(l.status, 0);
    ASSERT_FALSE(l.aus.empty()) << "lines are written as they are done, not at the end";
    EXPECT_EQ(l.aus.back(), '\n');
    for (const std::string& z : Zeilen(l.aus)) {
      const auto f = Felder(z);
      ASSERT_EQ(f.size(), 8u) << z;
      EXPECT_EQ(f[4].size(), 81u) << z;
    }
  }
}

// The lines without their timing column.
std::vector<std::string> OhneDauer(const std::string& aus) {
  std::vector<std::string> zeilen;
  for (const std::string& z : Zeilen(aus)) {
    auto f = Felder(z);
    EXPECT_EQ(f.size(), 8u) << z;
    if (f.size() > 5) f[5] = "";
    std::string t;
    for (const std::string& x : f) t += x + '\t';
    zeilen.push_back(t);
  }
  return zeilen;
}

TEST(LoesBatchEingabe, GleicheZeilenMitJederAnzahlVonArbeitern) {
  // Puzzles with many, one and no solutions, some not puzzles at all, interleaved so that every
  // worker meets every kind; one core object per worker must forget each puzzle entirely.
  const std::string eingabe = VieleRaetsel("loes_mehrdeutig.txt", 3) + "kein Rätsel\n" +
                              VieleRaetsel("raetsel.txt", 1) + "55" + kLeer.substr(2) + "\n";
  const Lauf eins = Starte("--jobs 1 --loesungen 50", eingabe);
  const Lauf vier = Starte("--jobs 4 --loesungen 50", eingabe);
  EXPECT_EQ(eins.status, 1);
  EXPECT_EQ(vier.status, 1);
  EXPECT_GT(Zeilen(eins.aus).size(), 100u);
  EXPECT_EQ(OhneDauer(eins.aus), OhneDauer(vier.aus));
  EXPECT_EQ(eins.fehler, vier.fehler);
  // And each line as a run of its own, with a fresh core object, gives the same.
  const auto zeilen = OhneDauer(eins.aus);
  std::vector<std::string> raetsel;
  for (const std::string& z : Zeilen(eingabe))
    if (z.size() >= 81 && z[0] != '#') raetsel.push_back(z);
  for (const std::string& r : {raetsel.front(), raetsel[raetsel.size() / 2], raetsel.back()}) {
    const auto einzeln = OhneDauer(Starte("--jobs 1 --loesungen 50", r + "\n").aus);
    ASSERT_EQ(einzeln.size(), 1u) << r;
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), einzeln[0]), zeilen.end()) << r;
  }
}

TEST(LoesBatchEingabe, GnuParallelGibtDieselbenZeilenWieEinLauf) {
  ASSERT_EQ(std::system("command -v parallel >/dev/null"), 0) << "scripts/setup installs GNU parallel";
  const std::string eingabe = VieleRaetsel("raetsel.txt", 1) + VieleRaetsel("loes_mehrdeutig.txt", 1);
  const Lauf einer = Starte("--jobs 2 --loesungen '*'", eingabe);
  EXPECT_GT(Zeilen(einer.aus).size(), 250u);
  // The README's recipes: a file cut into blocks that each job reads itself, and a stream cut
  // into chunks of lines; the blocks here are small, so that the file is cut several times.
  for (const char* parallel : {"parallel --will-cite -q --pipepart -a ein --block 4k --keep-order -j 2 ",
                               "parallel --will-cite -q --pipe --keep-order -N 50 -j 2 "}) {
    const Lauf verteilt = Starte("--jobs 1 --loesungen '*'", eingabe, ">aus", parallel);
    EXPECT_EQ(einer.status, verteilt.status) << parallel;
    EXPECT_EQ(OhneDauer(einer.aus), OhneDauer(verteilt.aus)) << parallel;
  }
}

TEST(LoesBatchEingabe, JsonBrichtBeiZuVielenVariantenMitMeldungAb) {
  const Lauf l = Starte("--json --loesungen '*'", kLeer + "\n");
  EXPECT_EQ(l.status, 1);
  EXPECT_NE(l.fehler.find("stdin:1: 10000 Varianten erreicht; die Lösungssuche wurde dort abgebrochen"),
            std::string::npos)
      << l.fehler;
  EXPECT_EQ(Zeilen(l.aus).size(), 1u);
  EXPECT_NE(l.aus.find("{\"LoesNummer\":10000,"), std::string::npos);
  EXPECT_EQ(l.aus.find("{\"LoesNummer\":10001,"), std::string::npos);
}

}  // namespace

TEST(LoesBatchEingabe, FortschrittNurAufEinemTerminal) {
  // script(1) gives the tool a terminal; its standard error is all that reaches the capture.
  ASSERT_EQ(std::system("command -v script >/dev/null"), 0);
  const fs::path dir = fs::temp_directory_path() / ("fortschritt_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "ein") << kLeicht << '\n' << kLeicht << '\n' << "# Kommentar\n" << kLeicht << '\n';
  const std::string befehl = "cd '" + dir.string() + "' && script -qec \"'" + Werkzeug().string() +
                             "' ein 2>&1 >/dev/null\" /dev/null >terminal";
  ASSERT_EQ(std::system(befehl.c_str()), 0);
  const std::string terminal = Lies(dir / "terminal");
  fs::remove_all(dir);
  EXPECT_NE(terminal.find(" von 3 Rätseln, "), std::string::npos) << terminal;
  // The line is taken away again at the end.
  EXPECT_EQ(terminal.substr(terminal.size() - 4), "\r\033[K") << terminal;
  // Without a terminal nothing at all.
  EXPECT_EQ(Starte("", kLeicht + "\n").fehler, "");
}
