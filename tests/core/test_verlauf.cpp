// Undo and redo of board changes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_datei_hilfe.h"
#include "testoberflaeche.h"
#include "textdatei/textdatei.h"

namespace {

// Drives a whole program object through its mouse, key and command entry points and checks that
// each kind of board change can be taken back and repeated. The tests copy the visible state
// before and after a change, then call undo and redo on the history and compare the copies. The
// fixture supplies a half-worked puzzle, which the tests reach by clicking a cell first and typing
// into it afterwards. The last test starts from a fresh program instead and overfills the history
// to pin down its limit.
constexpr const char* kRaetsel =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

// Everything undo promises to give back, and the display that must follow it.
struct Abbild {
  Feld9x9<int> Setzungen, Schritt, Start;
  Feld9x9<Maske> Opt, OptStart;
  Feld9x9<Farbe> Farben;
  int Takt, Zeile, Spalte;
  bool Startwerte;
  std::string NeuBt, Kommentar;
  // Compares member by member, so a field added here takes part in each undo check without further
  // work.
  bool operator==(const Abbild&) const = default;
};

// The values are matched to the fields of Abbild by position alone. Several neighbours share a
// type, so a swapped pair would still compile; keep both orders the same.
Abbild Von(Gitterlupe& g) {
  const Brett& b = g.Spielbrett;
  return {b.Setzungen,
          b.Schritt,
          b.SetzungenStart,
          b.Opt,
          b.OptStart,
          b.ClZiffer,
          b.Takt,
          b.Aktive_Zeile,
          b.Aktive_Spalte,
          g.Merker.EingabeStartwerte,
          g.Elemente[Bedienelement::NeuBt].Caption,
          g.Elemente[Bedienelement::SudKommentarEd].Text};
}

void Klick(Gitterlupe& g, int z, int s) {
  // Column gives x and row gives y, five pixels inside the cell: row 1, column 3 is clicked at
  // SUF1 + 2 * SUFA + 5, SUF1 + 5.
  g.SImageMouseDown(g.Raster.SUF1 + (s - 1) * g.Raster.SUFA + 5, g.Raster.SUF1 + (z - 1) * g.Raster.SUFA + 5);
}

void Tippe(Gitterlupe& g, int z, int s, const char* taste) {
  Klick(g, z, s);
  g.FormKeyPress(taste, "");
}

// A puzzle being worked on: pasted start values, two own entries, a ticked check that leaves
// candidates to strike, and an active cell.
struct Verlauf_ : ::testing::Test {
  TempOrdner t;
  Programm p;
  void SetUp() override {
    p.G.Tausch.Einfuegen(kRaetsel);
    Tippe(p.G, 1, 3, "4");
    Tippe(p.G, 9, 1, "3");
    // Without a ticked check the "Prüflauf" case would risk changing nothing, and each case must
    // change the state.
    p.G.Elemente[Bedienelement::ZeilenAnzPr].Checked = true;
    Klick(p.G, 5, 5);
  }
};

TEST_F(Verlauf_, JedeArtVonAenderungGehtZurueckUndWieder) {
  Textdatei::Schreiben(t.Datei("zeilen.txt"), {std::string(81, '.')});
  struct Fall {
    const char* name;
    int z, s;  // the cell made active before the change; 0: none is clicked
    std::function<void(Gitterlupe&)> aendern;
  };
  // The rejected 5 clashes with the given 5 in r1c1, yet this case too must alter the state and be
  // undoable.
  const Fall faelle[] = {
      {"Ziffer", 1, 4, [](Gitterlupe& g) { g.FormKeyPress("6", ""); }},
      {"Abgewiesene Ziffer", 1, 4, [](Gitterlupe& g) { g.FormKeyPress("5", ""); }},
      {"Ziffer über Ziffer", 1, 3, [](Gitterlupe& g) { g.FormKeyPress("2", ""); }},
      {"Löschen mit l", 1, 3, [](Gitterlupe& g) { g.FormKeyPress("l", ""); }},
      {"Doppelklick löscht", 1, 1, [](Gitterlupe& g) { g.SImageDblClick(); }},
      {"Prüflauf", 0, 0, [](Gitterlupe& g) { g.Befehl(Bedienelement::pruefe); }},
      {"Werte einsetzen", 0, 0, [](Gitterlupe& g) { g.Befehl(Bedienelement::WEinsetzenBt); }},
      {"Transformation", 0, 0, [](Gitterlupe& g) { g.Befehl(Bedienelement::SpiegelnHDBtn); }},
      {"Öffnen", 0, 0,
       [this](Gitterlupe& g) {
         // The file name is queued before the command runs, so that it is there when the command
         // asks for it.
         p.O.Dateien.push_back(t.Datei("zeilen.txt")), g.Befehl(Bedienelement::OeffnenBt);
       }},
      {"Einfügen", 0, 0, [](Gitterlupe& g) { g.Tausch.Einfuegen(std::string(80, '.') + "9"); }},
      {"Neu", 0, 0, [](Gitterlupe& g) { g.Befehl(Bedienelement::NeuBt); }},
      {"Zurück zu Startwerten", 0, 0, [](Gitterlupe& g) { g.Befehl(Bedienelement::ZurueckStartwBtn); }},
      {"Lösen", 0, 0, [](Gitterlupe& g) { g.Befehl(Bedienelement::LoesungBer); }},
      {"Variante zeigen", 0, 0, [](Gitterlupe& g) { g.Befehl(Bedienelement::Erster); }},
      {"Zwischenstand holen", 0, 0,
       [](Gitterlupe& g) { g.Befehl(Bedienelement::ZW1AnzBtn), g.Befehl(Bedienelement::DatenRe); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The active cell belongs to the compared state, so the click has to come before the first
    // copy; otherwise undo would be expected to take back the move as well.
    if (f.z != 0) Klick(p.G, f.z, f.s);
    const Abbild vorher = Von(p.G);
    f.aendern(p.G);
    const Abbild nachher = Von(p.G);
    ASSERT_FALSE(nachher == vorher);
    // Read after the change, since undo and redo are the calls that must leave this count alone.
    const int speicher = p.G.Zwischenstaende.AnzZW();
    const int bilder = p.O.Neuzeichnungen;
    ASSERT_TRUE(p.G.Historie.Rueckgaengig());
    EXPECT_TRUE(Von(p.G) == vorher);
    // The displayed count is not part of Abbild, so it is held against a fresh count of the
    // restored board.
    EXPECT_EQ(p.G.Elemente[Bedienelement::FreieOptionenEd].Text,
              std::to_string(p.G.Spielbrett.ZaehleOptionen()));
    EXPECT_GT(p.O.Neuzeichnungen, bilder);
    ASSERT_TRUE(p.G.Historie.Wiederholen());
    EXPECT_TRUE(Von(p.G) == nachher);
    EXPECT_EQ(p.G.Zwischenstaende.AnzZW(), speicher);
    // Puts the board back for the next case, which shares this program object.
    ASSERT_TRUE(p.G.Historie.Rueckgaengig());
  }
}

TEST_F(Verlauf_, LoesenIstEinSchrittUndDieVariantenBleiben) {
  const Abbild vorher = Von(p.G);
  // The setup has already changed the board, so steps are counted relative to this value, not to
  // zero.
  const std::size_t schritte = p.G.Historie.AnzRueckgaengig();
  p.G.Befehl(Bedienelement::LoesungBer);
  EXPECT_EQ(p.G.Historie.AnzRueckgaengig(), schritte + 1);
  const std::size_t varianten = p.G.Loeswerk.Loesungen.Anzahl();
  ASSERT_GT(varianten, 0u);
  p.G.Historie.Rueckgaengig();
  EXPECT_TRUE(Von(p.G) == vorher);
  EXPECT_EQ(p.G.Loeswerk.Loesungen.Anzahl(), varianten);
}

TEST_F(Verlauf_, NeueAenderungVerwirftWiederholenUndBewegenIstKeinSchritt) {
  const std::size_t schritte = p.G.Historie.AnzRueckgaengig();
  p.G.FormKeyPress("d", "");
  Klick(p.G, 2, 2);
  EXPECT_EQ(p.G.Historie.AnzRueckgaengig(), schritte);

  Tippe(p.G, 1, 4, "6");
  p.G.Historie.Rueckgaengig();
  EXPECT_EQ(p.G.Historie.AnzWiederholen(), 1u);
  Tippe(p.G, 1, 6, "2");
  EXPECT_EQ(p.G.Historie.AnzWiederholen(), 0u);
  EXPECT_FALSE(p.G.Historie.Wiederholen());
  // The undone 6 has to stay away once the new 2 has emptied the redo list.
  EXPECT_EQ(p.G.Spielbrett.Setzungen[1][4], 0);
  EXPECT_EQ(p.G.Spielbrett.Setzungen[1][6], 2);
}

TEST(Verlauf, BehaeltDieLetztenFuenfhundertZustaende) {
  Programm p;
  Klick(p.G, 1, 1);
  // Digits alternate so that each press differs from the last: even i types 2, odd i types 1.
  for (std::size_t i = 0; i < Verlauf::kGrenze + 20; ++i) p.G.FormKeyPress(i % 2 ? "1" : "2", "");
  EXPECT_EQ(p.G.Historie.AnzRueckgaengig(), Verlauf::kGrenze);
  while (p.G.Historie.Rueckgaengig()) {
  }
  // The oldest twenty entries are forgotten: the board goes back to the twentieth one.
  EXPECT_EQ(p.G.Spielbrett.Takt, 20);
  // The twentieth press has i = 19, which is odd, so it left a 1.
  EXPECT_EQ(p.G.Spielbrett.Setzungen[1][1], 1);
  EXPECT_FALSE(p.G.Historie.Rueckgaengig());
}

}  // namespace
