/*
 * Checks the candidate counts of the board and the colour codes used in files. AnzOptBer derives
 * AnzOptionen from Setzungen and Opt; index 10 holds the sums per row, per column and, at
 * [10][10], for the whole board.
 */
#include <gtest/gtest.h>

#include "testoberflaeche.h"

TEST(Brett, StartZaehltAlleOptionen) {
  Programm p;
  p.G.AnzOptBer();
  // Nine open cells with nine candidates each make 81, and nine such rows make 729.
  for (int z = 1; z <= 9; ++z) {
    EXPECT_EQ(p.G.Spielbrett.AnzOptionen[z][10], 81);
    EXPECT_EQ(p.G.Spielbrett.AnzOptionen[10][z], 81);
  }
  EXPECT_EQ(p.G.Spielbrett.AnzOptionen[10][10], 729);
  EXPECT_EQ(p.G.Elemente[Bedienelement::FreieOptionenEd].Text, "729");
}

TEST(Brett, GefuellteUndLeereZellenOhneOptionenZaehlenNull) {
  Programm p;
  p.G.Spielbrett.Setzungen[1][1] = 5;  // flags still set: counts 0 anyway
  p.G.Spielbrett.Opt[2][2] = 0;        // empty without candidates
  p.G.Spielbrett.Opt[2][3] = Bit(4) | Bit(7);
  p.G.AnzOptBer();
  EXPECT_EQ(p.G.Spielbrett.AnzOptionen[1][1], 0);
  EXPECT_EQ(p.G.Spielbrett.AnzOptionen[2][2], 0);
  EXPECT_EQ(p.G.Spielbrett.AnzOptionen[2][3], 2);
  EXPECT_EQ(p.G.Spielbrett.AnzOptionen[1][10], 72);
  // Seven untouched cells, none from (2,2) and two from (2,3) make 65.
  EXPECT_EQ(p.G.Spielbrett.AnzOptionen[2][10], 9 * 7 + 2);
  EXPECT_EQ(p.G.Spielbrett.AnzOptionen[10][1], 72);
  EXPECT_EQ(p.G.Spielbrett.AnzOptionen[10][10], 729 - 9 - 9 - 7);
}

TEST(Farben, DateiCodesHinUndZurueck) {
  struct Fall {
    Farbe f;
    char code;
    Farbe zurueck;
  };
  // Fenstertext shares code '0' with Weiss and so comes back as Weiss; the return colour therefore
  // needs its own field.
  const Fall faelle[] = {
      {Farben::Weiss, '0', Farben::Weiss},     {Farben::Fenstertext, '0', Farben::Weiss},
      {Farben::Schwarz, '1', Farben::Schwarz}, {Farben::Kastanie, '2', Farben::Kastanie},
      {Farben::Gruen, '3', Farben::Gruen},     {Farben::Aqua, '4', Farben::Aqua},
      {Farben::Rot, '5', Farben::Rot},         {Farben::Oliv, '6', Farben::Oliv},
      {Farben::Blau, '7', Farben::Blau},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(DateiCode(f.f), f.code);
    EXPECT_EQ(FarbeAusCode(f.code), f.zurueck);
  }
  // Characters outside '0' to '7' fall back to Weiss.
  for (char c : {'8', '9', 'x', ' ', '\0'}) EXPECT_EQ(FarbeAusCode(c), Farben::Weiss) << c;
  EXPECT_NE(Farben::Fenstertext, Farben::Schwarz);
}
