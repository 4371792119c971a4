// Digit entry, the input check, moving keys and deletion.

#include <gtest/gtest.h>

#include "testoberflaeche.h"

namespace {
// The cell is activated first because FormKeyPress acts on the active cell. The empty second
// argument names no edit, so the key goes to the grid.
void Tippe(Gitterlupe& g, int z, int s, const std::string& taste) {
  g.SetzeAktiv(z, s, true);
  g.FormKeyPress(taste, "");
}
}  // namespace

// The first digit typed gets step 1 in Schritt, and Takt holds the number of the last step given.
// Cells are indexed from 1 to 9; AnzOptionen[10][10] lies outside them and holds the figure shown
// in FreieOptionenEd.
TEST(Eingabe, ZifferWirdGesetztUndGezaehlt) {
  Programm p;
  Tippe(p.G, 3, 4, "7");
  EXPECT_EQ(p.G.Spielbrett.Setzungen[3][4], 7);
  EXPECT_EQ(p.G.Spielbrett.Schritt[3][4], 1);
  EXPECT_EQ(p.G.Spielbrett.Takt, 1);
  EXPECT_EQ(p.G.Spielbrett.Opt[3][4], 0);
  EXPECT_EQ(p.G.Spielbrett.ClZiffer[3][4], Farben::Schwarz);  // entry mode after start
  EXPECT_EQ(p.G.Spielbrett.SetzungenStart[3][4], 7);
  EXPECT_EQ(p.G.Elemente[Bedienelement::FreieOptionenEd].Text,
            std::to_string(p.G.Spielbrett.AnzOptionen[10][10]));
  EXPECT_TRUE(p.O.Meldungen.empty());
}

// Once NeuBtClick has ended the entry of start values, a typed digit gets another colour and is no
// longer copied to SetzungenStart, unlike in the test above.
TEST(Eingabe, NachStartwertenKastanienbraun) {
  Programm p;
  p.G.NeuBtClick();  // ends start-value entry
  Tippe(p.G, 1, 1, "2");
  EXPECT_EQ(p.G.Spielbrett.ClZiffer[1][1], Farben::Kastanie);
  EXPECT_EQ(p.G.Spielbrett.SetzungenStart[1][1], 0);
}

// A refused digit still uses up a step: the first 5 takes step 1, the second raises Takt to 2 and
// leaves 2 in Schritt[2][7], although Setzungen[2][7] is back to 0.
TEST(Eingabe, DoppelteZifferWirdAbgewiesen) {
  Programm p;
  Tippe(p.G, 2, 1, "5");
  Tippe(p.G, 2, 7, "5");
  ASSERT_EQ(p.O.Meldungen.size(), 1u);
  EXPECT_EQ(p.O.Meldungen[0], "Die Eingabe 5 ist in der aktiven Zelle (2,7) nicht möglich");
  EXPECT_EQ(p.G.Spielbrett.Setzungen[2][1], 5);
  EXPECT_EQ(p.G.Spielbrett.Setzungen[2][7], 0);
  EXPECT_EQ(p.G.Spielbrett.Opt[2][7], 0);  // no candidates until the next check run
  EXPECT_EQ(p.G.Spielbrett.Takt, 2);
  EXPECT_EQ(p.G.Spielbrett.Schritt[2][7], 2);
}

TEST(Eingabe, ZifferErsetztZiffer) {
  Programm p;
  Tippe(p.G, 4, 4, "3");
  Tippe(p.G, 4, 4, "5");
  EXPECT_EQ(p.G.Spielbrett.Setzungen[4][4], 5);
  // The replacement counts as a new step; the cell does not keep the 1 it got for the 3.
  EXPECT_EQ(p.G.Spielbrett.Schritt[4][4], 2);
  EXPECT_TRUE(p.O.Meldungen.empty());
}

// The check looks at the whole board, not just at the cell typed into. The two 5s get steps 1 and
// 2 unchecked; typing the 1 as step 3 makes the check find them, so it clears the later 5 and the
// 1 is refused because the check failed.
TEST(Eingabe, OhnePruefungBleibenDoppelteBisZurNaechstenGeprueftenEingabe) {
  Programm p;
  p.G.Elemente[Bedienelement::EUeberPr].Checked = false;
  Tippe(p.G, 1, 1, "5");
  Tippe(p.G, 1, 9, "5");
  EXPECT_EQ(p.G.Spielbrett.Setzungen[1][9], 5);
  p.G.Elemente[Bedienelement::EUeberPr].Checked = true;
  Tippe(p.G, 9, 9, "1");  // conflicts with nothing, refused all the same
  EXPECT_EQ(p.G.Spielbrett.Setzungen[1][1], 5);
  EXPECT_EQ(p.G.Spielbrett.Setzungen[1][9], 0);  // the later 5 went
  EXPECT_EQ(p.G.Spielbrett.Setzungen[9][9], 0);
  ASSERT_EQ(p.O.Meldungen.size(), 1u);
  EXPECT_EQ(p.O.Meldungen[0], "Die Eingabe 1 ist in der aktiven Zelle (9,9) nicht möglich");
}

// Of two equal digits in a column, row or box, the one with the higher Schritt is cleared,
// wherever it stands: with step 2 at (1,5) and step 1 at (7,5), the lower cell stays. With equal
// steps the first one found goes, so (4,2) is cleared and (4,8) stays.
TEST(Eingabe, PruefungEntferntSpaetereBeiGleichemSchrittDieZuerstGefundene) {
  struct Fall {
    const char* name;
    int z1, s1, schritt1, z2, s2, schritt2;
    int bleibtZ, bleibtS;
  };
  const Fall faelle[] = {
      {"Spalte, spaeter unten", 1, 5, 1, 7, 5, 2, 1, 5},
      {"Spalte, spaeter oben", 1, 5, 2, 7, 5, 1, 7, 5},
      {"Zeile, gleiche Schritte", 4, 2, 3, 4, 8, 3, 4, 8},
      {"Quadrat, spaeter vorne", 7, 7, 5, 9, 9, 4, 9, 9},
  };
  for (const Fall& f : faelle) {
    Programm p;
    // Written straight to the board, because typing would run the check at once and number the
    // steps in the order of typing, which rules out equal steps.
    p.G.Spielbrett.Setzungen[f.z1][f.s1] = 6;
    p.G.Spielbrett.Schritt[f.z1][f.s1] = f.schritt1;
    p.G.Spielbrett.Setzungen[f.z2][f.s2] = 6;
    p.G.Spielbrett.Schritt[f.z2][f.s2] = f.schritt2;
    // The result is false even though the conflict is gone afterwards: it tells that something had
    // to be cleared.
    EXPECT_FALSE(p.G.EingabeUberpruefung()) << f.name;
    // Counting over the whole board shows that exactly one of the pair went, neither both nor
    // none.
    int uebrig = 0;
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) uebrig += p.G.Spielbrett.Setzungen[z][s] == 6;
    EXPECT_EQ(uebrig, 1) << f.name;
    EXPECT_EQ(p.G.Spielbrett.Setzungen[f.bleibtZ][f.bleibtS], 6) << f.name;
    EXPECT_EQ(p.G.Spielbrett.Schritt[f.z1][f.s1], f.schritt1) << f.name;  // only the digit is cleared
  }
}

// The keys a and d move left and right, w and y up and down, and s moves right like d. At an edge
// the active cell stays where it is, without wrapping round and without a message.
TEST(Eingabe, BewegungstastenUndRaender) {
  struct Fall {
    int z, s;
    const char* taste;
    int zNeu, sNeu;
  };
  const Fall faelle[] = {
      {5, 5, "a", 5, 4}, {5, 5, "d", 5, 6}, {5, 5, "s", 5, 6}, {5, 5, "w", 4, 5}, {5, 5, "y", 6, 5},
      {9, 9, "s", 9, 9}, {9, 9, "d", 9, 9}, {9, 9, "y", 9, 9}, {1, 1, "a", 1, 1}, {1, 1, "w", 1, 1},
  };
  for (const Fall& f : faelle) {
    Programm p;
    Tippe(p.G, f.z, f.s, f.taste);
    EXPECT_EQ(p.G.Spielbrett.Aktive_Zeile, f.zNeu) << f.taste << " at " << f.z << "," << f.s;
    EXPECT_EQ(p.G.Spielbrett.Aktive_Spalte, f.sNeu) << f.taste << " at " << f.z << "," << f.s;
    EXPECT_TRUE(p.O.Meldungen.empty());
  }
}

// Characters that are neither a digit from 1 to 9 nor a moving key are reported, with or without
// an active cell. Capital A is not taken for the moving key a, and ä must reach the message whole
// although UTF-8 needs two bytes for it.
TEST(Eingabe, UnbekannteZeichenMeldenOhneAenderung) {
  struct Fall {
    const char* taste;
    bool aktiv;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"x", true, "Die Eingabe x ist in der aktiven Zelle (3,4) nicht möglich"},
      {"0", true, "Die Eingabe 0 ist in der aktiven Zelle (3,4) nicht möglich"},
      {"A", true, "Die Eingabe A ist in der aktiven Zelle (3,4) nicht möglich"},
      {" ", true, "Die Eingabe   ist in der aktiven Zelle (3,4) nicht möglich"},
      {"ä", true, "Die Eingabe ä ist in der aktiven Zelle (3,4) nicht möglich"},
      {"x", false, "Die Eingabe x ist in der aktiven Zelle (0,0) nicht möglich"},
  };
  for (const Fall& f : faelle) {
    Programm p;
    // Puts a digit into the cell, so that a wrong key which cleared or overwrote it would show in
    // the comparison below.
    Tippe(p.G, 3, 4, "8");
    // x = 440 lies to the right of the ninth column, so the click leaves no cell active, which the
    // message shows as (0,0).
    if (!f.aktiv) p.G.SImageMouseDown(440, 100);
    const Brett vorher = p.G.Spielbrett;
    p.G.FormKeyPress(f.taste, "");
    ASSERT_EQ(p.O.Meldungen.size(), 1u) << f.taste;
    EXPECT_EQ(p.O.Meldungen[0], f.meldung);
    EXPECT_EQ(p.G.Spielbrett.Setzungen, vorher.Setzungen);
    EXPECT_EQ(p.G.Spielbrett.Takt, vorher.Takt);
  }
}

// Without an active cell a digit is dropped silently, while an unknown character is still reported
// in that state.
TEST(Eingabe, ZifferOhneAktiveZelleTutNichts) {
  Programm p;
  p.G.FormKeyPress("5", "");
  EXPECT_EQ(p.G.Spielbrett.Takt, 0);
  EXPECT_TRUE(p.O.Meldungen.empty());
}

// A false result means the grid did not take the key and leaves it to the edit that has the focus.
// FreieOptionenEd is not one of the edits that keep their keys, so a digit pressed there still
// lands in the active cell.
TEST(Eingabe, TastenDerEigenenEditsGehenNichtInsGitter) {
  Programm p;
  p.G.SetzeAktiv(1, 1, true);
  for (const char* edit : {"MaxAnzLoesEd", "SudKommentarEd", "ZyklusEd", "ZifPermutEd", "EntwMemo"})
    EXPECT_FALSE(p.G.FormKeyPress("5", edit)) << edit;
  EXPECT_EQ(p.G.Spielbrett.Setzungen[1][1], 0);
  EXPECT_TRUE(p.G.FormKeyPress("5", "FreieOptionenEd"));
  EXPECT_EQ(p.G.Spielbrett.Setzungen[1][1], 5);
}

TEST(Eingabe, TastenGehenInDenSpeicherNachKlickDorthin) {
  Programm p;
  p.G.SetzeAktiv(1, 1, true);
  // While this flag is set, keys belong to Startdaten, which must then not be read-only. A click
  // into the grid clears the flag, and after the next key Startdaten is read-only again.
  p.G.Merker.EingabeInSpeicher = true;
  EXPECT_FALSE(p.G.FormKeyPress("5", ""));
  EXPECT_FALSE(p.G.Elemente[Bedienelement::Startdaten].ReadOnly);
  EXPECT_EQ(p.G.Spielbrett.Setzungen[1][1], 0);
  p.G.SImageMouseDown(100, 100);
  EXPECT_FALSE(p.G.Merker.EingabeInSpeicher);
  EXPECT_TRUE(p.G.FormKeyPress("5", ""));
  EXPECT_TRUE(p.G.Elemente[Bedienelement::Startdaten].ReadOnly);
}

TEST(Maus, KlickAktiviertZelle) {
  struct Fall {
    int x, y, z, s;
  };
  // The border between the first and second cell runs between 75 and 76 in both directions. The
  // last case lies outside the grid and gives 0,0, no active cell.
  const Fall faelle[] = {{5, 5, 1, 1},   {73, 40, 1, 1},   {75, 75, 1, 1},
                         {76, 76, 2, 2}, {435, 435, 9, 9}, {440, 100, 0, 0}};
  for (const Fall& f : faelle) {
    Programm p;
    // Starting from (5,5), which no case expects, shows that the click itself set the result.
    p.G.SetzeAktiv(5, 5, true);
    p.G.SImageMouseDown(f.x, f.y);
    EXPECT_EQ(p.G.Spielbrett.Aktive_Zeile, f.z) << f.x << "," << f.y;
    EXPECT_EQ(p.G.Spielbrett.Aktive_Spalte, f.s) << f.x << "," << f.y;
  }
}

// Step numbers stay without gaps: when step 2 is deleted, step 3 becomes 2 and Takt falls from 3
// to 2, so the next entry continues the sequence.
TEST(Loeschen, SchrittnummernRueckenNach) {
  Programm p;
  Tippe(p.G, 1, 1, "1");  // A: step 1
  Tippe(p.G, 5, 5, "2");  // B: step 2
  Tippe(p.G, 9, 9, "3");  // C: step 3
  p.G.SetzeAktiv(5, 5, true);
  p.G.EingabeLoeschen();
  EXPECT_EQ(p.G.Spielbrett.Setzungen[5][5], 0);
  EXPECT_EQ(p.G.Spielbrett.ClZiffer[5][5], Farben::Weiss);
  EXPECT_EQ(p.G.Spielbrett.Schritt[1][1], 1);
  EXPECT_EQ(p.G.Spielbrett.Schritt[5][5], 0);
  EXPECT_EQ(p.G.Spielbrett.Schritt[9][9], 2);
  EXPECT_EQ(p.G.Spielbrett.Takt, 2);
  EXPECT_EQ(p.G.Spielbrett.Aktive_Zeile, 5);  // the deleted cell stays active
  p.G.SetzeAktiv(2, 2, true);
  p.G.EingabeLoeschen();  // never held a digit: no renumbering
  EXPECT_EQ(p.G.Spielbrett.Takt, 2);
  EXPECT_EQ(p.G.Spielbrett.Schritt[9][9], 2);
}

// With QuadLoeschCB checked, the deletion also covers the cells mirrored to row 10 - z and column
// 10 - s. For (2,3) these are rows 2 and 8 with columns 3 and 7, four cells; on the middle row or
// column cells coincide, leaving two, and (5,5) leaves one.
TEST(Loeschen, SymmetrischUmDieMitte) {
  struct Fall {
    int z, s;
    std::vector<std::pair<int, int>> geloescht;
  };
  const Fall faelle[] = {
      {2, 3, {{2, 3}, {2, 7}, {8, 3}, {8, 7}}},
      {5, 5, {{5, 5}}},
      {5, 2, {{5, 2}, {5, 8}}},
      {2, 5, {{2, 5}, {8, 5}}},
  };
  for (const Fall& f : faelle) {
    Programm p;
    p.G.Elemente[Bedienelement::EUeberPr].Checked = false;  // fill every cell with something
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) Tippe(p.G, z, s, "1");
    p.G.Elemente[Bedienelement::QuadLoeschCB].Checked = true;
    p.G.SetzeAktiv(f.z, f.s, true);
    p.G.EingabeLoeschen();
    int leer = 0;
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) leer += p.G.Spielbrett.Setzungen[z][s] == 0;
    EXPECT_EQ(leer, int(f.geloescht.size())) << f.z << "," << f.s;
    for (auto [z, s] : f.geloescht) EXPECT_EQ(p.G.Spielbrett.Setzungen[z][s], 0) << z << "," << s;
    // Each distinct cell takes back one step, so coinciding mirror cells must not count twice: 81
    // - 4 = 77 for (2,3), but 80 for (5,5).
    EXPECT_EQ(p.G.Spielbrett.Takt, 81 - int(f.geloescht.size()));
  }
}
