// Row and column fish.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_pruef_hilfen.h"

namespace {
// Digit n can stand in each of the given rows only in the given columns.
void Fisch(Brett& b, int n, const std::vector<int>& zeilen, const std::vector<int>& spalten) {
  for (int z : zeilen)
    for (int s = 1; s <= 9; ++s) {
      bool bleibt = false;
      for (int c : spalten) bleibt |= c == s;
      if (!bleibt) b.SetzeOption(z, s, n, false);
    }
}
bool Enthaelt(const std::vector<int>& v, int x) {
  for (int e : v)
    if (e == x) return true;
  return false;
}
}  // namespace

// A placed 9 outside the fish rows still carries all flags: sizes 2 and 3 count it among the
// improvements, size 4 does not; every size clears it.
TEST(Fische, ZeilenFischeStreichenInDenSpaltenUndZaehlenVerbesserungen) {
  struct Fall {
    std::vector<int> zeilen, spalten;
    Ziffer gesetzt;
    std::string text;
  };
  const Fall faelle[] = {
      {{1, 5},
       {2, 7},
       {8, 2, 9},
       "Es wurde ein Zeilen-2-Fisch (d.i. ein Kreuzflügler) entdeckt.\rEs betrifft Ziffer 4\rin den Zeilen 1 "
       "und "
       "5\rund den Spalten 2 und 7\r Diese Konfiguration liefert 14 Verbesserungen."},
      {{1, 2, 3},
       {1, 2, 3},
       {9, 1, 9},
       "Es wurde ein Zeilen-3-Fisch (d.i. ein Schwertfisch) entdeckt.\rEs betrifft Ziffer 4\rin den Zeilen "
       "1, 2 "
       "und 3\rund den Spalten 1, 2 und 3\r Diese Konfiguration liefert 18 Verbesserungen."},
      {{1, 2, 3, 4},
       {1, 2, 3, 4},
       {9, 1, 9},
       "Es wurde ein Zeilen-4-Fisch (d.i. eine Qualle) entdeckt.\rEs betrifft Ziffer 4\rin den Zeilen 1, 2, "
       "3 und "
       "4\rund den Spalten 1, 2, 3 und 4\r Diese Konfiguration liefert 19 Verbesserungen."},
  };
  for (const Fall& f : faelle) {
    Programm p;
    Brett& b = p.G.Spielbrett;
    Setze(p.G, Text({f.gesetzt}).c_str());
    b.Opt[f.gesetzt.z][f.gesetzt.s] = kAlleOptionen;
    Fisch(b, 4, f.zeilen, f.spalten);
    p.G.Elemente[Bedienelement::VerbAnzCB].Checked = true;
    p.O.Bild.Aufzeichnen = true;
    p.G.Pruefer.ZeilenFischeAusw();
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        const bool fischZeile = Enthaelt(f.zeilen, z), fischSpalte = Enthaelt(f.spalten, s);
        EXPECT_EQ(b.Optionen(z, s, 4), fischZeile == fischSpalte && (fischZeile || !fischSpalte))
            << z << "," << s;
      }
    ASSERT_EQ(p.O.Hinweise.size(), 1u);
    EXPECT_EQ(p.O.Hinweise[0], "Prüfergebnis|" + f.text + "|weiter");
    // Every candidate cell of the fish rows framed, row by row, then the notice, then the redraw.
    const auto& log = p.O.Log.Eintraege;
    int vorige = -1;
    for (int z : f.zeilen)
      for (int s : f.spalten) {
        const int i = Finde(log, FeldRahmen(z, s, "FF0000"));
        EXPECT_GT(i, vorige) << z << "," << s;
        vorige = i;
      }
    const int hinweis = Finde(log, "Hinweis: ");
    EXPECT_GT(hinweis, vorige);
    EXPECT_GT(Finde(log, kGanzNeu, hinweis), hinweis);
  }
}

// Row 3 has its only 6 in column 2, row 8 has 6 in columns 2 and 5. The size-1 fish strikes 6
// from the rest of column 2 first; the pair still counts with the positions taken before.
TEST(Fische, EinserFischVorDemPaar) {
  Programm p;
  Brett& b = p.G.Spielbrett;
  Fisch(b, 6, {3}, {2});
  Fisch(b, 6, {8}, {2, 5});
  p.G.Elemente[Bedienelement::VerbAnzCB].Checked = true;
  p.G.Pruefer.ZeilenFischeAusw();
  for (int z = 1; z <= 9; ++z) {
    EXPECT_EQ(b.Optionen(z, 2, 6), z == 3) << z;
    EXPECT_EQ(b.Optionen(z, 5, 6), z == 8) << z;
  }
  ASSERT_EQ(p.O.Hinweise.size(), 2u);
  EXPECT_EQ(p.O.Hinweise[0],
            "Prüfergebnis|Es wurde ein Zeilen-1-Fisch (d.i. ein Einsiedler) entdeckt.\rEs betrifft Ziffer "
            "6|weiter");
  EXPECT_EQ(p.O.Hinweise[1],
            "Prüfergebnis|Es wurde ein Zeilen-2-Fisch (d.i. ein Kreuzflügler) entdeckt.\rEs betrifft Ziffer "
            "6\rin den "
            "Zeilen 3 und 8\rund den Spalten 2 und 5\r Diese Konfiguration liefert 7 Verbesserungen.|weiter");
}

// Rows 2 and 6 both have their only 9 in column 4: the second size-1 step takes the 9 from the
// first row's cell and gives it back to its own; the pair then is a contradiction.
TEST(Fische, ZweiZeilenMitDerselbenEinzigenSpalteSindEinWiderspruch) {
  Programm p;
  Brett& b = p.G.Spielbrett;
  Fisch(b, 9, {2, 6}, {4});
  p.G.Pruefer.ZeilenFischeAusw();
  for (int z = 1; z <= 9; ++z) EXPECT_EQ(b.Optionen(z, 4, 9), z == 6) << z;
  ASSERT_EQ(p.O.Hinweise.size(), 1u);
  EXPECT_EQ(
      p.O.Hinweise[0],
      "Prüfergebnis|Das SUDOKU ist nicht lösbar.\rEs wurde ein Zeilen-2-Fisch (d.i. ein Kreuzflügler) "
      "entdeckt.\rAllerdings sind nur 1 Spalten wirklich besetzt.\rEs betrifft Ziffer 9\rin den Zeilen 2 und "
      "6\rund den Spalten 4 und 0|weiter");
  EXPECT_FALSE(p.G.Merker.MeldungNeu);
  p.O.Hinweise.clear();
  Fisch(b, 9, {2, 6}, {4});
  p.G.Pruefer.ZeilenFischeAusw();
  EXPECT_TRUE(p.O.Hinweise.empty());
}

// The column fish exchanges rows and columns in every step and every text.
TEST(Fische, SpaltenFischeMitAllenTexten) {
  {
    Programm p;
    Brett& b = p.G.Spielbrett;
    for (int s : {1, 5})
      for (int z = 1; z <= 9; ++z)
        if (z != 2 && z != 7) b.SetzeOption(z, s, 4, false);
    p.G.Elemente[Bedienelement::VerbAnzCB].Checked = true;
    p.G.Pruefer.SpaltenFischeAusw();
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s)
        EXPECT_EQ(b.Optionen(z, s, 4), (z == 2 || z == 7) == (s == 1 || s == 5)) << z << "," << s;
    ASSERT_EQ(p.O.Hinweise.size(), 1u);
    EXPECT_EQ(
        p.O.Hinweise[0],
        "Prüfergebnis|Es wurde ein Spalten-2-Fisch (d.i. ein Kreuzflügler) entdeckt.\rEs betrifft Ziffer "
        "4\rin den Spalten 1 und 5\rund den Zeilen 2 und 7\r Diese Konfiguration liefert 14 "
        "Verbesserungen.|weiter");
  }
  {
    Programm p;
    Brett& b = p.G.Spielbrett;
    for (int s : {2, 6})
      for (int z = 1; z <= 9; ++z)
        if (z != 4) b.SetzeOption(z, s, 9, false);
    p.G.Elemente[Bedienelement::VerbAnzCB].Checked = true;
    p.O.Bild.Aufzeichnen = true;
    p.G.Pruefer.SpaltenFischeAusw();
    for (int s = 1; s <= 9; ++s) EXPECT_EQ(b.Optionen(4, s, 9), s == 6) << s;
    const std::vector<std::string> erwartet = {
        "Prüfergebnis|Es wurde ein Spalten-1-Fisch (d.i. ein Einsiedler) entdeckt.\rEs betrifft Ziffer "
        "9|weiter",
        "Prüfergebnis|Es wurde ein Spalten-1-Fisch (d.i. ein Einsiedler) entdeckt.\rEs betrifft Ziffer "
        "9|weiter",
        "Prüfergebnis|Das SUDOKU ist nicht lösbar.\rEs wurde ein Spalten-2-Fisch (d.i. ein Kreuzflügler) "
        "entdeckt.\rAllerdings sind nur 1 Zeilen wirklich besetzt.\rEs betrifft Ziffer 9\rin den Spalten 2 "
        "und "
        "6\rund den Zeilen 4 und 0|weiter",
        "Prüfergebnis|Es wurde ein Spalten-2-Fisch (d.i. ein Kreuzflügler) entdeckt.\rEs betrifft Ziffer "
        "9\rin den "
        "Spalten 2 und 6\rund den Zeilen 4 und 0\r Diese Konfiguration liefert 0 Verbesserungen.|weiter"};
    EXPECT_EQ(p.O.Hinweise, erwartet);
    // The size-1 frame sits on the cell (row of the only place, column).
    EXPECT_NE(Finde(p.O.Log.Eintraege, FeldRahmen(4, 2, "FF0000")), -1);
  }
}

TEST(Fische, GesetzteZifferSchliesstDieZeileAus) {
  Programm p;
  Brett& b = p.G.Spielbrett;
  Setze(p.G, Text({{5, 9, 4}}).c_str());
  Fisch(b, 4, {1, 5}, {2, 7});
  const Brett vorher = b;
  p.G.Pruefer.ZeilenFischeAusw();
  EXPECT_EQ(b.Opt, vorher.Opt);
}
