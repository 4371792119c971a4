// The three eliminations and the three count evaluations.

#include <gtest/gtest.h>

#include <string>

#include "test_pruef_hilfen.h"

namespace {
// Every cell, the placed ones included, with all nine flags: as right after "Eimfache Prüfung"
// reset them.
void AlleOptionen(Brett& b) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) b.Opt[z][s] = kAlleOptionen;
}
}  // namespace

TEST(Eliminationen, StreichenDieGesetzteZifferInIhrerEinheitAuchImGesetztenFeld) {
  struct Fall {
    int nr;
    bool (*betroffen)(int z, int s);
  };
  const Fall faelle[] = {
      {1, [](int z, int) { return z == 3; }},
      {2, [](int, int s) { return s == 4; }},
      {3, [](int z, int s) { return z <= 3 && s >= 4 && s <= 6; }},
  };
  for (const Fall& f : faelle) {
    Programm p;
    Setze(p.G, "000000000000000000000500000");  // a 5 at (3,4)
    AlleOptionen(p.G.Spielbrett);
    p.G.Pruefer.Pruefung(f.nr);
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s)
        EXPECT_EQ(Opt(p.G.Spielbrett, z, s), f.betroffen(z, s) ? "12346789" : "123456789")
            << "check " << f.nr << " cell " << z << "," << s;
  }
}

TEST(Eliminationen, LeeresGitterBleibtUnveraendert) {
  Programm p;
  for (int nr = 1; nr <= 6; ++nr) p.G.Pruefer.Pruefung(nr);
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) ASSERT_EQ(p.G.Spielbrett.Opt[z][s], kAlleOptionen);
  for (int i = 1; i <= 9; ++i)
    for (int n = 1; n <= 9; ++n) {
      EXPECT_EQ(p.G.Spielbrett.ZeilenAnz[i][n], 9);
      EXPECT_EQ(p.G.Spielbrett.SpaltenAnz[i][n], 9);
      EXPECT_EQ(p.G.Spielbrett.QuadrantenAnz[(i - 1) / 3 + 1][(i - 1) % 3 + 1][n], 9);
    }
}

// A 6 whose only place in row 5, column 3 and box 4 is (5,3); placed cells (8,3) and (5,8)
// still carry all flags. The line evaluations clear the crossing lines in placed cells too, the
// box evaluation only in empty ones.
TEST(AnzahlAuswertungen, VersteckterEinzelnerUndGesetzteFelder) {
  struct Fall {
    int nr;
    bool gesetzteVerlieren;
  };
  for (const Fall f : {Fall{4, true}, Fall{5, true}, Fall{6, false}}) {
    Programm p;
    Brett& b = p.G.Spielbrett;
    std::string text(81, '0');
    text[4 * 9 + 7] = '2';  // (5,8)
    text[7 * 9 + 2] = '1';  // (8,3)
    Setze(p.G, text.c_str());
    AlleOptionen(b);
    Streiche(b, 6, Zeile(5), {{5, 3}});
    Streiche(b, 6, Spalte(3), {{5, 3}});
    Streiche(b, 6, Quadrant(4), {{5, 3}});
    b.SetzeOption(8, 3, 6, true);
    b.SetzeOption(5, 8, 6, true);
    p.G.Pruefer.Pruefung(f.nr);
    EXPECT_EQ(Opt(b, 5, 3), "6") << f.nr;
    EXPECT_EQ(b.Optionen(8, 3, 6), !f.gesetzteVerlieren) << f.nr;
    EXPECT_EQ(b.Optionen(5, 8, 6), !f.gesetzteVerlieren) << f.nr;
    EXPECT_EQ(Opt(b, 1, 1), "123456789") << f.nr;  // untouched elsewhere
    EXPECT_EQ(Opt(b, 5, 1), "12345789") << f.nr;
  }
}

// The contradictory row: (1,8) with {2, 7}, (1,9) with nothing. Both counts are one; 2 goes
// first and strikes 7 from the cell, so the stale count of 7 then finds no cell and the rest of
// column 8 keeps its 7.
TEST(AnzahlAuswertungen, ZeilenzaehlungWirdNichtNachgefuehrt) {
  Programm p;
  Brett& b = p.G.Spielbrett;
  Setze(p.G, "1345689");
  b.Opt[1][8] = Ziffern("27");
  b.Opt[1][9] = 0;
  p.G.Pruefer.ZeilenAnzAuswertung();
  EXPECT_EQ(Opt(b, 1, 8), "2");
  EXPECT_EQ(Opt(b, 1, 9), "");
  EXPECT_EQ(b.ZeilenAnz[1][2], 1);
  EXPECT_EQ(b.ZeilenAnz[1][7], 1);
  for (int z = 2; z <= 9; ++z) {
    EXPECT_FALSE(b.Optionen(z, 8, 2)) << z;
    EXPECT_TRUE(b.Optionen(z, 8, 7)) << z;
  }
}

// Without the row elimination, a placed 4 is not looked at: the row's one empty cell that still
// has 4 is reduced to it.
TEST(AnzahlAuswertungen, GesetzteZiffernWerdenNichtBeachtet) {
  Programm p;
  Setze(p.G, "41235678");
  p.G.Spielbrett.Opt[1][9] = Ziffern("49");
  p.G.Pruefer.ZeilenAnzAuswertung();
  EXPECT_EQ(Opt(p.G.Spielbrett, 1, 9), "4");
}

// Box 1 has its only 4 at (1,1); box 2 has 4 at (1,4) and (2,4). Box 1 strikes 4 from row 1, so
// box 2, counted after that, has its only 4 at (2,4).
TEST(AnzahlAuswertungen, QuadrantZaehltNachDenStreichungenDerVorigen) {
  Programm p;
  Brett& b = p.G.Spielbrett;
  Streiche(b, 4, Quadrant(1), {{1, 1}});
  Streiche(b, 4, Quadrant(2), {{1, 4}, {2, 4}});
  p.G.Pruefer.QuadrantenAnzAuswertung();
  EXPECT_EQ(Opt(b, 1, 1), "4");
  EXPECT_FALSE(b.Optionen(1, 4, 4));
  EXPECT_EQ(Opt(b, 2, 4), "4");
  EXPECT_EQ(b.QuadrantenAnz[1][2][4], 1);
}
