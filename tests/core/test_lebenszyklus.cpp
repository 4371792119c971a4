// Program start, "Neu", the start values.

#include <gtest/gtest.h>

#include "testoberflaeche.h"

// The tests press buttons by calling the program's handlers and then read captions, flags and
// board fields directly. NeuBt is one button with two jobs: it ends the entry of start values, or,
// while its caption reads "Neu", clears the board and opens that entry again, so the order of
// presses decides what each one does. Digits are typed by choosing a cell with SetzeAktiv and then
// calling FormKeyPress. Each test starts from a Programm of its own.
TEST(Lebenszyklus, NachDemStart) {
  Programm p;
  EXPECT_EQ(p.G.Elemente[Bedienelement::NeuBt].Caption, "Ende Eingabe Startwerte");
  // The time is part of the compared text, so this holds only while Programm runs on a fixed
  // clock.
  EXPECT_EQ(p.G.Elemente[Bedienelement::SudKommentarEd].Text, "Kommentar zum SUDOKU 14.12.2026 18:30:05");
  // 81 empty cells with 9 candidates each give 729.
  EXPECT_EQ(p.G.Elemente[Bedienelement::FreieOptionenEd].Text, "729");
  EXPECT_FALSE(p.G.Elemente[Bedienelement::EntwPanel].Visible);
  EXPECT_TRUE(p.G.Merker.EingabeStartwerte);
  // Rows count from 1, so 0 means that no cell is active.
  EXPECT_EQ(p.G.Spielbrett.Aktive_Zeile, 0);
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      EXPECT_EQ(p.G.Spielbrett.Setzungen[z][s], 0);
      EXPECT_EQ(p.G.Spielbrett.Opt[z][s], kAlleOptionen);
      EXPECT_EQ(p.G.Spielbrett.ClZiffer[z][s], Farben::Fenstertext);
    }
  for (Bedienelement an : {Bedienelement::Zeilenpr, Bedienelement::Spaltenpr, Bedienelement::Quadrantenpr,
                           Bedienelement::EUeberPr})
    EXPECT_TRUE(p.G.Elemente[an].Checked) << Name(an);
  for (Bedienelement aus : {Bedienelement::ZeilenAnzPr, Bedienelement::EinsiedlerCB, Bedienelement::SiTMQu,
                            Bedienelement::QuadLoeschCB})
    EXPECT_FALSE(p.G.Elemente[aus].Checked) << Name(aus);
}

TEST(Lebenszyklus, SpaetereAktivierungenAendernNichts) {
  Programm p;
  // Both texts differ from what the start writes, so start-up code running a second time would
  // overwrite them and show here.
  p.G.Elemente[Bedienelement::SudKommentarEd].Text = "Mein Rätsel";
  p.G.Elemente[Bedienelement::NeuBt].Caption = "Neu";
  p.G.FormActivate();
  EXPECT_EQ(p.G.Elemente[Bedienelement::SudKommentarEd].Text, "Mein Rätsel");
  EXPECT_EQ(p.G.Elemente[Bedienelement::NeuBt].Caption, "Neu");
}

TEST(Lebenszyklus, NeuUndEndeEingabeWechseln) {
  Programm p;
  p.G.NeuBtClick();  // right after start the first press ends the entry mode
  EXPECT_EQ(p.G.Elemente[Bedienelement::NeuBt].Caption, "Neu");
  EXPECT_FALSE(p.G.Merker.EingabeStartwerte);
  p.G.SetzeAktiv(2, 2, true);
  p.G.FormKeyPress("4", "");
  p.G.Elemente[Bedienelement::EinsiedlerCB].Checked = true;
  // Both flags are cleared by hand first: the reset has to set MeldungNeu again and must leave
  // EinsiedlerHinweisGeben alone.
  p.G.Merker.MeldungNeu = false;
  p.G.Merker.EinsiedlerHinweisGeben = false;
  p.G.NeuBtClick();  // "Neu"
  EXPECT_EQ(p.G.Elemente[Bedienelement::NeuBt].Caption, "Ende Eingabe Startwerte");
  EXPECT_TRUE(p.G.Merker.EingabeStartwerte);
  EXPECT_TRUE(p.G.Merker.MeldungNeu);
  EXPECT_FALSE(p.G.Merker.EinsiedlerHinweisGeben);  // only once per program run
  EXPECT_FALSE(p.G.Elemente[Bedienelement::EinsiedlerCB].Checked);
  EXPECT_EQ(p.G.Spielbrett.Setzungen[2][2], 0);
  EXPECT_EQ(p.G.Spielbrett.Takt, 0);
  EXPECT_EQ(p.G.Spielbrett.Aktive_Zeile, 0);
  EXPECT_EQ(p.G.Spielbrett.ClZiffer[2][2], Farben::Fenstertext);
  EXPECT_NE(p.G.Elemente[Bedienelement::FreieOptionenEd].Text, "729");  // not recounted by the reset
}

// "Neu" empties the board but keeps the stored start values, and ending an entry in which nothing
// was typed must not overwrite them with the empty board. The 9 from the first entry therefore
// survives all three presses.
TEST(Lebenszyklus, EndeEingabeOhneZiffernLaesstStartwerte) {
  Programm p;
  p.G.SetzeAktiv(1, 1, true);
  p.G.FormKeyPress("9", "");
  p.G.NeuBtClick();  // end entry
  p.G.NeuBtClick();  // "Neu"
  p.G.NeuBtClick();  // end entry again without typing
  EXPECT_EQ(p.G.Spielbrett.SetzungenStart[1][1], 9);
}

TEST(Startwerte, SetzungenAlsStartwerteUndZurueck) {
  Programm p;
  p.G.NeuBtClick();
  // None of the four colours is black, so the check after the takeover proves that each was
  // changed. Digit and column are the same number, which lets the loops below compare with s.
  const Farbe farben[] = {Farben::Kastanie, Farben::Gruen, Farben::Aqua, Farben::Rot};
  for (int i = 0; i < 4; ++i) {
    p.G.Spielbrett.Setzungen[1][i + 1] = i + 1;
    p.G.Spielbrett.ClZiffer[1][i + 1] = farben[i];
  }
  // An empty cell with narrowed candidates: the takeover must store exactly 2 and 3 as its start
  // candidates, not a full set.
  p.G.Spielbrett.Opt[5][5] = Bit(2) | Bit(3);
  p.G.SetzungenAlsStartwBtnClick();
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(p.G.Spielbrett.ClZiffer[1][s], Farben::Schwarz);
    EXPECT_EQ(p.G.Spielbrett.SetzungenStart[1][s], s);
    EXPECT_EQ(p.G.Spielbrett.Opt[1][s], 0);
    EXPECT_EQ(p.G.Spielbrett.OptStart[1][s], 0);
  }
  EXPECT_EQ(p.G.Spielbrett.OptStart[5][5], Bit(2) | Bit(3));
  EXPECT_EQ(p.G.Spielbrett.ClZiffer[5][5], Farben::Weiss);
  EXPECT_FALSE(p.G.Merker.EingabeStartwerte);

  // A digit placed after the takeover is no start value, so going back has to remove it while 1 to
  // 4 stay.
  p.G.Spielbrett.Setzungen[9][9] = 7;
  p.G.Spielbrett.ClZiffer[9][9] = Farben::Kastanie;
  p.G.Spielbrett.Opt[9][9] = 0;
  p.G.ZurueckStartwBtnClick();
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(p.G.Spielbrett.Setzungen[1][s], s);
  EXPECT_EQ(p.G.Spielbrett.Setzungen[9][9], 0);
  EXPECT_EQ(p.G.Spielbrett.ClZiffer[9][9], Farben::Kastanie);  // colour and step of removed digits stay
}

// The takeover ends the entry mode but leaves the caption, so the next press of NeuBt still counts
// as the end of entry. That is why the 3 stays on the board; a press under the caption "Neu" would
// have cleared it.
TEST(Startwerte, NachSetzungenAlsStartwerteSindEingabenKastanienbraun) {
  Programm p;  // caption still reads "Ende Eingabe Startwerte"
  p.G.SetzungenAlsStartwBtnClick();
  p.G.SetzeAktiv(1, 1, true);
  p.G.FormKeyPress("3", "");
  EXPECT_EQ(p.G.Spielbrett.ClZiffer[1][1], Farben::Kastanie);
  EXPECT_EQ(p.G.Elemente[Bedienelement::NeuBt].Caption, "Ende Eingabe Startwerte");
  p.G.NeuBtClick();
  EXPECT_EQ(p.G.Elemente[Bedienelement::NeuBt].Caption, "Neu");
  EXPECT_EQ(p.G.Spielbrett.Setzungen[1][1], 3);
}

TEST(Lebenszyklus, EndeSchliesstDasFenster) {
  Programm p;
  p.G.Befehl(Bedienelement::EndeBtn);
  EXPECT_TRUE(p.O.Geschlossen);
}
