// The solutions file: writing, reading back, the refusals and the tolerant reading.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "solver/loesdatei.h"
#include "test_datei_hilfe.h"
#include "testoberflaeche.h"
#include "textdatei/textdatei.h"

namespace {

using Zeilen = std::vector<std::string>;
// A recorded notice is its title, text and button joined with "|", while a question has no button
// part. The expected strings for reading therefore start with this title; the notices for saving
// carry a different one.
const std::string kTitel = "Lösungen des SUDOKUs";

// A variant with every kind of content: all colour codes and the window-text colour, steps of
// one and two digits, candidates, an active and an inactive guess level.
VarianteWeit Beispiel(const std::string& text, bool loesung) {
  VarianteWeit v;
  v.LoesText = text;
  v.Loesung = loesung;
  // The 9 appears in a directly formatted block as "Nummer 9". Fuelle overwrites it, so the round
  // trip expects number 1 instead.
  v.LoesNummer = 9;
  const Farbe farben[] = {Farben::Schwarz, Farben::Kastanie, Farben::Gruen, Farben::Aqua,
                          Farben::Rot,     Farben::Oliv,     Farben::Blau};
  // Only columns 1 to 7 of row 1 are filled, one for each colour in farben. For s = 7 that is
  // digit 9, blue and step 5 + 7 * 3 = 26; columns 8 and 9 keep their defaults and are written as
  // 0.
  for (int s = 1; s <= 7; ++s) {
    v.LoesSetzungen(1, s) = uint8_t(s + 2);
    v.LoesClZiffer(1, s) = farben[s - 1];
    v.LoesSchritt(1, s) = 5 + s * 3;
  }
  v.LoesClZiffer(5, 5) = Farben::Fenstertext;
  v.LoesOptionen(4, 7) = Bit(1) | Bit(3) | Bit(8) | Bit(9);
  v.LoesOptionen(9, 9) = Bit(2);
  RateEbene& e = v.Raten[1];
  e.Raten = true, e.ZRaten = 5, e.SpRaten = 3, e.OptRaten = 7;
  // Entries 1 and 8 are the two ends of the eight values written after ZRaten, SpRaten and
  // OptRaten, so a shifted or shortened list would show up in the expected line.
  e.SetzeBlOptRaten(1, 9);
  e.SetzeBlOptRaten(8, 4);
  v.Raten[2].ZRaten = 6;  // inactive: not read back
  return v;
}

// Compares a variant that was read with the one that was written, allowing for what the format
// does not keep. The number is passed separately because it depends on the place in the list, not
// on soll.
void ErwarteGleich(const TLoes& gelesen, const VarianteWeit& soll, int nummer) {
  const VarianteWeit ist = gelesen.Weit();
  EXPECT_EQ(ist.LoesText, soll.LoesText);
  EXPECT_EQ(ist.Loesung, soll.Loesung);
  EXPECT_EQ(ist.LoesNummer, nummer);
  EXPECT_EQ(ist.LoesSetzungen.W, soll.LoesSetzungen.W);
  EXPECT_EQ(ist.LoesSchritt.W, soll.LoesSchritt.W);
  EXPECT_EQ(ist.LoesOptionen.W, soll.LoesOptionen.W);
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      // Window text is written with the same code as white, so reading cannot tell them apart and
      // such a cell comes back white.
      const Farbe f = soll.LoesClZiffer(z, s);
      EXPECT_EQ(ist.LoesClZiffer(z, s), f == Farben::Fenstertext ? Farben::Weiss : f) << z << s;
    }
  for (int r = 1; r <= 81; ++r) {
    const RateEbene& a = ist.Raten[r];
    // An inactive level is expected back as a default RateEbene, even where the file holds a value
    // for it, such as the 6 of level 2.
    const RateEbene b = soll.Raten[r].Raten ? soll.Raten[r] : RateEbene{};
    EXPECT_TRUE(a.Raten == b.Raten && a.ZRaten == b.ZRaten && a.SpRaten == b.SpRaten &&
                a.OptRaten == b.OptRaten && a.BlOpt == b.BlOpt)
        << "Ebene " << r;
  }
}

// Appends the variants numbered as a solve would number them.
void Fuelle(Gitterlupe& g, const std::vector<VarianteWeit>& varianten) {
  LoesListe& L = g.Loeswerk.Loesungen;
  for (const VarianteWeit& v : varianten) {
    // Taken before the record is added: the first variant in an empty list gets 0 + 1 = 1.
    const int nummer = int(L.Anzahl()) + 1;
    *L.NeuerDatensatz() = TLoes(v);
    // Has to follow the copy, which brings along the variant's own number.
    std::prev(L.Keiner())->LoesNummer = nummer;
  }
  // Makes the last variant current. This needs at least one record, since an empty list has
  // nothing before Keiner().
  L.LoesAktuell = std::prev(L.Keiner());
}

// The record numbers in list order, so one comparison shows both how many records there are and
// whether the numbering runs on without a gap.
std::vector<int> Nummern(Gitterlupe& g) {
  std::vector<int> n;
  for (auto p = g.Loeswerk.Loesungen.LoesAnker(); p != g.Loeswerk.Loesungen.Keiner(); ++p)
    n.push_back(p->LoesNummer);
  return n;
}

Zeilen Speichern(Programm& p, const std::string& pfad) {
  // The path is queued as the answer to the file dialog, so it must be there before the command
  // runs. If no file can be read afterwards, the result is an empty list, which the callers' size
  // checks catch.
  p.O.Dateien.push_back(pfad);
  p.G.Befehl(Bedienelement::LoesSpBtn);
  return Textdatei::Lesen(pfad).value_or(Zeilen{});
}

void Einlesen(Programm& p, const std::string& pfad) {
  p.O.Dateien.push_back(pfad);
  p.G.Befehl(Bedienelement::LoesEinlBtn);
}

TEST(LoesDatei, BlockHatDasFesteFormat) {
  const TLoes v(Beispiel("Lösung mit Raten", true));
  // The arguments after the variant are its position and whether it is the last one. The 203 lines
  // are 7 of heading, 9 each for digits, colours and steps, 81 each for candidates and guess
  // levels, 4 section titles between them and 3 closing lines.
  const Zeilen b = LoesDateiFormat::Block(v, 1, true);
  ASSERT_EQ(b.size(), 203u);
  // Pairs of zero-based line index and expected text. Cells run row by row from index 37, so row
  // 4, column 7 is 37 + 3 * 9 + 6 = 70 and the last cell is 117; guess level r is at 118 + r.
  const std::pair<std::size_t, const char*> erwartet[] = {
      {0, " "},
      {1, ">>> >>>  Neuer Lösungsdatensatz Nummer 1"},
      {2, ">>>   Überschrift"},
      {3, "Lösung mit Raten"},
      {4, "Nummer 9"},
      {5, "Lösung JA"},
      {6, ">>>   Setzungen"},
      {7, "345678900"},
      {8, "000000000"},
      {16, ">>>   Farben"},
      {17, "123456700"},
      {21, "000000000"},  // window text and white both 0
      {26, ">>>   Schritt"},
      {27, "8 11 14 17 20 23 26 0 0 "},
      {36, ">>>   Optionen"},
      {37, "11 "},
      {37 + 3 * 9 + 6, "47 1389"},
      {117, "99 2"},
      {118, ">>>   Raten"},
      {119, "1  5 3 7 9 0 0 0 0 0 0 4"},
      {120, "0  6 0 0 0 0 0 0 0 0 0 0"},
      {199, "0  0 0 0 0 0 0 0 0 0 0 0"},
      {200, ">>>   Vorgänger / Nachfolger"},
      {201, "Vorg  0 (kein Vorgänger)"},
      {202, "Nachf 0 (kein Nachfolger)"},
  };
  for (const auto& [zeile, text] : erwartet) EXPECT_EQ(b[zeile], text) << "Zeile " << zeile;

  TLoes n = v;
  n.Loesung = false;
  // Position 12 without the last flag has neighbours on both sides, so the closing lines name 11
  // and 13. Position 1 with the flag, above, gives 0 for both.
  const Zeilen mitte = LoesDateiFormat::Block(n, 12, false);
  EXPECT_EQ(mitte[1], ">>> >>>  Neuer Lösungsdatensatz Nummer 12");
  EXPECT_EQ(mitte[5], "Lösung NEIN");
  EXPECT_EQ(mitte[201], "Vorg  11 (Vorgänger existiert)");
  EXPECT_EQ(mitte[202], "Nachf 13 (Nachfolger existiert)");
}

TEST(LoesDatei, EineVarianteHinUndZurueck) {
  TempOrdner t;
  const std::string pfad = t.Datei("loes.txt");
  const VarianteWeit v = Beispiel("Konv.Loesungsvers.(1.Stufe) -> Eindeutige Lösung", true);
  Programm a;
  Fuelle(a.G, {v});
  const Zeilen zeilen = Speichern(a, pfad);
  ASSERT_EQ(zeilen.size(), 204u);
  EXPECT_EQ(zeilen[0], "Sicherung der Lösungen   -   14.12.2026 18:30:05");
  EXPECT_TRUE(a.O.Hinweise.empty());
  // A successful save leaves LoesAktuell on the end marker, so no variant is current afterwards.
  EXPECT_EQ(a.G.Loeswerk.Loesungen.LoesAktuell, a.G.Loeswerk.Loesungen.Keiner());
  EXPECT_EQ(a.G.Loeswerk.Loesungen.LoesLetzt, a.G.Loeswerk.Loesungen.LoesAnker());

  Programm b;
  // Cleared first, so that the caption checked below can only come from the reading.
  b.G.Elemente[Bedienelement::Label14].Caption = "";
  Einlesen(b, pfad);
  LoesListe& L = b.G.Loeswerk.Loesungen;
  ASSERT_EQ(L.Anzahl(), 1u);
  ErwarteGleich(*L.LoesAnker(), v, 1);
  EXPECT_EQ(L.LoesAktuell, L.LoesAnker());
  // Reading also puts the current variant on the board: column 7 of row 1 shows digit 7 + 2 = 9
  // with step 26.
  EXPECT_EQ(b.G.Spielbrett.Setzungen[1][7], 9);
  EXPECT_EQ(b.G.Spielbrett.Schritt[1][7], 26);
  EXPECT_EQ(b.G.Elemente[Bedienelement::LoesNum].Caption, "1");
  EXPECT_EQ(b.G.Elemente[Bedienelement::TextLoes2].Caption, "Es handelt sich um eine Lösung.");
  EXPECT_EQ(b.G.Elemente[Bedienelement::Label14].Caption, "Einlesen Variante 1 (1) - 2..203");
  EXPECT_FALSE(b.G.Elemente[Bedienelement::Label14].Visible);
  // The list was empty, so there is nothing to delete and no question is asked.
  EXPECT_TRUE(b.O.Fragen.empty());
  EXPECT_EQ(b.O.Hinweise,
            (Zeilen{kTitel + "|Es wurden Lösungen eingelesen.\rUrsprungsdatei ist " + pfad +
                        "\rDie Datei umfasst 204 Zeilen.\rSie kann deshalb weiter verarbeitet werden.|weiter",
                    kTitel + "|Es werden neue Lösungen eingelesen.\rUrsprungsdatei ist " + pfad +
                        "\rDie Datei umfasst 204 Zeilen.\rInformationszeilen:\rSicherung der Lösungen   -   "
                        "14.12.2026 18:30:05|weiter"}));
}

TEST(LoesDatei, EinlesenInVolleListeMitJaOderNein) {
  TempOrdner t;
  const std::string pfad = t.Datei("loes.txt");
  Programm a;
  Fuelle(a.G, {Beispiel("A", false), Beispiel("B", true)});
  ASSERT_EQ(Speichern(a, pfad).size(), 1u + 2 * 203);
  // The file holds variants A and B. "Nein" appends them to the three present ones as numbers 4
  // and 5, "Ja" clears the list first and numbers them 1 and 2. Either way the last one read, B,
  // becomes current.
  for (const bool ja : {false, true}) {
    SCOPED_TRACE(ja ? "Ja" : "Nein");
    Programm b;
    Fuelle(b.G, {Beispiel("X", false), Beispiel("Y", false), Beispiel("Z", false)});
    b.O.Antworten.push_back(ja);
    Einlesen(b, pfad);
    EXPECT_EQ(b.O.Fragen,
              Zeilen{kTitel + "|Einlesen eines alten Protokolls von Lösungen:\rSollen die bisherigen "
                              "Lösungen gelöscht werden?"});
    EXPECT_EQ(Nummern(b.G), ja ? (std::vector<int>{1, 2}) : (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(b.G.Loeswerk.Loesungen.LoesAktuell->LoesText(), "B");
    EXPECT_EQ(b.G.Elemente[Bedienelement::LoesNum].Caption, ja ? "2" : "5");
  }
}

// Files made of one written block repeated, to count what the line count lets through.
TEST(LoesDatei, ZeilenzahlEntscheidet) {
  TempOrdner t;
  Programm a;
  Fuelle(a.G, {Beispiel("V", true)});
  const Zeilen eine = Speichern(a, t.Datei("eine.txt"));
  ASSERT_EQ(eine.size(), 204u);
  struct Fall {
    std::size_t zeilen;
    std::size_t varianten;
  };
  // The number of variants is (lines - 1) / 203, rounded down, since the first line is the file's
  // heading. 406 lines give 405 / 203 = 1, 407 give exactly 2, and the last case has 100 lines of
  // a third block that are ignored.
  for (const Fall f : {Fall{203, 0}, Fall{204, 1}, Fall{406, 1}, Fall{407, 2}, Fall{1 + 203 * 2 + 100, 2}}) {
    SCOPED_TRACE(f.zeilen);
    Zeilen z;
    while (z.size() < f.zeilen) z.push_back(z.empty() ? eine[0] : eine[1 + (z.size() - 1) % 203]);
    const std::string pfad = t.Datei(std::to_string(f.zeilen) + ".txt");
    ASSERT_TRUE(Textdatei::Schreiben(pfad, z));
    Programm b;
    Fuelle(b.G, {Beispiel("alt", false)});
    // Queued for every case but used only where something can be read: the file of 203 lines is
    // refused before the question, and the old variant stays.
    b.O.Antworten.push_back(true);
    Einlesen(b, pfad);
    if (f.varianten == 0) {
      EXPECT_EQ(b.O.Hinweise, Zeilen{kTitel + "|Es wurden Lösungen eingelesen.\rUrsprungsdatei ist " + pfad +
                                     "\rDie Datei umfasst allerdings nur 203 Zeilen.\rSie kann deshalb nicht "
                                     "weiter verarbeitet werden.\rAbbruch.|weiter"});
      EXPECT_TRUE(b.O.Fragen.empty());
      ASSERT_EQ(b.G.Loeswerk.Loesungen.Anzahl(), 1u);
      EXPECT_EQ(b.G.Loeswerk.Loesungen.LoesAnker()->LoesText(), "alt");
    } else {
      EXPECT_EQ(b.G.Loeswerk.Loesungen.Anzahl(), f.varianten);
      EXPECT_EQ(b.G.Loeswerk.Loesungen.LoesAnker()->LoesText(), "V");
      // The progress label counts the complete blocks only.
      const std::string n = std::to_string(f.varianten);
      EXPECT_EQ(b.G.Elemente[Bedienelement::Label14].Caption,
                "Einlesen Variante " + n + " (" + n + ") - " + (f.varianten == 1 ? "2..203" : "205..406"));
    }
  }
}

// One block written by hand, one line replaced, to show how each section is read.
TLoes LiesMit(std::size_t zeile, const std::string& text, std::size_t zeile2 = 0,
              const std::string& text2 = "") {
  // The heading line comes before the block, which is why block index zeile lands at z[1 + zeile].
  Zeilen z{"Kopf"};
  const Zeilen b = LoesDateiFormat::Block(TLoes{}, 1, true);
  z.insert(z.end(), b.begin(), b.end());
  z[1 + zeile] = text;
  // Index 0 stands for "no second replacement", so the blank first line of the block cannot be
  // chosen here.
  if (zeile2 != 0) z[1 + zeile2] = text2;
  const std::vector<TLoes> v = LoesDateiFormat::Bloecke(z);
  // A text that does not yield exactly one variant comes back as a default TLoes.
  return v.size() == 1 ? v[0] : TLoes{};
}

TEST(LoesDatei, ToleranterInhalt) {
  // "JA" counts anywhere in the line, but only in capitals.
  EXPECT_TRUE(LiesMit(5, "xJAx").Loesung);
  EXPECT_FALSE(LiesMit(5, "Lösung ja").Loesung);
  EXPECT_EQ(LiesMit(3, "").LoesText(), "");

  const TLoes ziffern = LiesMit(7, "1ä3x5");
  EXPECT_EQ(ziffern.LoesSetzungen(1, 1), 1);
  EXPECT_EQ(ziffern.LoesSetzungen(1, 2), 0);  // a two-byte character is one column
  EXPECT_EQ(ziffern.LoesSetzungen(1, 3), 3);
  EXPECT_EQ(ziffern.LoesSetzungen(1, 5), 5);
  // Index 25 is the colour line of row 9. Code 7 is blue, the highest one used; a letter, an
  // unknown digit and a byte that is not valid UTF-8 all become white.
  const TLoes farben = LiesMit(25, "7x9\xff");
  EXPECT_EQ(farben.LoesClZiffer(9, 1), Farben::Blau);
  EXPECT_EQ(farben.LoesClZiffer(9, 2), Farben::Weiss);
  EXPECT_EQ(farben.LoesClZiffer(9, 3), Farben::Weiss);
  EXPECT_EQ(farben.LoesClZiffer(9, 4), Farben::Weiss);

  struct Schritte {
    std::string zeile;
    std::vector<int32_t> werte;
  };
  // Each single space ends a value, so two in a row leave an empty one that reads as 0. Missing
  // values at the end are 0 too, and a number that is too large is held at 999999999.
  for (const Schritte& f : {Schritte{"12 3 45 6 7 8 9 10 11 ", {12, 3, 45, 6, 7, 8, 9, 10, 11}},
                            Schritte{"1  2", {1, 0, 2, 0, 0, 0, 0, 0, 0}},
                            Schritte{"99999999999999999999 1", {999'999'999, 1, 0, 0, 0, 0, 0, 0, 0}}}) {
    const TLoes v = LiesMit(27, f.zeile);
    for (int s = 1; s <= 9; ++s) EXPECT_EQ(v.LoesSchritt(1, s), f.werte[std::size_t(s - 1)]) << f.zeile;
  }

  // The cell comes from the line itself; a second line for the same cell adds to it.
  // Everything after the 13th character is ignored.
  const TLoes optionen = LiesMit(37 + 10, "47 x19 01234567891", 37 + 11, "47 6");
  EXPECT_EQ(optionen.LoesOptionen(4, 7), Bit(1) | Bit(2) | Bit(3) | Bit(4) | Bit(5) | Bit(6) | Bit(9));
  EXPECT_EQ(optionen.LoesOptionen(2, 2), 0);
  EXPECT_EQ(LiesMit(37 + 3 * 9 + 6, "47 ").LoesOptionen(4, 7), 0);
  // Column 0 names no cell, and the line does not fall back on cell 1,1, whose place it takes.
  EXPECT_EQ(LiesMit(37, "40 123").LoesOptionen(1, 1), 0);

  // Values sit at fixed positions: a value moved by one character is lost, a short line ends early.
  const TLoes raten = LiesMit(119 + 4, "1  53 7");
  const RateEbene& e = raten.Raten(5);
  EXPECT_TRUE(e.Raten);
  EXPECT_EQ(e.ZRaten, 5);
  EXPECT_EQ(e.SpRaten, 0);
  EXPECT_EQ(e.OptRaten, 0);
  EXPECT_EQ(LiesMit(119 + 4, "1  5 3 7 9").Raten(5).BlOptRaten(1), 9);
  EXPECT_EQ(LiesMit(119 + 4, "1  5 3 7 9").Raten(5).BlOptRaten(8), 0);
  // A line that does not start with 1 is an inactive level, and its other values are dropped.
  const TLoes aus = LiesMit(119, "2  5 3 7 9 9 9 9 9 9 9 9");
  EXPECT_FALSE(aus.Raten(1).Raten);
  EXPECT_EQ(aus.Raten(1).ZRaten, 0);
}

TEST(LoesDatei, SpeichernOhneListeOderOhneDatei) {
  TempOrdner t;
  Programm leer;
  leer.O.Dateien.push_back(t.Datei("nie.txt"));
  leer.G.Befehl(Bedienelement::LoesSpBtn);
  EXPECT_EQ(leer.O.Hinweise, Zeilen{"Lösungen speichern|Es liegen keine Lösungen vor.\rAbbruch.|weiter"});
  // The folder is still empty: without variants nothing is written, although a path was waiting.
  EXPECT_EQ(t.Anzahl(), 0);

  Programm p;
  Fuelle(p.G, {Beispiel("A", false), Beispiel("B", false)});
  p.G.Befehl(Bedienelement::Erster);
  // An empty answer stands for a cancelled dialog. Unlike a completed save it must leave the
  // current variant alone, so the next step goes from A to B.
  p.O.Dateien.push_back(std::nullopt);
  p.G.Befehl(Bedienelement::LoesSpBtn);
  EXPECT_TRUE(p.O.Hinweise.empty());
  EXPECT_EQ(t.Anzahl(), 0);
  p.G.Befehl(Bedienelement::NaechsteLoes);
  EXPECT_EQ(p.G.Loeswerk.Loesungen.LoesAktuell->LoesText(), "B");
  EXPECT_TRUE(p.O.Hinweise.empty());
}

TEST(LoesDatei, EinlesenOhneDateiOderUnlesbar) {
  TempOrdner t;
  const std::string fehlt = t.Datei("fehlt.txt");
  Programm p;
  Fuelle(p.G, {Beispiel("A", false)});
  // Cancelling and a missing file give different notices, in this order, and neither touches the
  // list.
  p.O.Dateien.push_back(std::nullopt);
  p.G.Befehl(Bedienelement::LoesEinlBtn);
  Einlesen(p, fehlt);
  EXPECT_EQ(
      p.O.Hinweise,
      (Zeilen{
          kTitel + "|Es wurden keine Lösungen eingelesen.|weiter",
          kTitel + "|Es wurden keine Lösungen eingelesen.\rDie Datei " + fehlt +
              "\rkonnte nicht geöffnet werden.\rAbbruch.\rGrund: Datei oder Ordner nicht gefunden.|weiter"}));
  EXPECT_EQ(p.G.Loeswerk.Loesungen.Anzahl(), 1u);
}

// A folder in the way makes the write fail: it stays as it was, and the notice names the file.
TEST(LoesDatei, FehlgeschlagenesSchreibenLaesstAllesStehen) {
  TempOrdner t;
  const std::string pfad = t.Datei("loes.txt");
  std::filesystem::create_directory(pfad);
  // The content makes it visible whether the folder was replaced or emptied by the failed save.
  SchreibeBytes(pfad + "/inhalt", "alt");
  Programm p;
  Fuelle(p.G, {Beispiel("A", false)});
  p.O.Dateien.push_back(pfad);
  p.G.Befehl(Bedienelement::LoesSpBtn);
  EXPECT_EQ(
      p.O.Hinweise,
      Zeilen{"Lösungen speichern|Die Lösungen wurden nicht gespeichert.\r" +
             Textdatei::SchreibfehlerText(pfad, {Textdatei::Ergebnis::Art::Fehler, {}, EISDIR}) + "|weiter"});
  EXPECT_NE(p.O.Hinweise[0].find(pfad), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(pfad));
  EXPECT_EQ(LiesBytes(pfad + "/inhalt"), "alt");
  EXPECT_EQ(t.Anzahl(), 1);  // no temporary file left behind
}

}  // namespace
