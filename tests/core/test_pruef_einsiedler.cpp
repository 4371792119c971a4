// Hermits and the safe row and column identification.

#include <gtest/gtest.h>

#include "test_pruef_hilfen.h"

namespace {
// (5,5): row 5 holds 1 2 3, column 5 holds 4 5 6, box 5 holds 7 8; only 9 is left.
const std::string kEinsiedler =
    Text({{5, 1, 1}, {5, 2, 2}, {5, 3, 3}, {1, 5, 4}, {2, 5, 5}, {3, 5, 6}, {4, 4, 7}, {6, 6, 8}});
// (1,1): row 1 holds 2..9, column 1 holds 1.
const std::string kTotesFeld =
    Text({{1, 2, 2}, {1, 3, 3}, {1, 4, 4}, {1, 5, 5}, {1, 6, 6}, {1, 7, 7}, {1, 8, 8}, {1, 9, 9}, {4, 1, 1}});
}  // namespace

// The hermit is worked out from the placed digits, not from the flags: the result is {9} although
// the cell's flags were cut to 1 to 4 beforehand.
TEST(Einsiedler, SetztSeineZifferAuchNachStreichungWiederEin) {
  Programm p;
  Setze(p.G, kEinsiedler.c_str());
  p.G.Spielbrett.Opt[5][5] = Ziffern("1234");  // another check had struck 9
  p.G.Pruefer.EinsiedlerAusw();
  EXPECT_EQ(Opt(p.G.Spielbrett, 5, 5), "9");
  // Row, column and box block 1 2 3 7 8 here, so 4 5 6 9 remain. The check leaves all nine flags
  // standing; it narrows a cell only when a single digit is left.
  EXPECT_EQ(Opt(p.G.Spielbrett, 5, 4), "123456789");  // four digits left: not a hermit
  EXPECT_TRUE(p.O.Hinweise.empty());
}

// With VerbAnzCB ticked, finding a hermit is also explained on screen. The strictly rising log
// positions prove the order, and a missing entry fails too, since Finde then returns -1.
TEST(Einsiedler, ErklaerungRahmenDannHinweisDannEinmalNeuZeichnen) {
  Programm p;
  Setze(p.G, kEinsiedler.c_str());
  p.G.Elemente[Bedienelement::VerbAnzCB].Checked = true;
  p.O.Bild.Aufzeichnen = true;
  p.G.Pruefer.EinsiedlerAusw();
  const auto& log = p.O.Log.Eintraege;
  const int rahmen = Finde(log, FeldRahmen(5, 5, "FF0000"));
  const int hinweis = Finde(log, "Hinweis: Prüfergebnis|Es wurde ein Einsiedler entdeckt.|weiter");
  const int neu = Finde(log, kGanzNeu);
  ASSERT_GE(rahmen, 0);
  EXPECT_LT(rahmen, hinweis);
  EXPECT_LT(hinweis, neu);
  // Searching on from just behind the first redraw shows that there is no second one.
  EXPECT_EQ(Finde(log, kGanzNeu, neu + 1), -1);
  EXPECT_EQ(p.O.Hinweise.size(), 1u);
}

// While KeinOptLauf is false the digit is still entered, but neither frame nor notice nor redraw
// appears, even with VerbAnzCB ticked. Recording must be on, or the empty log would prove nothing
// about drawing.
TEST(Einsiedler, ErklaertNichtWaehrendEinerLoesung) {
  Programm p;
  Setze(p.G, kEinsiedler.c_str());
  p.G.Elemente[Bedienelement::VerbAnzCB].Checked = true;
  p.G.Merker.KeinOptLauf = false;
  p.O.Bild.Aufzeichnen = true;
  p.G.Pruefer.EinsiedlerAusw();
  EXPECT_EQ(Opt(p.G.Spielbrett, 5, 5), "9");
  EXPECT_TRUE(p.O.Log.Eintraege.empty());
}

// The contradiction is framed black and reported whatever the settings, but only once per program
// run: "Neu" does not bring the notice back.
TEST(Einsiedler, WiderspruchEinmalProProgrammlauf) {
  Programm p;
  Setze(p.G, kTotesFeld.c_str());
  p.G.Merker.KeinOptLauf = false;
  p.O.Bild.Aufzeichnen = true;
  p.G.Pruefer.EinsiedlerAusw();
  EXPECT_EQ(Opt(p.G.Spielbrett, 1, 1), "");
  // A reference, not a copy: after the clear below it shows the entries of the second run.
  const auto& log = p.O.Log.Eintraege;
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], FeldRahmen(1, 1, "000000"));
  EXPECT_EQ(
      log[1],
      "Hinweis: Prüfergebnis|Analyse von Einsiedlern\rDas SUDOKU ist nicht lösbar.\rDas Feld z=1 s=1 kann "
      "nicht besetzt werden,\rda alle Ziffern bereits blockiert sind.|weiter");
  EXPECT_FALSE(p.G.Merker.EinsiedlerHinweisGeben);

  p.G.NeuBtClick();  // "Ende Eingabe Startwerte"
  p.G.NeuBtClick();  // "Neu"
  // Drops whatever the two clicks logged, so that the size check below counts the second run
  // alone.
  p.O.Log.Eintraege.clear();
  Setze(p.G, kTotesFeld.c_str());
  p.G.Pruefer.EinsiedlerAusw();
  // The black frame comes again on the second run; only the notice is held back by
  // EinsiedlerHinweisGeben, which stays false across "Neu".
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], FeldRahmen(1, 1, "000000"));
  // Hinweise is not cleared in between, so the one entry is still that of the first run.
  EXPECT_EQ(p.O.Hinweise.size(), 1u);
}

TEST(Einsiedler, LeeresGitterBleibtUnveraendert) {
  Programm p;
  p.G.Elemente[Bedienelement::VerbAnzCB].Checked = true;
  p.G.Pruefer.EinsiedlerAusw();
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) ASSERT_EQ(p.G.Spielbrett.Opt[z][s], kAlleOptionen);
  EXPECT_TRUE(p.O.Hinweise.empty());
}

namespace {
// Box 8: digit 3 only in row 7 within the box; (7,1) holds a 5 but still has all flags.
void ZeilenFall(Gitterlupe& g) {
  Setze(g, Text({{7, 1, 5}}).c_str());
  // With all flags back, the placed cell has a 3 to lose, which shows that the check strikes in
  // placed cells as well.
  g.Spielbrett.Opt[7][1] = kAlleOptionen;
  Streiche(g.Spielbrett, 3, Quadrant(8), {{7, 4}, {7, 5}, {7, 6}});
}
// Box 3: digit 5 only in column 8 within the box.
void SpaltenFall(Gitterlupe& g) {
  Streiche(g.Spielbrett, 5, Quadrant(3), {{1, 8}, {2, 8}, {3, 8}});
}
}  // namespace

TEST(SichereLinien, StreichtAusserhalbDesQuadrantenUndErklaert) {
  struct Fall {
    int nr;
    void (*aufbau)(Gitterlupe&);
    int n;
    // Covers both the cells emptied by the setup and those struck by the check. For check 8, rows
    // 8 and 9 of box 8 come from the setup, the rest of row 7 from the check.
    bool (*ohne)(int z, int s);  // cells that lose n, all others keep their flags
    std::string quadrant, linie, text;
  };
  // Cells are 45 wide, starting at 28: box 8 begins at x = 28 + 3 * 45 = 163 and y = 28 + 6 * 45 =
  // 298. The box is framed in red, the row or column in blue.
  const Fall faelle[] = {
      {8, ZeilenFall, 3,
       [](int z, int s) { return z == 7 ? (s < 4 || s > 6) : (z >= 8 && s >= 4 && s <= 6); },
       "Bild: Rechteck 163,298,298,433 stift=FF0000/3 leer",
       "Bild: Rechteck 28,298,435,345 stift=0000FF/3 leer",
       "Sichere Zeilenidentifikation:\rIm Quadranten 8 wurde innerhalb der Zeile 7\r(das ist die Zeile 1 des "
       "Quadranten)\rder Wert 3 gefunden.\rDa er außerhalb dieser Zeile im Quadranten nicht vorkommt,\rkann "
       "der Wert "
       "nur in diesem Zeilenabschnitt auftreten.\rAußerhalb des Quadranten tritt er daher in dieser Zeile "
       "nicht "
       "auf.\rDie entsprechenden Optionen werden eliminiert."},
      {9, SpaltenFall, 5, [](int z, int s) { return s == 8 ? z > 3 : (z <= 3 && s >= 7); },
       "Bild: Rechteck 298,28,433,163 stift=FF0000/3 leer",
       "Bild: Rechteck 343,28,390,435 stift=0000FF/3 leer",
       "Sichere Spaltenidentifikation:\rIm Quadranten 3 wurde innerhalb der Spalte 8\r(das ist die Spalte 2 "
       "des "
       "Quadranten)\rder Wert 5 gefunden.\rDa er außerhalb dieser Spalte im Quadranten nicht vorkommt,\rkann "
       "der Wert "
       "nur in diesem Spaltenabschnitt auftreten.\rAußerhalb des Quadranten tritt er daher in dieser Spalte "
       "nicht "
       "auf.\rDie entsprechenden Optionen werden eliminiert."},
  };
  for (const Fall& f : faelle) {
    Programm p;
    f.aufbau(p.G);
    p.G.Elemente[Bedienelement::VerbAnzCB].Checked = true;
    p.O.Bild.Aufzeichnen = true;
    p.G.Pruefer.Pruefung(f.nr);
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s)
        EXPECT_EQ(p.G.Spielbrett.Optionen(z, s, f.n), !f.ohne(z, s)) << f.nr << ": " << z << "," << s;
    const auto& log = p.O.Log.Eintraege;
    const int q = Finde(log, f.quadrant), l = Finde(log, f.linie);
    const int h = Finde(log, "Hinweis: Prüfergebnis|" + f.text + "|weiter");
    ASSERT_GE(q, 0) << f.nr;
    EXPECT_LT(q, l) << f.nr;
    EXPECT_LT(l, h) << f.nr;
    // The search starts at the notice, so only a redraw after it counts; without one, -1 fails the
    // comparison.
    EXPECT_LT(h, Finde(log, kGanzNeu, h)) << f.nr;
    EXPECT_EQ(p.O.Hinweise.size(), 1u) << f.nr;
  }
}

TEST(SichereLinien, MeldetAuchWennNichtsMehrZuStreichenIst) {
  Programm p;
  ZeilenFall(p.G);
  // Now row 7 has its 3 only inside box 8. Boxes 7 and 9 keep 3 in two rows each, so they add no
  // notice of their own.
  Streiche(p.G.Spielbrett, 3, Zeile(7), {{7, 4}, {7, 5}, {7, 6}});
  const Brett vorher = p.G.Spielbrett;
  p.G.Elemente[Bedienelement::VerbAnzCB].Checked = true;
  p.G.Pruefer.SichereZeilenIdentifikation();
  EXPECT_EQ(p.G.Spielbrett.Opt, vorher.Opt);
  EXPECT_EQ(p.O.Hinweise.size(), 1u);
}

TEST(SichereLinien, ImQuadrantenGesetzteZifferWirdUebersprungen) {
  Programm p;
  ZeilenFall(p.G);
  // Written straight into Setzungen, so the flags still show the pattern of ZeilenFall. Were box 8
  // not skipped, row 7 would lose its 3 outside the box and the comparison would fail.
  p.G.Spielbrett.Setzungen[9][6] = 3;
  const Brett vorher = p.G.Spielbrett;
  p.G.Pruefer.SichereZeilenIdentifikation();
  EXPECT_EQ(p.G.Spielbrett.Opt, vorher.Opt);
}

TEST(SichereLinien, ZweiZeilenImQuadrantenGenuegenNicht) {
  Programm p;
  // The two places differ in row and in column, so one setup serves both the row and the column
  // check.
  Streiche(p.G.Spielbrett, 3, Quadrant(8), {{7, 4}, {8, 5}});
  const Brett vorher = p.G.Spielbrett;
  p.G.Pruefer.SichereZeilenIdentifikation();
  EXPECT_EQ(p.G.Spielbrett.Opt, vorher.Opt);
  p.G.Pruefer.SichereSpaltenIdentifikation();  // columns 4 and 5: nothing either
  EXPECT_EQ(p.G.Spielbrett.Opt, vorher.Opt);
}
