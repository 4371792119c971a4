// The solving path: replayed on the puzzle it reaches exactly the board of the ladder, its hardest
// step is the Stufe that "Lösen" finds, and computing it leaves the board as it was.

#include <gtest/gtest.h>

#include "hinweise/loesungsweg.h"
#include "hinweise/wegansicht.h"
#include "test_loeshilfe.h"
#include "test_pruef_hilfen.h"

namespace {
std::vector<std::string> Auswahl() {
  const std::vector<std::string> alle = LiesRaetsel("raetsel.txt");
  std::vector<std::string> a;
  for (std::size_t i = 0; i < alle.size(); ++i)
    if (i % 9 == 0 || i + 10 >= alle.size()) a.push_back(alle[i]);
  return a;
}
}  // namespace

TEST(Loesungsweg, NachgespieltErreichtErDasBrettDerLeiter) {
  for (const std::string& r : Auswahl()) {
    SCOPED_TRACE(r);
    LoesProgramm p;
    Lade(p.G, Rohtext(r));
    const Brett vorher = p.G.Spielbrett;
    const Loesungsweg w = BerechneLoesungsweg(p.G, p.G.Spielbrett.Setzungen);
    EXPECT_EQ(p.G.Spielbrett.Setzungen, vorher.Setzungen);
    EXPECT_EQ(p.G.Spielbrett.Opt, vorher.Opt);

    // The replay: the givens with every candidate, then step after step.
    Brett nach = BrettAusText(r);
    int hoechste = 0;
    std::array<int, 15> anzahl{};
    for (const Fund& f : w.Schritte) {
      hoechste = std::max(hoechste, f.Stufe());
      ++anzahl[std::size_t(f.Pruefung)];
      if (f.Pruefung == kEinzigeOption) {
        ASSERT_EQ(nach.Setzungen[f.Platz.Z][f.Platz.S], 0);
        ASSERT_EQ(nach.Opt[f.Platz.Z][f.Platz.S], Bit(f.Ziffer)) << "placed with a single candidate";
        nach.Setzungen[f.Platz.Z][f.Platz.S] = f.Ziffer;
        continue;
      }
      // A step changes candidates of empty cells only, and some.
      bool aendert = false;
      for (int z = 0; z <= 9; ++z)
        for (int s = 0; s <= 9; ++s) {
          const bool leer = z >= 1 && s >= 1 && nach.Setzungen[z][s] == 0;
          const bool geaendert = (f.Gestrichen[z][s] | f.Zurueck[z][s]) != 0;
          ASSERT_TRUE(leer || !geaendert) << "check " << f.Pruefung << " changes " << z << "," << s;
          aendert |= geaendert;
        }
      ASSERT_TRUE(aendert) << "check " << f.Pruefung;
      f.WendeAn(nach);
    }
    EXPECT_EQ(anzahl, w.Anzahl);
    // A recorder that only counts (the batch tool's text columns) counts the same steps.
    Wegaufnahme zaehler(p.G.Spielbrett, true);
    const Loesungsweg& gezaehlt = zaehler.Weg(p.G.Loeswerk.Einstufen(1, 5, &zaehler), {});
    EXPECT_TRUE(gezaehlt.Schritte.empty());
    EXPECT_EQ(gezaehlt.Anzahl, w.Anzahl);
    EXPECT_EQ(gezaehlt.Schwerste, w.Schwerste);
    // The ladder on its own, to the Stufe that settled the puzzle (or the last).
    ASSERT_GE(w.Stufe, 1);
    p.G.Loeswerk.Einstufen(std::min(w.Stufe, 5), std::min(w.Stufe, 5));
    const Brett& leiter = p.G.Spielbrett;
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        ASSERT_EQ(nach.Setzungen[z][s], leiter.Setzungen[z][s]) << z << "," << s;
        if (leiter.Setzungen[z][s] == 0) {
          ASSERT_EQ(Opt(nach, z, s), Opt(leiter, z, s)) << z << "," << s;
        }
      }
    if (w.Stufe == 6) {
      hoechste = 6;
      // The guess goes to the first empty cell with the fewest candidates.
      int wenigste = 10;
      Ort erstes{};
      for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s)
          if (leiter.Setzungen[z][s] == 0 && AnzahlBits(leiter.Opt[z][s]) < wenigste) {
            wenigste = AnzahlBits(leiter.Opt[z][s]);
            erstes = {uint8_t(z), uint8_t(s)};
          }
      EXPECT_EQ(w.Raten.Z, erstes.Z);
      EXPECT_EQ(w.Raten.S, erstes.S);
    }
    EXPECT_EQ(hoechste, w.Stufe);

    LoesProgramm loesen;
    Lade(loesen.G, Rohtext(r));
    Loesbeobachter still;
    EXPECT_EQ(w.Stufe, loesen.G.Loeswerk.Loese(Loesauftrag{}, still).Stufe);
  }
}

TEST(Loesungsweg, Zeilen) {
  Fund f;
  f.Pruefung = 4;
  f.Art = FundArt::Einzelner;
  f.NeueEinheit(1, 4);
  f.Platz = {4, 6};
  f.Ziffer = 7;
  EXPECT_EQ(Wegzeile(12, f, "Zeilenanzahl-Auswertung"),
            "12. Stufe 2 · Zeilenanzahl-Auswertung · Zeile 4: in Zeile 4, Spalte 6 steht die 7");
  Fund l;
  l.Pruefung = 8;
  l.Art = FundArt::Linie;
  l.NeueEinheit(3, 8);
  l.NeueEinheit(1, 7);
  l.Gestrichen[7][1] = Bit(3);
  l.Gestrichen[7][9] = Bit(3) | Bit(5);
  EXPECT_EQ(
      Wegzeile(3, l, "Sichere Zeilen-Identifikation"),
      "3. Stufe 3 · Sichere Zeilen-Identifikation · Quadrant 8, Zeile 7: gestrichen 3 in Zeile 7, Spalte 1; "
      "3, 5 in Zeile 7, Spalte 9");
  EXPECT_EQ(Ratezeile(40, {2, 5}),
            "40. Raten: keine Prüfung kommt weiter; die Suche rät zuerst in Zeile 2, Spalte 5");
}

// The window's path is the hint's way from the board as it stands; with a wrong digit entered it
// ends in the contradiction that digit leads to and names it, and it gives the board back.
TEST(Wegansicht, HinweiswegUndWiderspruchNenntDieFalscheZiffer) {
  const std::string raetsel =
      "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
  Programm p;
  Lade(p.G, raetsel);
  {
    Wegansicht a(p.G.Spielbrett, p.G.Aktualisierer, p.G.Flaeche, p.G.Raster);
    const Hinweisweg w = BerechneHinweisweg(p.G.Spielbrett, {true});
    ASSERT_TRUE(w.Geloest);
    ASSERT_EQ(a.Zeilen().size(), w.Schritte.size());
    const std::optional<Weiterfund> erster = HinweisSchritt(p.G.Spielbrett, {true});
    ASSERT_TRUE(erster.has_value());
    EXPECT_EQ(a.Zeilen()[0].rfind("1. Stufe " + std::to_string(erster->Stufe()) + " · ", 0), 0u)
        << a.Zeilen()[0];
  }
  // Row 1, column 3: the solution has a 4 there; a 2 is still a candidate of the cell.
  ASSERT_TRUE(p.G.Spielbrett.Optionen(1, 3, 2));
  p.G.Spielbrett.Setzungen[1][3] = 2;
  p.G.Spielbrett.Opt[1][3] = 0;
  const Brett vorher = p.G.Spielbrett;
  {
    Wegansicht a(p.G.Spielbrett, p.G.Aktualisierer, p.G.Flaeche, p.G.Raster);
    const std::string& letzte = a.Zeilen().back();
    EXPECT_NE(letzte.find(". Widerspruch: in Zeile "), std::string::npos) << letzte;
    EXPECT_TRUE(letzte.ends_with(" Falsch eingetragen ist die 2 in Zeile 1, Spalte 3.")) << letzte;
    a.ZeigeSchritt(int(a.Zeilen().size()) - 1);
  }
  EXPECT_EQ(p.G.Spielbrett.Setzungen, vorher.Setzungen);
  EXPECT_EQ(p.G.Spielbrett.Opt, vorher.Opt);
}
