// The player's own notes: the pencil-mark text, "Notizen prüfen" against generated puzzles, what
// the grid draws of them, and what undo keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <string>
#include <vector>

#include "checks/grundpruefungen.h"
#include "generator/erzeuger.h"
#include "notizbefehle/notizpruefung.h"
#include "notizen/notiztext.h"
#include "testoberflaeche.h"

namespace {

constexpr const char* kRaetsel =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

std::size_t I(int z, int s) {
  return std::size_t((z - 1) * 9 + s - 1);
}

// The puzzle's start values with the candidates the eliminations leave, as marks.
struct Notiert {
  Brett B;
  Notizinhalt N;
  explicit Notiert(const std::string& text81) : B(BrettAusText(text81)) {
    Grundpruefungen::Eliminationen(B);
    B.SetzungenStart = B.Setzungen;
    MarkenAusOptionen(N, B);
  }
};

TEST(Notiztext, GeschriebenUndGelesenGibtDieselbenFelder) {
  Notiert f(kRaetsel);
  // Irregular marks: a cell without any, one with a single mark, one with all nine.
  f.N.Marken[1][3] = 0;
  f.N.Marken[1][4] = Bit(6);
  f.N.Marken[9][1] = kAlleOptionen;
  const std::string text = Notiztext::Schreibe(f.B, f.N);
  const auto g = Notiztext::Lies(text);
  ASSERT_TRUE(g.Felder) << g.Fehler << "\n" << text;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const Maske soll = f.B.Setzungen[z][s] ? Bit(f.B.Setzungen[z][s]) : f.N.Marken[z][s];
      EXPECT_EQ((*g.Felder)[I(z, s)], soll) << z << "," << s;
    }
  EXPECT_NE(text.find("| 5 "), std::string::npos) << text;
  EXPECT_NE(text.find(" . "), std::string::npos) << "a cell without marks is a dot";
}

// Other programs frame the grid differently and space it by hand; only the rows of cells count.
TEST(Notiztext, LiestGitterAnderenZuschnitts) {
  const std::string gitter =
      "*-----------------------------------*\r\n"
      "|  5 3 12   |  26   7  468 | . 9 8  |\r\n"
      "\t| 6  .  . |1 9 5|  . . .|\r\n"
      "|. 9 8|. . .|. 6 .|\n"
      "|-----+-----+-----|\n"
      "8 . . . 6 . . . 3\n"
      "\n"
      "4 . . 8 . 3 . . 1\r"
      "7 . . . 2 . . . 6\n"
      "=====================\n"
      ". 6 . . . . 2 8 .\n"
      ". . . 4 1 9 . . 5\n"
      "| . . . | . 8 . | . 7 9 |\n"
      "'-----------'\n";
  const auto g = Notiztext::Lies(gitter);
  ASSERT_TRUE(g.Felder) << g.Fehler;
  const Notiztext::Zellen& f = *g.Felder;
  EXPECT_EQ(f[I(1, 1)], Bit(5));
  EXPECT_EQ(f[I(1, 3)], Bit(1) | Bit(2));
  EXPECT_EQ(f[I(1, 6)], Bit(4) | Bit(6) | Bit(8));
  EXPECT_EQ(f[I(1, 7)], 0);
  EXPECT_EQ(f[I(2, 4)], Bit(1));
  EXPECT_EQ(f[I(5, 9)], Bit(1));
  EXPECT_EQ(f[I(9, 9)], Bit(9));
}

TEST(Notiztext, FehlerNennenDieZeile) {
  const std::string reihe = "1 2 3 4 5 6 7 8 9\n";
  std::string acht;
  for (int i = 0; i < 8; ++i) acht += reihe;
  struct Fall {
    std::string text, fehler;
  } faelle[] = {
      {acht, "8 Zeilen"},
      {acht + reihe + reihe, "mehr als neun"},
      {acht + "1 2 3 4 5 6 7 8\n", "Zeile 9 hat 8 Felder"},
      {"1 2 3 4 5 6 7 8 9 1\n" + acht, "Zeile 1 hat 10 Felder"},
      {reihe + "1 2 3 4 5 6 7 8 x\n" + acht.substr(0, 7 * reihe.size()), "Zeile 2: „x“ ist kein Feld"},
      {reihe + reihe + "1 2 3 4 55 6 7 8 9\n" + acht.substr(0, 6 * reihe.size()), "Zeile 3: „55“ nennt"},
      {reihe + reihe + reihe + "1 2 3 4 5 6 7 8 190\n" + acht.substr(0, 5 * reihe.size()), "Zeile 4: „190“"},
      {"", "0 Zeilen"},
  };
  for (const Fall& f : faelle) {
    const auto g = Notiztext::Lies(f.text);
    EXPECT_FALSE(g.Felder) << f.text;
    EXPECT_NE(g.Fehler.find(f.fehler), std::string::npos) << g.Fehler << " / " << f.fehler;
  }
}

// Strikes as a player makes them on generated puzzles: striking the solution's digit from a cell
// is always found, and in that cell alone; striking any other digit never alarms.
TEST(NotizenPruefen, FindetJedenFalschenStrichUndKeinenRichtigen) {
  Erzeuger erzeuger;
  std::mt19937 zufall(7);
  int falsch = 0, richtig = 0;
  for (uint64_t saat = 1; falsch < 50; ++saat) {
    const ErzeugerErgebnis e = erzeuger.Erzeuge({2, false, saat});
    ASSERT_TRUE(e.Gefunden);
    Notiert f(Einzeilig::Schreibe(e.Raetsel));
    const Abgleich a = Vergleiche(f.B);
    ASSERT_EQ(a.AnzLoesungen, 1);
    ASSERT_TRUE(PruefeNotizen(f.B, f.N, a).Stimmig());
    std::vector<Ort> mehrere;
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s)
        if (AnzahlOptionen(f.N.Marken[z][s]) >= 2) mehrere.push_back({uint8_t(z), uint8_t(s)});
    std::shuffle(mehrere.begin(), mehrere.end(), zufall);
    for (std::size_t i = 0; i < 5 && i < mehrere.size(); ++i) {
      const Ort o = mehrere[i];
      Notizinhalt n = f.N;
      n.Marken[o.Z][o.S] &= Maske(~Bit(a.LoesungIn(o.Z, o.S)));
      const Notizbefund b = PruefeNotizen(f.B, n, a);
      ASSERT_EQ(b.OhneLoesung.size(), 1u);
      EXPECT_EQ(b.OhneLoesung[0].Z, o.Z);
      EXPECT_EQ(b.OhneLoesung[0].S, o.S);
      EXPECT_TRUE(b.Widerspruch.empty());
      ++falsch;
    }
    // Sound strikes pile up in one set of marks: every digit but the solution's may go.
    Notizinhalt n = f.N;
    for (std::size_t i = 0; i < 5 && i < mehrere.size(); ++i) {
      const Ort o = mehrere[mehrere.size() - 1 - i];
      const Maske andere = n.Marken[o.Z][o.S] & Maske(~Bit(a.LoesungIn(o.Z, o.S)));
      n.Marken[o.Z][o.S] &= Maske(~Bit(std::countr_zero(andere)));
      EXPECT_TRUE(PruefeNotizen(f.B, n, a).Stimmig());
      ++richtig;
    }
  }
  EXPECT_GE(richtig, 50);
}

TEST(NotizenPruefen, NenntMarkenGegenEineZifferUndUrteiltNurBeiEinerLoesung) {
  Notiert f(kRaetsel);
  const Abgleich a = Vergleiche(f.B);
  // Row 1 holds a 5 and a 3; column 3 holds an 8.
  f.N.Marken[1][3] |= Bit(5) | Bit(8);
  Notizbefund b = PruefeNotizen(f.B, f.N, a);
  ASSERT_EQ(b.Widerspruch.size(), 2u);
  EXPECT_EQ(b.Widerspruch[0].Ziffer, 5);
  EXPECT_EQ(b.Widerspruch[1].Ziffer, 8);
  EXPECT_TRUE(b.OhneLoesung.empty());
  EXPECT_NE(Befundtext(b).find("Zeile 1, Spalte 3: 5\rZeile 1, Spalte 3: 8"), std::string::npos);

  // Two solutions: missing digits cannot be judged, contradictions still can.
  Notiert mehrdeutig(std::string(kRaetsel).replace(0, 1, "0").replace(1, 1, "0"));
  mehrdeutig.N.Marken[2][2] = Bit(6);
  b = PruefeNotizen(mehrdeutig.B, mehrdeutig.N, Vergleiche(mehrdeutig.B));
  EXPECT_EQ(b.AnzLoesungen, 2);
  EXPECT_TRUE(b.OhneLoesung.empty());
  EXPECT_EQ(b.Widerspruch.size(), 1u);
  EXPECT_NE(Befundtext(b).find("mehr als eine Lösung"), std::string::npos);

  EXPECT_EQ(Befundtext(PruefeNotizen(f.B, Notizinhalt{}, a)),
            "Es gibt noch keine eigenen Notizen in leeren Feldern.");
}

// A program with marks, colours of marks and the entry options, but the notes mode off and no
// cell coloured, draws the grid call for call as one that never had notes.
TEST(Notizbild, OhneModusUndFarbenZeichnetEsWieOhneNotizen) {
  const auto zeichne = [](bool mitNotizen) {
    Programm p;
    p.G.Tausch.Einfuegen(kRaetsel);
    if (mitNotizen) {
      p.G.Notizwerk.Fuellen();
      p.G.Notizbuch.Inhalt.Markenfarbe[1][3][4] = 2;
      p.G.Notizbuch.Inhalt.Marken[1][4] = Bit(9);
    }
    p.G.SImageMouseDown(p.G.Raster.SUF1 + 5, p.G.Raster.SUF1 + 5);
    p.G.FormKeyPress("d", "");
    p.G.FormKeyPress("d", "");
    p.G.FormKeyPress("4", "");
    p.O.Bild.Aufzeichnen = true;
    p.G.ZeichneGanzNeu();
    return p.O.Log.Eintraege;
  };
  const auto ohne = zeichne(false);
  ASSERT_GT(ohne.size(), 500u);
  EXPECT_EQ(zeichne(true), ohne);
}

// In the notes mode the marks replace the candidates; a coloured cell lies under its digit and a
// coloured mark under its digit; a wrong digit gets a red bar only while that is asked for.
TEST(Notizbild, ModusFarbenUndSofortigeFehler) {
  Programm p;
  p.G.Tausch.Einfuegen(kRaetsel);
  const auto bild = [&] {
    p.O.Log.Eintraege.clear();
    p.O.Bild.Aufzeichnen = true;
    p.G.ZeichneGanzNeu();
    p.O.Bild.Aufzeichnen = false;
    std::string alles;
    for (const std::string& e : p.O.Log.Eintraege) alles += e + "\n";
    return alles;
  };
  const Geometrie& g = p.G.Raster;
  // Candidate n's text at (x, y) of cell (z, s), as the drawing places it.
  const auto stelle = [&](int z, int s, int n) {
    const int x = g.X0(s) + g.SUKLZ1 + (n - 1) % 3 * g.SUKLZD;
    const int y = g.Y0(z) + g.SUKLZ1 + (n - 1) / 3 * g.SUKLZD - g.SUKLZG / 2;
    return "Text " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(n) + " ";
  };
  ASSERT_NE(bild().find(stelle(1, 3, 4)), std::string::npos) << "the computed candidate 4 of (1, 3)";
  p.G.Notizwerk.ModusUmschalten();
  EXPECT_EQ(bild().find(stelle(1, 3, 4)), std::string::npos) << "no marks yet";
  p.G.Notizbuch.Inhalt.Marken[1][3] = Bit(7);
  p.G.Notizbuch.Inhalt.Markenfarbe[1][3][7] = 3;
  p.G.Notizbuch.Inhalt.Zellfarbe[1][1] = 1;
  std::string b = bild();
  EXPECT_NE(b.find(stelle(1, 3, 7)), std::string::npos) << "7 is no candidate, but the player's mark";
  EXPECT_NE(b.find("voll=A8E2CF"), std::string::npos) << "the mark's colour";
  const std::size_t grund = b.find("voll=B7DDF5"),
                    ziffer = b.find("Text " + std::to_string(g.X0(1) + 2 + g.SUGRZX));
  ASSERT_NE(grund, std::string::npos) << "the cell's colour";
  EXPECT_LT(grund, ziffer) << "the colour lies under the digit";

  p.G.SImageMouseDown(g.X0(1) + 5, g.Y0(3) + 5);
  p.G.Notizwerk.ModusUmschalten();
  p.G.FormKeyPress("2", "");  // the solution has 1 at (3, 1)
  const std::string balken = "stift=FF0000/1 voll=FF0000";
  EXPECT_EQ(bild().find(balken), std::string::npos);
  p.G.Notizwerk.FehlerSofortUmschalten();
  b = bild();
  ASSERT_NE(b.find(balken), std::string::npos);
  EXPECT_EQ(b.find(balken), b.rfind(balken)) << "one wrong digit, one bar";
  p.G.FormKeyPress("1", "");
  EXPECT_EQ(bild().find(balken), std::string::npos) << "the right digit has none";
}

// Every change of marks or colours is one undo step; switching the mode is none. A new puzzle
// starts without the old puzzle's notes.
TEST(Notizverlauf, JedeAenderungEinSchritt) {
  Programm p;
  Gitterlupe& g = p.G;
  g.Tausch.Einfuegen(kRaetsel);
  const std::size_t anfang = g.Historie.AnzRueckgaengig();
  g.Notizwerk.ModusUmschalten();
  EXPECT_EQ(g.Historie.AnzRueckgaengig(), anfang);
  g.Notizwerk.Fuellen();
  const Notizinhalt gefuellt = g.Notizbuch.Inhalt;
  g.SImageMouseDown(g.Raster.X0(3) + 5, g.Raster.Y0(1) + 5);
  g.FormKeyPress("4", "");
  EXPECT_FALSE(g.Notizbuch.Marke(1, 3, 4));
  g.Notizwerk.FaerbeZelle(2);
  g.Notizwerk.FaerbeMarke(1, 3, 1, 4);
  EXPECT_EQ(g.Historie.AnzRueckgaengig(), anfang + 4);
  g.Historie.Rueckgaengig();
  EXPECT_EQ(g.Notizbuch.Inhalt.Markenfarbe[1][3][1], 0);
  g.Historie.Rueckgaengig();
  EXPECT_EQ(g.Notizbuch.Inhalt.Zellfarbe[1][3], 0);
  g.Historie.Rueckgaengig();
  EXPECT_EQ(g.Notizbuch.Inhalt, gefuellt);
  g.Historie.Wiederholen();
  EXPECT_FALSE(g.Notizbuch.Marke(1, 3, 4));

  // Entering a digit out of the notes mode strikes it from the marks of its peers.
  g.Notizwerk.ModusUmschalten();
  ASSERT_TRUE(g.Notizbuch.Marke(1, 3, 1) && g.Notizbuch.Marke(3, 1, 1) && g.Notizbuch.Marke(1, 8, 1));
  g.FormKeyPress("1", "");
  EXPECT_EQ(g.Spielbrett.Setzungen[1][3], 1);
  EXPECT_FALSE(g.Notizbuch.Marke(3, 1, 1)) << "same box";
  EXPECT_FALSE(g.Notizbuch.Marke(1, 8, 1)) << "same row";
  EXPECT_TRUE(g.Notizbuch.Marke(1, 3, 1)) << "the cell keeps its own marks for when the digit goes";

  g.Tausch.Einfuegen(kRaetsel);
  EXPECT_EQ(g.Notizbuch.Inhalt, Notizinhalt{});
}

}  // namespace
