/*
 * Checks the developer panel, above all its memo, whose lines travel between EntwMemo and a file
 * in the current directory. The file is read at activation and by EntwMLesBtn, and written by
 * EntwMSpBtn and FormClose, but only when WebVersion is off. The fixture therefore gives each memo
 * test a directory of its own. The last two tests press buttons that need no memo file and run
 * without the fixture.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "testoberflaeche.h"
#include "textdatei/textdatei.h"

namespace fs = std::filesystem;

namespace {

// Every test runs in a fresh, empty current directory, where the memo file lives.
struct EntwPanelTest : ::testing::Test {
  fs::path vorher, ordner;

  void SetUp() override {
    vorher = fs::current_path();
    // mkdtemp replaces the six X in place, so the string must be writable, and it holds the real
    // name only after the call.
    std::string muster = (fs::temp_directory_path() / "gitterlupe-entw-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    ordner = muster;
    fs::current_path(ordner);
  }
  void TearDown() override {
    // Leave the folder before deleting it, or the process would be left with a current directory
    // that no longer exists.
    fs::current_path(vorher);
    fs::remove_all(ordner);
  }

  static void Schreibe(const std::string& inhalt) {
    // Binary mode keeps the line ends byte for byte. The temporary stream closes at the end of the
    // statement, so the content is in the file before the program under test opens it.
    std::ofstream(EntwPanelBefehle::kMemoDatei, std::ios::binary) << inhalt;
  }
  static std::string Inhalt() {
    std::ifstream f(EntwPanelBefehle::kMemoDatei, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  std::string Voll() const { return (ordner / EntwPanelBefehle::kMemoDatei).string(); }
};

// The core as the program starts it, but with the developer panel enabled.
struct EntwicklerProgramm {
  // O must stand before G: members are constructed in the order of declaration, and G is given O.
  TestOberflaeche O;
  Gitterlupe G{O};
  EntwicklerProgramm() {
    // Has to come before FormActivate, which decides by this flag whether the panel is shown and
    // the memo loaded.
    G.Merker.WebVersion = false;
    G.FormActivate();
  }
};

// What the memo contains as long as no file has been loaded into it.
const std::vector<std::string> kEntwurf = {"Entwicklungsmemo"};

}  // namespace

// With WebVersion on, both memo buttons and closing do nothing and report nothing, whether the
// file exists or not.
TEST_F(EntwPanelTest, MitWebVersionBleibtDieDateiUnberuehrt) {
  for (const bool dateiDa : {true, false}) {
    if (dateiDa) Schreibe("aus der Datei\r\n");
    const auto zeit = dateiDa ? fs::last_write_time(EntwPanelBefehle::kMemoDatei) : fs::file_time_type{};
    {
      // The inner block ends the program before the folder is examined, so a write during
      // destruction would be noticed too.
      Programm p;
      EXPECT_FALSE(p.G.Elemente[Bedienelement::EntwPanel].Visible);
      p.G.Elemente[Bedienelement::EntwMemo].Zeilen = {"neu getippt"};
      p.G.Befehl(Bedienelement::EntwMLesBtn);
      EXPECT_EQ(p.G.Elemente[Bedienelement::EntwMemo].Zeilen, std::vector<std::string>{"neu getippt"});
      p.G.Befehl(Bedienelement::EntwMSpBtn);
      p.G.FormClose();
      EXPECT_TRUE(p.O.Meldungen.empty());
    }
    EXPECT_EQ(fs::exists(EntwPanelBefehle::kMemoDatei), dateiDa);
    if (dateiDa) {
      EXPECT_EQ(Inhalt(), "aus der Datei\r\n");
      // The unchanged time also rules out that the file was rewritten with the same content.
      EXPECT_EQ(fs::last_write_time(EntwPanelBefehle::kMemoDatei), zeit);
    }
    // Counting the entries catches files left under some other name.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), dateiDa ? 1 : 0);
    // The second round needs the folder without the file.
    fs::remove(EntwPanelBefehle::kMemoDatei);
  }
}

TEST_F(EntwPanelTest, OhneWebVersionLaedtUndSpeichertDasMemo) {
  // All three kinds of line end are recognised, and the one at the end of the file adds no empty
  // line.
  Schreibe("Idee eins\r\nIdee zwei\nIdee drei\r");
  EntwicklerProgramm p;
  EXPECT_TRUE(p.G.Elemente[Bedienelement::EntwPanel].Visible);
  EXPECT_EQ(p.G.Elemente[Bedienelement::EntwMemo].Zeilen,
            (std::vector<std::string>{"Idee eins", "Idee zwei", "Idee drei"}));

  p.G.Elemente[Bedienelement::EntwMemo].Zeilen = {"Neu", "", "Ende"};
  p.G.FormClose();
  // Saving writes \r\n throughout, also after the last line, and keeps the empty line in the
  // middle.
  EXPECT_EQ(Inhalt(), "Neu\r\n\r\nEnde\r\n");

  p.G.Elemente[Bedienelement::EntwMemo].Zeilen = {"zwischendurch"};
  p.G.Befehl(Bedienelement::EntwMSpBtn);
  EXPECT_EQ(Inhalt(), "zwischendurch\r\n");
  p.G.Elemente[Bedienelement::EntwMemo].Zeilen = {"verworfen"};
  // Reading replaces unsaved text in the memo without asking.
  p.G.Befehl(Bedienelement::EntwMLesBtn);
  EXPECT_EQ(p.G.Elemente[Bedienelement::EntwMemo].Zeilen, std::vector<std::string>{"zwischendurch"});
  EXPECT_TRUE(p.O.Meldungen.empty());
}

// A missing file is passed over in silence at the start, and none is created, but it is reported
// when the user asks for it with the button. The memo keeps its text both times.
TEST_F(EntwPanelTest, FehlendeDateiBeimStartIstKeinFehler) {
  EntwicklerProgramm p;
  EXPECT_EQ(p.G.Elemente[Bedienelement::EntwMemo].Zeilen, kEntwurf);
  EXPECT_TRUE(p.O.Meldungen.empty());
  EXPECT_FALSE(fs::exists(EntwPanelBefehle::kMemoDatei));

  p.G.Befehl(Bedienelement::EntwMLesBtn);
  EXPECT_EQ(p.G.Elemente[Bedienelement::EntwMemo].Zeilen, kEntwurf);
  EXPECT_EQ(p.O.Meldungen, std::vector<std::string>{"Die Datei " + Voll() +
                                                    "\rgibt es nicht.\rDas Memo behält seinen Text."});
}

TEST_F(EntwPanelTest, UnlesbareUndUnschreibbareDateiWerdenGemeldet) {
  // A folder of that name can be neither read nor replaced, whoever runs the test.
  fs::create_directory(EntwPanelBefehle::kMemoDatei);
  EntwicklerProgramm p;
  const std::string lesefehler =
      "Die Datei " + Voll() +
      "\rkonnte nicht gelesen werden.\rDas Memo behält seinen Text.\rGrund: Ist ein Ordner.";
  // Unlike a missing file, one that exists but cannot be read is reported already at the start.
  EXPECT_EQ(p.O.Meldungen, std::vector<std::string>{lesefehler});
  EXPECT_EQ(p.G.Elemente[Bedienelement::EntwMemo].Zeilen, kEntwurf);

  // From here one failed read and two failed saves are expected, the first save from the button
  // and the second from FormClose.
  p.O.Meldungen.clear();
  p.G.Befehl(Bedienelement::EntwMLesBtn);
  p.G.Befehl(Bedienelement::EntwMSpBtn);
  p.G.FormClose();
  const std::string schreibfehler =
      Textdatei::SchreibfehlerText(Voll(), {Textdatei::Ergebnis::Art::Fehler, {}, EISDIR});
  EXPECT_EQ(p.O.Meldungen, (std::vector<std::string>{lesefehler, schreibfehler, schreibfehler}));
  EXPECT_TRUE(fs::is_directory(EntwPanelBefehle::kMemoDatei));
}

// Each DatenSpClick adds one record, and the button reports the current number, including 0.
TEST(EntwPanel, ZwischenwerteWerdenGezaehlt) {
  Programm p;
  p.G.Befehl(Bedienelement::ZwWBtn);
  p.G.Zwischenstaende.DatenSpClick();
  p.G.Zwischenstaende.DatenSpClick();
  p.G.Befehl(Bedienelement::ZwWBtn);
  EXPECT_EQ(p.O.Meldungen, (std::vector<std::string>{"Anzahl der Zwischenwertrecords 0",
                                                     "Anzahl der Zwischenwertrecords 2"}));
}

TEST(EntwPanel, ZzZeichnetDasGitterAusDemBrett) {
  Programm p;
  p.G.Spielbrett.Setzungen[4][4] = 7;  // on the board only, not yet drawn
  p.G.Spielbrett.ClZiffer[4][4] = Farben::Kastanie;
  // Recording starts only now, just before the button is pressed, so that the entry looked for
  // comes from its drawing.
  p.O.Bild.Aufzeichnen = true;
  ASSERT_TRUE(p.G.Befehl(Bedienelement::ZZBtn));
  const auto& log = p.O.Log.Eintraege;
  // Position and font are left open; one single entry must contain both the 7 and its colour,
  // which the log writes as 800000 for Farben::Kastanie.
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& e) {
    return e.rfind("Bild: Text ", 0) == 0 && e.find(" 7 farbe=800000") != std::string::npos;
  }));
}
