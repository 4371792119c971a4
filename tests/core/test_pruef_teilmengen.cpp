// Safe subsets of rows, columns and boxes.

#include <gtest/gtest.h>

#include <string>

#include "test_pruef_hilfen.h"

TEST(Teilmengen, ZeigeBZFeld) {
  EXPECT_EQ(ZeigeBZFeld(Ziffern("37")), "**3***7**");
  EXPECT_EQ(ZeigeBZFeld(0), "*********");
  EXPECT_EQ(ZeigeBZFeld(kAlleOptionen), "123456789");
}

// Row 1 empty; 3, 5 and 8 can stand only in columns 4, 6 and 9.
TEST(Teilmengen, DreierInVollerZeileStreichtUndErklaert) {
  Programm p;
  Brett& b = p.G.Spielbrett;
  for (int n : {3, 5, 8}) Streiche(b, n, Zeile(1), {{1, 4}, {1, 6}, {1, 9}});
  p.G.Elemente[Bedienelement::VerbAnzCB].Checked = true;
  p.O.Bild.Aufzeichnen = true;
  p.G.Pruefer.SichereTeilmengenZeilen();
  for (int s = 1; s <= 9; ++s) EXPECT_EQ(Opt(b, 1, s), (s == 4 || s == 6 || s == 9) ? "358" : "124679") << s;
  EXPECT_EQ(Opt(b, 2, 4), "123456789");
  ASSERT_EQ(p.O.Hinweise.size(), 1u);
  EXPECT_EQ(
      p.O.Hinweise[0],
      "Prüfergebnis:|Eine sichere Teilmenge einer Zeile wurde gefunden\r\rZeile 1\rUmfang der Teilmenge "
      "3\rAnzahl der Optionen innerhalb der Teilmenge 9\rAnzahl der Optionen außerhalb der Teilmenge "
      "6\rAnzahl der Optionen, die nur im Inneren der Teilmenge vorkommen 3\rZiffern, die nur innerhalb der "
      "Felder vorkommen: **3*5**8*|weiter");
  // Row frame, the three cells in yellow, the notice, then the redraw.
  const auto& log = p.O.Log.Eintraege;
  const int rahmen = Finde(log, "Bild: Rechteck 28,28,435,75 stift=0000FF/3 leer");
  const int gelb = Finde(log, "Bild: Rechteck 166,31,206,71 stift=FFFFFF/1 voll=FFFF00");
  const int hinweis = Finde(log, "Hinweis: ");
  ASSERT_GE(rahmen, 0);
  EXPECT_LT(rahmen, gelb);
  EXPECT_LT(gelb, hinweis);
  EXPECT_NE(Finde(log, "Bild: Rechteck 391,31,431,71 stift=FFFFFF/1 voll=FFFF00"), -1);
  EXPECT_NE(Finde(log, kGanzNeu, hinweis), -1);
}

// Row 1 with NFrei empty cells (the others placed) missing the digits 1..NFrei; 1..k can stand
// only in the first k of them. The subset is applied always, explained only for 1 < k < NFrei/2.
TEST(Teilmengen, ErklaerungNurFuerKleineTeilmengenGrosserEinheiten) {
  struct Fall {
    int nFrei, k;
    bool hinweis;
  };
  const Fall faelle[] = {{9, 1, false}, {9, 2, true},  {9, 3, true}, {9, 4, false}, {8, 3, true},
                         {7, 2, true},  {7, 3, false}, {6, 2, true}, {5, 2, false}, {4, 2, false}};
  for (const Fall& f : faelle) {
    Programm p;
    Brett& b = p.G.Spielbrett;
    for (int s = f.nFrei + 1; s <= 9; ++s) b.Setzungen[1][s] = 9 + f.nFrei + 1 - s;
    Maske alle = 0, rest = 0;
    for (int n = 1; n <= f.nFrei; ++n) alle |= Bit(n);
    for (int n = f.k + 1; n <= f.nFrei; ++n) rest |= Bit(n);
    for (int s = 1; s <= f.nFrei; ++s) b.Opt[1][s] = s <= f.k ? alle : rest;
    p.G.Elemente[Bedienelement::VerbAnzCB].Checked = true;
    p.G.Pruefer.SichereTeilmengenZeilen();
    const Maske klein = alle & Maske(~rest);
    for (int s = 1; s <= f.nFrei; ++s)
      EXPECT_EQ(b.Opt[1][s], s <= f.k ? klein : rest) << f.nFrei << "/" << f.k << " " << s;
    EXPECT_EQ(p.O.Hinweise.size(), f.hinweis ? 1u : 0u) << f.nFrei << "/" << f.k;
  }
}

// The hidden single {1} is applied first, so the pair {1,2} evaluated right after it sees the
// cell reduced: four digits inside, not nine.
TEST(Teilmengen, JedeBewertungSiehtDieStreichungenDerVorigen) {
  Programm p;
  Brett& b = p.G.Spielbrett;
  Streiche(b, 1, Zeile(1), {{1, 1}});
  Streiche(b, 2, Zeile(1), {{1, 1}, {1, 2}});
  b.Opt[1][2] = Ziffern("256");
  p.G.Elemente[Bedienelement::VerbAnzCB].Checked = true;
  p.G.Pruefer.SichereTeilmengenZeilen();
  EXPECT_EQ(Opt(b, 1, 1), "1");
  EXPECT_EQ(Opt(b, 1, 2), "2");
  ASSERT_EQ(p.O.Hinweise.size(), 1u);
  EXPECT_NE(p.O.Hinweise[0].find("\rUmfang der Teilmenge 2\rAnzahl der Optionen innerhalb der Teilmenge 4\r"),
            std::string::npos)
      << p.O.Hinweise[0];
}

// Two empty cells, both with the single candidate 6: the pair has one digit for two cells. The
// notice comes first, then the row frame and the two grey cells; later contradictions stay
// silent until "Neu".
TEST(Teilmengen, WiderspruchWirdEinmalGemeldetUndGrauMarkiert) {
  Programm p;
  Brett& b = p.G.Spielbrett;
  Setze(p.G, "000000000000000000001234578");  // row 3: (3,1) and (3,2) empty
  b.Opt[3][1] = b.Opt[3][2] = Ziffern("6");
  p.O.Bild.Aufzeichnen = true;
  p.G.Pruefer.SichereTeilmengenZeilen();
  ASSERT_EQ(p.O.Hinweise.size(), 1u);
  EXPECT_EQ(p.O.Hinweise[0],
            "Analyse von Teilmengen|Das SUDOKU ist nicht lösbar.\r2 Felder besitzen nur 1 mögliche "
            "Setzungen.|weiter");
  EXPECT_FALSE(p.G.Merker.MeldungNeu);
  const auto& log = p.O.Log.Eintraege;
  const int hinweis = Finde(log, "Hinweis: ");
  const int rahmen = Finde(log, "Bild: Rechteck 28,118,435,165 stift=0000FF/3 leer");
  EXPECT_LT(hinweis, rahmen);
  EXPECT_LT(rahmen, Finde(log, "Bild: Rechteck 31,121,71,161 stift=FFFFFF/1 voll=808080"));
  EXPECT_LT(rahmen, Finde(log, "Bild: Rechteck 76,121,116,161 stift=FFFFFF/1 voll=808080"));
  EXPECT_EQ(Opt(b, 3, 1), "6");

  p.G.Pruefer.SichereTeilmengenSpalten();
  p.G.Pruefer.SichereTeilmengenZeilen();
  EXPECT_EQ(p.O.Hinweise.size(), 1u);
}

TEST(Teilmengen, WiderspruecheSchweigenWaehrendEinerLoesung) {
  Programm p;
  Setze(p.G, "000000000000000000001234578");
  p.G.Spielbrett.Opt[3][1] = p.G.Spielbrett.Opt[3][2] = Ziffern("6");
  p.G.Merker.KeinOptLauf = false;
  p.G.Pruefer.SichereTeilmengenZeilen();
  EXPECT_TRUE(p.O.Hinweise.empty());
  EXPECT_TRUE(p.G.Merker.MeldungNeu);
}

// Box 5 holds a naked pair {4, 7} at (4,4) and (6,6); it is found as its complement, the seven
// other cells being the only places of the other seven digits.
TEST(Teilmengen, NacktesPaarUeberDasKomplementImQuadranten) {
  Programm p;
  Brett& b = p.G.Spielbrett;
  b.Opt[4][4] = b.Opt[6][6] = Ziffern("47");
  p.G.Pruefer.SichereTeilmengenQuadranten();
  for (auto [z, s] : Quadrant(5))
    EXPECT_EQ(Opt(b, z, s), (z == 4 && s == 4) || (z == 6 && s == 6) ? "47" : "1235689") << z << "," << s;
  EXPECT_EQ(Opt(b, 4, 1), "123456789");
}

TEST(Teilmengen, LeereEinheitenBleibenUnveraendert) {
  Programm p;
  p.G.Elemente[Bedienelement::VerbAnzCB].Checked = true;
  for (int nr : {10, 11, 12}) p.G.Pruefer.Pruefung(nr);
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) ASSERT_EQ(p.G.Spielbrett.Opt[z][s], kAlleOptionen);
  EXPECT_TRUE(p.O.Hinweise.empty());
}
