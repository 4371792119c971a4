// Grid geometry and the drawing operations, as canvas calls.

#include <gtest/gtest.h>

#include <algorithm>

#include "display/blatt.h"
#include "display/markierung.h"
#include "testoberflaeche.h"

namespace {
// Compares whole log entries, not parts of them, so one wrong coordinate, colour or pen width
// makes the search fail. The order of the calls is not checked.
bool Enthaelt(const std::vector<std::string>& log, const std::string& e) {
  return std::find(log.begin(), log.end(), e) != log.end();
}
}  // namespace

TEST(Geometrie, WerteAusDenFormeln) {
  Geometrie g;
  g.Berechne(1);
  // The two arrays are paired by index, so a new value needs the same place in both. Later
  // expectations follow from these numbers: the first cell starts at 31, is 40 wide, and the next
  // starts 45 further on.
  const int erwartet[] = {137, 5, 40, 45, 31, 5, 12, 8, 12, 0, 16};
  const int ist[] = {g.SUQUD,  g.SURDI,  g.SUFG,   g.SUFA,   g.SUF1,  g.SUKLZ1,
                     g.SUKLZD, g.SUKLZG, g.SUGRZX, g.SUGRZY, g.SUGRZG};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(ist[i], erwartet[i]) << i;
}

TEST(Zeichnen, RahmenUndQuadrantenlinien) {
  Programm p;
  // Switched on before drawing, because the log is what the test examines.
  p.O.Bild.Aufzeichnen = true;
  p.G.ZeichneGanzNeu();
  const auto& log = p.O.Log.Eintraege;
  EXPECT_TRUE(Enthaelt(log, "Bild: Rechteck 10,10,455,455 stift=FF0000/1 leer"));
  EXPECT_TRUE(Enthaelt(log, "Bild: Rechteck 14,14,451,451 stift=FF0000/1 leer"));
  // Neighbouring lines are three cell steps of 45 apart: 28 + 135 = 163, then 298 and 433.
  for (int k : {28, 163, 298, 433}) {
    EXPECT_TRUE(Enthaelt(log, "Bild: BewegeZu " + std::to_string(k) + ",28"));
    EXPECT_TRUE(Enthaelt(log, "Bild: LinieZu " + std::to_string(k) + ",433 stift=FF0000"));
  }
  // Cell (1,1) and its candidates 1 and 9.
  EXPECT_TRUE(Enthaelt(log, "Bild: Rechteck 31,31,71,71 stift=0000FF/1 voll=FFFFFF"));
  // Candidate 1 sits at 31 + 5 = 36 across. Candidate 9 is two steps of 12 further in both
  // directions, at 36 + 24 = 60 and 32 + 24 = 56.
  EXPECT_TRUE(Enthaelt(log, "Bild: Text 36,32 1 farbe=0000FF groesse=8"));
  EXPECT_TRUE(Enthaelt(log, "Bild: Text 60,56 9 farbe=0000FF groesse=8"));
}

TEST(Zeichnen, GrosseZifferInIhrerFarbeUndAktiveZelle) {
  Programm p;
  p.G.Spielbrett.Setzungen[2][3] = 6;
  p.G.Spielbrett.ClZiffer[2][3] = Farben::Kastanie;
  p.O.Bild.Aufzeichnen = true;
  p.G.ZeichneGanzNeu();
  const auto& log = p.O.Log.Eintraege;
  EXPECT_TRUE(Enthaelt(log, "Bild: Text 135,78 6 farbe=800000 groesse=16"));
  // Before any cell is active, no red line may end at x = 31, the left edge of the first column.
  // The search takes parts of an entry so that any y counts.
  EXPECT_FALSE(std::any_of(log.begin(), log.end(), [](const std::string& e) {
    return e.find("stift=FF0000") != std::string::npos && e.find("LinieZu 31") != std::string::npos;
  }));

  // Emptied so that the red line expected below can come only from the second drawing.
  p.O.Log.Eintraege.clear();
  p.G.SetzeAktiv(1, 1, true);
  p.G.ZeichneGanzNeu();
  EXPECT_TRUE(Enthaelt(p.O.Log.Eintraege, "Bild: LinieZu 31,71 stift=FF0000"));
}

TEST(Zeichnen, FeldAusserhalbZeichnetNichts) {
  Programm p;
  p.O.Bild.Aufzeichnen = true;
  // Row 0 and column 10 lie just outside the range 1 to 9. The call still leaves both colours in
  // the pen and the brush, which the last two checks pin down.
  p.G.ZeichneFeld(0, 5, Farben::Rot, Farben::Gelb, true);
  p.G.ZeichneFeld(5, 10, Farben::Rot, Farben::Gelb, true);
  EXPECT_TRUE(p.O.Log.Eintraege.empty());
  EXPECT_EQ(p.O.Bild.Stift, Farben::Rot);
  EXPECT_EQ(p.O.Bild.Pinsel, Farben::Gelb);
}

TEST(Zeichnen, KlZifferKlemmtDenWert) {
  Programm p;
  p.O.Bild.Aufzeichnen = true;
  // 0 is raised to 1 and 12 is lowered to 9. Position and printed digit both follow the clamped
  // value, so no text lands outside the cell.
  p.G.KlZiffer(1, 1, 0, true);
  p.G.KlZiffer(1, 1, 12, true);
  EXPECT_TRUE(Enthaelt(p.O.Log.Eintraege, "Bild: Text 36,32 1 farbe=0000FF groesse=8"));
  EXPECT_TRUE(Enthaelt(p.O.Log.Eintraege, "Bild: Text 60,56 9 farbe=0000FF groesse=8"));
}

TEST(Zeichnen, Umrandungen) {
  struct Fall {
    std::function<void(Gitterlupe&)> zeichne;
    const char* rechteck;
  };
  // The outlines start 3 before the cell and end 4 after it: row 2 begins at 76 and ends at 116,
  // which gives 73 and 120. In the last case the arguments 3 and 5 lead to the same rectangle as
  // quadrant 5.
  const Fall faelle[] = {
      {[](Gitterlupe& g) { g.ZeichneUmrandungFeld(1, 1, Farben::Blau); }, "Rechteck 28,28,75,75"},
      {[](Gitterlupe& g) { g.ZeichneUmrandungZeile(2, Farben::Blau); }, "Rechteck 28,73,435,120"},
      {[](Gitterlupe& g) { g.ZeichneUmrandungSpalte(9, Farben::Blau); }, "Rechteck 388,28,435,435"},
      {[](Gitterlupe& g) { g.ZeichneUmrandungQuadrant(5, Farben::Blau); }, "Rechteck 163,163,298,298"},
      {[](Gitterlupe& g) { g.ZeichneHinweis(3, 5); }, "Rechteck 163,163,298,298"},
  };
  for (const Fall& f : faelle) {
    Programm p;
    p.O.Bild.Aufzeichnen = true;
    f.zeichne(p.G);
    // The outline has to be the last canvas call. It is drawn with width 3, and the pen must be
    // back at 1 afterwards, or later thin lines would come out thick.
    EXPECT_EQ(p.O.Log.Eintraege.back(), std::string("Bild: ") + f.rechteck + " stift=0000FF/3 leer");
    EXPECT_EQ(p.O.Bild.Breite, 1);
  }
}

// A marked digit: its cell whole, and in every empty cell where it may still stand the square
// from the candidate's text origin, inside that cell; cells that lost it are left alone.
TEST(Zeichnen, MarkierungEinerZiffer) {
  Programm p;
  p.G.SImageMouseDown(p.G.Raster.X0(1) + 5, p.G.Raster.Y0(1) + 5);
  p.G.FormKeyPress("5", "");
  ASSERT_EQ(p.G.Spielbrett.Setzungen[1][1], 5);
  const auto marken = ZiffernMarkierungen(p.G.Spielbrett, p.G.Notizbuch, p.G.Raster, 5);
  // A digit rules out its own cell and 20 others: 8 in the row, 8 in the column and 4 more in the
  // box. 81 - 21 leaves 60.
  ASSERT_EQ(marken.size(), 1u + 60u) << "the digit's cell and the 60 cells outside its row, column and box";
  const int x0 = p.G.Raster.X0(1), y0 = p.G.Raster.Y0(1);
  EXPECT_TRUE(marken[0].Zelle);
  EXPECT_EQ(marken[0].x1, x0 + 1);
  EXPECT_EQ(marken[0].y2, y0 + 40);
  // Candidate 5 of cell (2, 4) is written at (183, 89).
  const auto k = std::find_if(marken.begin(), marken.end(), [](const Markierung& m) {
    return !m.Zelle && m.x1 <= 183 && 183 + 6 < m.x2 && m.y1 <= 89 + 2 && 89 + 10 < m.y2;
  });
  ASSERT_NE(k, marken.end());
  EXPECT_GE(k->x1, p.G.Raster.X0(4));
  EXPECT_LE(k->y2, p.G.Raster.Y0(2) + 40);
  // Values outside 1 to 9 give an empty list.
  for (int ziffer : {0, 10})
    EXPECT_TRUE(ZiffernMarkierungen(p.G.Spielbrett, p.G.Notizbuch, p.G.Raster, ziffer).empty());
}

// Paper: the puzzle to solve keeps only the black start values and no candidates; the current
// state keeps every digit and candidate. Neither frames the active cell, and the board stays.
TEST(Zeichnen, BlattZumLoesenUndAktuellerStand) {
  Programm p;
  p.G.Tausch.Einfuegen(std::string("53") + std::string(79, '.'));
  p.G.SImageMouseDown(p.G.Raster.X0(9) + 5, p.G.Raster.Y0(9) + 5);
  p.G.FormKeyPress("7", "");
  // If the 7 were black it would count as a start value, and its absence from the sheet to solve
  // would prove nothing.
  ASSERT_EQ(p.G.Spielbrett.ClZiffer[9][9], Farben::Kastanie);
  const Brett vorher = p.G.Spielbrett;
  // Records just the calls made by ZeichneBlatt and returns the text entries in drawing order.
  const auto texte = [&](Blattart art) {
    p.O.Log.Eintraege.clear();
    p.O.Bild.Aufzeichnen = true;
    ZeichneBlatt(p.G, art);
    p.O.Bild.Aufzeichnen = false;
    std::vector<std::string> t;
    // The red outline of the active cell (9, 9) starts with this line.
    EXPECT_FALSE(Enthaelt(p.O.Log.Eintraege, "Bild: LinieZu 391,431 stift=FF0000"));
    for (const std::string& e : p.O.Log.Eintraege)
      if (e.starts_with("Bild: Text ")) t.push_back(e);
    return t;
  };
  const auto loesen = texte(Blattart::ZumLoesen);
  EXPECT_EQ(loesen, (std::vector<std::string>{"Bild: Text 45,33 5 farbe=000000 groesse=16",
                                              "Bild: Text 90,33 3 farbe=000000 groesse=16"}));
  const auto stand = texte(Blattart::Stand);
  EXPECT_TRUE(Enthaelt(stand, "Bild: Text 405,393 7 farbe=800000 groesse=16"));
  // 78 empty cells have at most 702 candidates. The three digits strike at most 19 + 19 + 20 = 58
  // of them, so at least 644 remain.
  EXPECT_GT(stand.size(), 600u) << "the candidates of the empty cells";
  EXPECT_EQ(p.G.Spielbrett.Setzungen, vorher.Setzungen);
  EXPECT_EQ(p.G.Spielbrett.Opt, vorher.Opt);
  EXPECT_EQ(p.G.Spielbrett.Aktive_Zeile, 9);
  // Recording was switched off by the helper. The log still holds the sheet's calls, but those
  // were shown not to contain the red line, so it must come from this drawing.
  p.O.Bild.Aufzeichnen = true;
  p.G.ZeichneGanzNeu();
  EXPECT_TRUE(Enthaelt(p.O.Log.Eintraege, "Bild: LinieZu 391,431 stift=FF0000")) << "on screen it is framed";
}
