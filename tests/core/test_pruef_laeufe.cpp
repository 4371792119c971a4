// The check runs, the placing of determined digits, the presets and "Konsequenz".

#include <gtest/gtest.h>

#include <string>

#include "test_pruef_hilfen.h"

namespace {
// An 81-character puzzle, row by row from (1,1), with dots for the empty cells; kLoesung holds its
// solution in the same order, so cell (z,s) is at index (z-1)*9+s-1 in both.
const char* kLeicht = "..7...1.........5...1.4....7..3.65..3....741.9....1.785.......7...869....8.5...6.";
const char* kLoesung = "237695184649138752851742693714386529328957416965421378596214837173869245482573961";

// Finde gives the index of the next matching entry from a start position, or a negative number
// when there is none. Resuming at i + 1 counts each entry once; resuming at i would find the same
// one forever.
int Anzahl(const std::vector<std::string>& log, const std::string& anfang) {
  int n = 0;
  for (int i = Finde(log, anfang); i >= 0; i = Finde(log, anfang, i + 1)) ++n;
  return n;
}
}  // namespace

// The hermit check, explaining, redraws the grid once at the end of every pass: it counts the
// passes without changing anything on these boards.
TEST(Laeufe, VollstaendigePruefungZaehltDieDurchlaeufe) {
  struct Fall {
    const char* raetsel;
    int durchlaeufe;
  };
  // The empty board ends after one pass, the puzzle after two.
  for (const Fall f : {Fall{"", 1}, Fall{kLeicht, 2}}) {
    Programm p;
    Setze(p.G, f.raetsel);
    // Only the hermit check is ticked, since another check could strike candidates and so change
    // the number of passes.
    Kaesten(p.G, {7});
    p.G.Elemente[Bedienelement::VerbAnzCB].Checked = true;
    // Recording starts after the setup and before the run, so that the log holds the drawing of
    // the run itself.
    p.O.Bild.Aufzeichnen = true;
    p.G.Pruefer.PRFortsetzungClick();
    EXPECT_EQ(Anzahl(p.O.Log.Eintraege, kGanzNeu), f.durchlaeufe) << f.raetsel;
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s)
        if (p.G.Spielbrett.Setzungen[z][s] == 0) {
          // All nine candidates must remain in every empty cell, so the second pass on kLeicht
          // leaves no strike behind there.
          ASSERT_EQ(Opt(p.G.Spielbrett, z, s), "123456789");
        }
  }
}

// "Vollständige Prüfung" stops where a further pass lowers nothing; "Eimfache Prüfung" starts
// afresh and so shows more candidates again.
TEST(Laeufe, EinfachePruefungVerwirftFruehereStreichungen) {
  Programm p;
  Setze(p.G, kLeicht);
  Kaesten(p.G, {1, 2, 3, 4, 5, 6, 7});
  p.G.Befehl(Bedienelement::PRFortsetzung);
  // Index 10,10 lies outside the cells 1 to 9 and holds the candidate total of the whole board,
  // the number that the FreieOptionenEd field shows.
  const int nachVoll = p.G.Spielbrett.AnzOptionen[10][10];
  // One more pass by hand must leave the total where it was, which shows that the full run went on
  // to its fixed point.
  p.G.Pruefer.Pruefdurchlauf();
  EXPECT_EQ(p.G.Spielbrett.ZaehleOptionen(), nachVoll);
  // Restarting brings back the strikes that only later passes found, so the total has to rise.
  // With equal totals this test could not tell a fresh start from a continued one.
  p.G.Befehl(Bedienelement::pruefe);
  EXPECT_GT(p.G.Spielbrett.AnzOptionen[10][10], nachVoll);
  EXPECT_EQ(p.G.Elemente[Bedienelement::FreieOptionenEd].Text,
            std::to_string(p.G.Spielbrett.AnzOptionen[10][10]));
}

// No check is ticked here by hand: a new puzzle has 1 to 3 on, and these strike the 5 from the
// row, column and box of (1,1). Cell (5,5) shares none of them and keeps its 5.
TEST(Laeufe, EingabeUndLoeschenRufenDiePruefungen) {
  Programm p;
  p.G.SetzeAktiv(1, 1, true);
  p.G.ZifferEingabe("5", Farben::Schwarz);
  EXPECT_FALSE(p.G.Spielbrett.Optionen(1, 9, 5));
  EXPECT_FALSE(p.G.Spielbrett.Optionen(9, 1, 5));
  EXPECT_FALSE(p.G.Spielbrett.Optionen(3, 3, 5));
  EXPECT_TRUE(p.G.Spielbrett.Optionen(5, 5, 5));
  p.G.EingabeLoeschen();
  EXPECT_EQ(p.G.Spielbrett.Setzungen[1][1], 0);
  EXPECT_EQ(Opt(p.G.Spielbrett, 1, 9), "123456789");
  // 81 cells with nine candidates each: deleting the only digit leads back to the untouched board.
  EXPECT_EQ(p.G.Elemente[Bedienelement::FreieOptionenEd].Text, "729");
}

// A digit typed over another takes the old digit's eliminations away; an entry into an empty
// cell builds on the candidates as they are.
TEST(Laeufe, ZifferUeberZifferBerechnetDieOptionenNeu) {
  Programm p;
  // A 4 or a 2 in (1,1) cannot strike anything from (5,5), so the missing 9 there shows whether
  // the candidates were kept or rebuilt.
  p.G.Spielbrett.Opt[5][5] &= Maske(~Bit(9));  // struck earlier by some check
  p.G.SetzeAktiv(1, 1, true);
  p.G.ZifferEingabe("4", Farben::Schwarz);
  EXPECT_EQ(Opt(p.G.Spielbrett, 5, 5), "12345678");
  p.G.ZifferEingabe("2", Farben::Schwarz);
  EXPECT_EQ(p.G.Spielbrett.Setzungen[1][1], 2);
  // One cell each from the row, column and box of (1,1): the 4 is back and only the 2 is gone.
  for (const auto& [z, s] : {std::pair{1, 9}, {9, 1}, {3, 3}})
    EXPECT_EQ(Opt(p.G.Spielbrett, z, s), "13456789") << z << s;
  EXPECT_EQ(Opt(p.G.Spielbrett, 5, 5), "123456789");
  // The filled cell takes its nine candidates out of the count, and the 2 falls in 20 others: 8 in
  // the row, 8 in the column and the 4 box cells in neither. That leaves 700.
  EXPECT_EQ(p.G.Elemente[Bedienelement::FreieOptionenEd].Text, std::to_string(729 - 9 - 20));
}

TEST(Laeufe, VoreinstellungenSchaltenIhreStufeUndDieLeichteren) {
  Programm p;  // a new puzzle ticks 1-3
  // One character per check, x for ticked, so that position n in the strings below stands for
  // check n.
  auto angehakt = [&] {
    std::string t;
    for (int nr = 1; nr <= 14; ++nr) t += p.G.Elemente[KastenDerPruefung(nr)].Checked ? 'x' : '.';
    return t;
  };
  EXPECT_EQ(angehakt(), "xxx...........");
  p.G.Befehl(Bedienelement::SchwGr1Btn);
  EXPECT_EQ(angehakt(), "..............");
  // The buttons toggle: the first click found level 1 on and cleared it, this one sets it again.
  p.G.Befehl(Bedienelement::SchwGr1Btn);
  EXPECT_EQ(angehakt(), "xxx...........");
  p.G.Befehl(Bedienelement::SchwGr2Btn);
  EXPECT_EQ(angehakt(), "xxxxxxx.......");
  // Going up from level 2 adds 8 to 12 and keeps what was ticked. A button clears only when its
  // own level is already on.
  p.G.Befehl(Bedienelement::SchwGr4Btn);
  EXPECT_EQ(angehakt(), "xxxxxxxxxxxx..");
  p.G.Befehl(Bedienelement::SchwGr6Btn);
  EXPECT_EQ(angehakt(), "xxxxxxxxxxxxxx");
  p.G.Befehl(Bedienelement::SchwGr6Btn);
  EXPECT_EQ(angehakt(), "..............");
  // The key box alone decides: 9 ticked, 8 not, so "3" clears 1-9.
  Kaesten(p.G, {9, 10, 13});
  // Checks 10 and 13 belong to higher levels, so they keep their ticks both when level 3 is
  // cleared and when it is set.
  p.G.Befehl(Bedienelement::SchwGr3Btn);
  EXPECT_EQ(angehakt(), ".........x..x.");
  p.G.Befehl(Bedienelement::SchwGr3Btn);
  EXPECT_EQ(angehakt(), "xxxxxxxxxx..x.");
  // Level 2 asks box count evaluation (6), not the hermits (7), whether it is on.
  Kaesten(p.G, {6});
  // Kaesten also unticks what is not in its list, otherwise 10 and 13 from the step before would
  // still show here.
  p.G.Befehl(Bedienelement::SchwGr2Btn);
  EXPECT_EQ(angehakt(), "..............");
  Kaesten(p.G, {7});
  p.G.Befehl(Bedienelement::SchwGr2Btn);
  EXPECT_EQ(angehakt(), "xxxxxxx.......");
  EXPECT_FALSE(p.G.Elemente[Bedienelement::VerbAnzCB].Checked);
}

TEST(Laeufe, AlleEindeutigBestimmtenWerteEinsetzen) {
  Programm p;
  Setze(p.G, kLeicht);
  Kaesten(p.G, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  // The candidates must be worked out before the placing, which looks for cells whose digit they
  // determine.
  p.G.Pruefer.pruefeClick();
  // Explanations are on, yet the placing must show no notice, and the tick must still be there
  // afterwards.
  p.G.Elemente[Bedienelement::VerbAnzCB].Checked = true;
  // The placing moves the active cell about; (2,3) is empty in the puzzle, so it gets filled as
  // well and must still be the active one at the end.
  p.G.SetzeAktiv(2, 3, true);
  p.O.Bild.Aufzeichnen = true;
  p.G.Befehl(Bedienelement::WEinsetzenBt);
  std::string ergebnis;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      ergebnis += char('0' + p.G.Spielbrett.Setzungen[z][s]);
      // Only cells that were empty in the puzzle have to be green; the colour of the givens is not
      // checked.
      if (kLeicht[(z - 1) * 9 + s - 1] == '.') {
        EXPECT_EQ(p.G.Spielbrett.ClZiffer[z][s], Farben::Gruen) << z << "," << s;
      }
    }
  EXPECT_EQ(ergebnis, kLoesung);
  EXPECT_TRUE(p.O.Hinweise.empty());
  EXPECT_TRUE(p.G.Elemente[Bedienelement::VerbAnzCB].Checked);
  EXPECT_EQ(p.G.Spielbrett.Aktive_Zeile, 2);
  EXPECT_EQ(p.G.Spielbrett.Aktive_Spalte, 3);
  // The last placed cell gives its red outline back (blue) before (2,3) gets it again.
  const auto& log = p.O.Log.Eintraege;
  const std::size_t n = log.size();
  // The indices below count back from the unsigned n and would wrap around on a short log.
  ASSERT_GE(n, 10u);
  // An outline is five entries, a move to the corner and four lines back to it. Cells are 45 apart
  // starting at 31, so (2,3) has its corner at x = 31 + 2*45 = 121 and y = 31 + 45 = 76.
  EXPECT_EQ(log[n - 5], "Bild: BewegeZu 121,76");
  EXPECT_EQ(log[n - 1], "Bild: LinieZu 121,76 stift=FF0000");
  EXPECT_NE(log[n - 6].find("stift=0000FF"), std::string::npos);
}

TEST(Laeufe, KonsequenzTexte) {
  struct Fall {
    Maske a, b, c;  // candidates of (1,1), (5,5) and, when not 0, of (9,9)
    char trenner;
    std::string text;
  };
  // The average is candidates divided by empty cells: 3/2 gives 1,5 and 4/3 is written with 15
  // significant digits. Exactly one candidate per cell counts as solved. An empty cell without
  // candidates replaces the average by a list of such cells, even if others still have some.
  const Fall faelle[] = {
      {Ziffern("2"), Ziffern("5"), 0, ',',
       "Es gibt 2 freie Optionen.\rEs gibt zur Zeit 79 bereits bestimmte Werte.\rDamit sind noch 2 Felder zu "
       "besetzen.\rJe freiem Feld gibt es also genau eine Option.\rDas SUDOKU ist damit gelöst."},
      {Ziffern("23"), Ziffern("5"), 0, ',',
       "Es gibt 3 freie Optionen.\rEs gibt zur Zeit 79 bereits bestimmte Werte.\rDamit sind noch 2 Felder zu "
       "besetzen.\rJe freiem Feld gibt es also noch 1,5 Optionen."},
      {Ziffern("23"), Ziffern("5"), 0, '.',
       "Es gibt 3 freie Optionen.\rEs gibt zur Zeit 79 bereits bestimmte Werte.\rDamit sind noch 2 Felder zu "
       "besetzen.\rJe freiem Feld gibt es also noch 1.5 Optionen."},
      {Ziffern("23"), Ziffern("5"), Ziffern("1"), ',',
       "Es gibt 4 freie Optionen.\rEs gibt zur Zeit 78 bereits bestimmte Werte.\rDamit sind noch 3 Felder zu "
       "besetzen.\rJe freiem Feld gibt es also noch 1,33333333333333 Optionen."},
      {0, Ziffern("5"), 0, ',',
       "Es gibt 1 freie Optionen.\rEs gibt zur Zeit 79 bereits bestimmte Werte.\rDamit sind noch 2 Felder zu "
       "besetzen.\rAllerdings gilt:\rIn Zeile 1, Spalte 1 gibt es keine Option.\rDas SUDOKU ist damit "
       "unlösbar."},
      {0, 0, Ziffern("1"), ',',
       "Es gibt 1 freie Optionen.\rEs gibt zur Zeit 78 bereits bestimmte Werte.\rDamit sind noch 3 Felder zu "
       "besetzen.\rAllerdings gilt:\rIn Zeile 1, Spalte 1 gibt es keine Option.\rIn Zeile 5, Spalte 5 gibt "
       "es keine "
       "Option.\rDas SUDOKU ist damit unlösbar."},
  };
  for (const Fall& f : faelle) {
    Programm p;
    std::string t = kLoesung;
    // Indices 0 and 40 are (1,1) and (5,5), index 80 is (9,9). Two cleared cells leave 79 placed
    // digits, three leave 78.
    t[0] = t[40] = '0';
    if (f.c) t[80] = '0';
    Setze(p.G, t.c_str());
    p.G.Spielbrett.Opt[1][1] = f.a;
    p.G.Spielbrett.Opt[5][5] = f.b;
    p.G.Spielbrett.Opt[9][9] = f.c;
    // The masks were written directly into the board, so the totals have to be counted anew before
    // the button reports them.
    p.G.AnzOptBer();
    // The decimal separator comes from the surface, so the same board must give 1,5 or 1.5.
    p.O.Trenner = f.trenner;
    p.G.Befehl(Bedienelement::KonsequenzBtn);
    ASSERT_EQ(p.O.Hinweise.size(), 1u);
    // A notice is logged as title, text and button, separated by bars; \r breaks the lines within
    // the text.
    EXPECT_EQ(p.O.Hinweise[0], "Anzahl der freienOptionen - Konsequenzen|" + f.text + "|weiter");
  }
  Programm p;
  // On a full board there is no empty cell to divide by, and a text of its own takes the place of
  // the figures.
  Setze(p.G, kLoesung);
  p.G.AnzOptBer();
  p.G.Pruefer.KonsequenzBtnClick();
  EXPECT_EQ(p.O.Hinweise, std::vector<std::string>{"Anzahl der freienOptionen - Konsequenzen|Es gibt keine "
                                                   "freien Optionen mehr, das SUDOKU ist gelöst.|weiter"});
}
