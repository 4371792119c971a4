// The intermediate-state file: writing, reading back, the refusals and the tolerant reading.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "store/brettbloecke.h"
#include "store/zwdatei.h"
#include "test_datei_hilfe.h"
#include "testoberflaeche.h"
#include "textdatei/textdatei.h"

namespace {

using Zeilen = std::vector<std::string>;
// Title of the messages below. An expected message has the form title|text|button, with \r between
// the lines of the text.
const std::string kTitel = "Zwischenstände des SUDOKUs";

// Three snapshots with every kind of content: colours of all codes, the window-text colour,
// steps of two digits, empty cells with and without candidates.
void DreiEintraege(Gitterlupe& g) {
  // A reference to the live board: each DatenSp takes its state at that moment, so later snapshots
  // also contain the earlier changes.
  Brett& b = g.Spielbrett;
  g.Elemente[Bedienelement::SudKommentarEd].Text = "Rätsel";
  b.Setzungen[1][1] = 7, b.ClZiffer[1][1] = Farben::Schwarz, b.Schritt[1][1] = 1, b.Opt[1][1] = 0;
  g.Befehl(Bedienelement::DatenSp);
  // Column s takes colour s - 2 and step 10 + s, so columns 2 to 7 run through six colours and the
  // steps 12 to 17.
  const Farbe farben[] = {Farben::Kastanie, Farben::Gruen, Farben::Aqua,
                          Farben::Rot,      Farben::Oliv,  Farben::Blau};
  for (int s = 2; s <= 7; ++s) {
    b.Setzungen[2][s] = s, b.ClZiffer[2][s] = farben[s - 2], b.Schritt[2][s] = 10 + s, b.Opt[2][s] = 0;
  }
  // An empty cell without candidates, whose line in the file ends after the cell number and a
  // blank.
  b.Opt[9][9] = 0;
  b.Opt[8][1] = Bit(2) | Bit(5);
  g.Befehl(Bedienelement::DatenSp);
  // Three digits, on an empty cell: steps are written with their own length and do not depend on a
  // digit being set.
  b.Schritt[3][3] = 123;
  g.Befehl(Bedienelement::DatenSp);
}

// The path is queued before the command because it answers the file dialog that the command opens.
// If the file cannot be read the result is empty, which then fails the caller's check of the line
// count.
Zeilen Datei(Programm& p, const TempOrdner& t, const std::string& name) {
  p.O.Dateien.push_back(t.Datei(name));
  p.G.Befehl(Bedienelement::DatenZWSp);
  return Textdatei::Lesen(t.Datei(name)).value_or(Zeilen{});
}

// As with saving, the queued path has to be there before the command asks for it.
void Einlesen(Programm& p, const std::string& pfad) {
  p.O.Dateien.push_back(pfad);
  p.G.Befehl(Bedienelement::DatenZWEinl);
}

TEST(ZwDatei, BlockHatDasFesteFormat) {
  TZwWert w;
  w.ZwWertDaten = Zeilen(13, "d");
  w.ZwWertStatus.InfoText = "Kopf";
  w.ZwWertStatus.Setzungen[1][9] = 4;
  w.ZwWertStatus.ClZiffer[1][9] = Farben::Gruen;
  w.ZwWertStatus.Schritt[1][9] = 17;
  w.ZwWertStatus.Optionen[4][7] = Bit(1) | Bit(3) | Bit(9);
  const Zeilen b = ZwDatei::Block(w);
  // 1 blank line, 13 data lines, 2 for the heading text, three sections of 1 + 9 lines and one of
  // 1 + 81: 1 + 13 + 2 + 30 + 82 = 128. The indexes below follow from this sum, so an added line
  // shifts everything after it.
  ASSERT_EQ(b.size(), 128u);
  EXPECT_EQ(b[0], "");
  EXPECT_EQ(b[1], "d");
  EXPECT_EQ(b[14], ">>>   Überschrift");
  EXPECT_EQ(b[15], "Kopf");
  EXPECT_EQ(b[16], ">>>   Setzungen");
  EXPECT_EQ(b[17], "000000004");
  EXPECT_EQ(b[26], ">>>   Farben");
  // One code digit per column; green is 3, and the cells without a coded colour are 0.
  EXPECT_EQ(b[27], "000000003");
  EXPECT_EQ(b[36], ">>>   Schritt");
  // Each number is followed by a blank, the last one too.
  EXPECT_EQ(b[37], "0 0 0 0 0 0 0 0 17 ");
  EXPECT_EQ(b[46], ">>>   Optionen");
  EXPECT_EQ(b[47], "11 ");
  // Cell (4, 7) comes after three full rows and six cells, at 47 + 33 = 80. Its line names the
  // cell, then after a blank lists the candidates in ascending order.
  EXPECT_EQ(b[47 + 3 * 9 + 6], "47 139");
  EXPECT_EQ(b[127], "99 ");
}

TEST(ZwDatei, DreiEintraegeHinUndZurueck) {
  TempOrdner t;
  Programm a;
  DreiEintraege(a.G);
  const Zeilen zeilen = Datei(a, t, "zw.txt");
  // One line for the whole file and three blocks: 1 + 3 * 128 = 385.
  ASSERT_EQ(zeilen.size(), 385u);
  EXPECT_EQ(zeilen[0], "Zwischenwertsicherung vom 14.12.2026 18:30:05");
  EXPECT_TRUE(a.O.Hinweise.empty());

  // A second program, so that what it shows can have come only from the file.
  Programm b;
  Einlesen(b, t.Datei("zw.txt"));
  const auto& alt = a.G.Zwischenstaende.Eintraege();
  const auto& neu = b.G.Zwischenstaende.Eintraege();
  ASSERT_EQ(neu.size(), 3u);
  int nummer = 1;
  for (auto x = alt.begin(), y = neu.begin(); y != neu.end(); ++x, ++y, ++nummer) {
    EXPECT_EQ(y->ZwWertNummer, nummer);
    EXPECT_EQ(y->ZwWertDaten, x->ZwWertDaten);
    // A copy, because one colour does not survive the file and has to be adjusted before
    // comparing.
    TSudStat erwartet = x->ZwWertStatus;
    // Window text (every empty cell after start) is written as 0 and read back white.
    for (auto& zeile : erwartet.ClZiffer)
      for (Farbe& f : zeile)
        if (f == Farben::Fenstertext) f = Farben::Weiss;
    // Makes sure the original really held the window-text colour, so that the adjustment above was
    // put to use.
    EXPECT_EQ(x->ZwWertStatus.ClZiffer[5][5], Farben::Fenstertext);
    EXPECT_EQ(y->ZwWertStatus, erwartet);
  }
  // After reading, the last entry is the one shown, and memo and label follow it.
  EXPECT_EQ(b.G.Zwischenstaende.Gezeigt(), &neu.back());
  EXPECT_EQ(b.G.Elemente[Bedienelement::Startdaten].Zeilen, neu.back().ZwWertDaten);
  EXPECT_EQ(b.G.Elemente[Bedienelement::Label15].Caption, "Zwischenwert 3 (3)");
  const std::string pfad = t.Datei("zw.txt");
  // Two messages appear in this order: first the line count and the verdict, then the information
  // lines, taken from the first line of the file and the heading of its first block.
  EXPECT_EQ(
      b.O.Hinweise,
      (std::vector<std::string>{
          kTitel + "|Es wurden neue Zwischenstände eingelesen.\rUrsprungsdatei ist " + pfad +
              "\rDie Datei umfasst 385 Zeilen.\rSie kann deshalb weiter verarbeitet werden.|weiter",
          kTitel + "|Es werden neue Zwischenstände eingelesen.\rUrsprungsdatei ist " + pfad +
              "\rDie Datei umfasst 385 Zeilen.\rInformationszeilen:\rZwischenwertsicherung vom 14.12.2026 "
              "18:30:05\rRätsel Zwischenstand 1|weiter"}));
  // The store was empty, so there was nothing to ask about deleting.
  EXPECT_TRUE(b.O.Fragen.empty());
}

TEST(ZwDatei, EinlesenInVollenSpeicherMitJaOderNein) {
  TempOrdner t;
  Programm a;
  DreiEintraege(a.G);
  Datei(a, t, "zw.txt");
  for (const bool ja : {false, true}) {
    SCOPED_TRACE(ja ? "Ja" : "Nein");
    Programm b;
    // Two entries already in the store are what triggers the question.
    b.G.Befehl(Bedienelement::DatenSp);
    b.G.Befehl(Bedienelement::DatenSp);
    b.O.Antworten.push_back(ja);
    Einlesen(b, t.Datei("zw.txt"));
    ASSERT_EQ(b.O.Fragen.size(), 1u);
    EXPECT_EQ(b.O.Fragen[0],
              kTitel +
                  "|Einlesen eines alten Protokolls von Zwischenständen:\rSollen die bisherigen "
                  "Zwischenstände gelöscht werden?");
    std::vector<int> nummern;
    for (const TZwWert& w : b.G.Zwischenstaende.Eintraege()) nummern.push_back(w.ZwWertNummer);
    // With no, the old entries 1 and 2 stay and the three from the file are renumbered to 3, 4 and
    // 5. Their numbers in the other program were 1 to 3.
    EXPECT_EQ(nummern, ja ? (std::vector<int>{1, 2, 3}) : (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(b.G.Zwischenstaende.Eintraege().back().ZwWertDaten,
              a.G.Zwischenstaende.Eintraege().back().ZwWertDaten);
    EXPECT_EQ(b.G.Elemente[Bedienelement::Label15].Caption, ja ? "Zwischenwert 3 (3)" : "Zwischenwert 5 (5)");
  }
}

// A file of one block plus extra lines, to count what the line count lets through.
TEST(ZwDatei, ZeilenzahlEntscheidet) {
  TempOrdner t;
  Programm a;
  a.G.Befehl(Bedienelement::DatenSp);
  const Zeilen eine = Datei(a, t, "eine.txt");
  ASSERT_EQ(eine.size(), 129u);
  struct Fall {
    std::size_t zeilen;
    int eintraege;
  };
  // The number of entries is (lines - 1) / 128, rounded down: 128 gives 0, 256 gives 255 / 128 = 1
  // and 257 gives 2. An incomplete block at the end is ignored.
  for (const Fall f : {Fall{128, 0}, Fall{129, 1}, Fall{200, 1}, Fall{256, 1}, Fall{257, 2}}) {
    SCOPED_TRACE(f.zeilen);
    // Takes the file's first line once and then repeats the block's 128 lines. At size 129 the
    // remainder is 0 again, so the next block starts with its blank line.
    Zeilen z;
    while (z.size() < f.zeilen) z.push_back(z.empty() ? eine[0] : eine[1 + (z.size() - 1) % 128]);
    const std::string pfad = t.Datei(std::to_string(f.zeilen) + ".txt");
    ASSERT_TRUE(Textdatei::Schreiben(pfad, z));
    Programm b;
    // The store holds an entry, so a readable file leads to the question. The queued yes deletes
    // that entry, and the count afterwards is that of the file alone.
    b.G.Befehl(Bedienelement::DatenSp);
    const TZwWert vorher = *b.G.Zwischenstaende.Gezeigt();
    b.O.Antworten.push_back(true);
    Einlesen(b, pfad);
    if (f.eintraege == 0) {
      ASSERT_EQ(b.O.Hinweise.size(), 1u);
      EXPECT_EQ(b.O.Hinweise[0],
                kTitel + "|Es wurden neue Zwischenstände eingelesen.\rUrsprungsdatei ist " + pfad +
                    "\rDie Datei umfasst allerdings nur 128 Zeilen.\rSie kann deshalb nicht weiter "
                    "verarbeitet werden.\rAbbruch.|weiter");
      // The old entry survives although yes was queued: a file that is too short is refused before
      // anything is deleted.
      ASSERT_EQ(b.G.Zwischenstaende.AnzZW(), 1);
      EXPECT_EQ(b.G.Zwischenstaende.Gezeigt()->ZwWertDaten, vorher.ZwWertDaten);
    } else {
      EXPECT_EQ(b.G.Zwischenstaende.AnzZW(), f.eintraege);
    }
  }
}

// One block written by hand, to show how each section is read.
Zeilen HandBlock() {
  // The line in front moves the block by one, which is why the tests write their indexes as 1 +
  // the index within the block.
  Zeilen z{"Kopfzeile"};
  TZwWert w;
  w.ZwWertDaten = Zeilen(13, "x");
  const Zeilen b = ZwDatei::Block(w);
  z.insert(z.end(), b.begin(), b.end());
  return z;
}

TZwWert LiesEinen(const Zeilen& z) {
  const std::vector<TZwWert> w = ZwDatei::Bloecke(z);
  // Any other number of blocks gives a default TZwWert, so a wrong line count shows up as missing
  // values instead of an access outside the vector.
  return w.size() == 1 ? w[0] : TZwWert{};
}

TEST(ZwDatei, SchrittzeilenLesen) {
  struct Fall {
    std::string zeile;
    std::vector<int> schritte;
  };
  // Values missing at the end of a line become 0, and a trailing blank adds no further value. A
  // number too large for the type is cut to kMaxSchritt, and reading goes on with the next one.
  const Fall faelle[] = {
      {"12 3 45 6 7 8 9 10 11 ", {12, 3, 45, 6, 7, 8, 9, 10, 11}},
      {"1  2 3 4 5 6 7 8", {1, 0, 2, 3, 4, 5, 6, 7, 8}},  // two blanks make a 0
      {"5,6;7x8", {5, 6, 7, 8, 0, 0, 0, 0, 0}},           // any one character separates
      {"1ä2", {1, 2, 0, 0, 0, 0, 0, 0, 0}},               // a separator may be any character
      {"", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"99999999999999999999 1", {Brettbloecke::kMaxSchritt, 1, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Fall& f : faelle) {
    Zeilen z = HandBlock();
    // Index 37 of the block is the first step line, so the values belong to row 1.
    z[1 + 37] = f.zeile;
    const TZwWert w = LiesEinen(z);
    std::vector<int> ist;
    for (int s = 1; s <= 9; ++s) ist.push_back(w.ZwWertStatus.Schritt[1][s]);
    EXPECT_EQ(ist, f.schritte) << f.zeile;
  }
}

TEST(ZwDatei, OptionszeileNenntIhreZelleSelbst) {
  struct Fall {
    std::string zeile;
    int z, s;
    Maske optionen;
  };
  // The first two characters are row and column, and the candidates start at the fourth. In "12
  // 1234567890" the 0 adds nothing, and the other nine digits give the full set.
  const Fall faelle[] = {
      {"95 2", 9, 5, Bit(2)},
      {"12 1234567890", 1, 2, Maske(kAlleOptionen)},
      {"12 00000000001", 1, 2, 0},        // digit 1 at position 14 is beyond the line's reach
      {"33x5a6", 3, 3, Bit(5) | Bit(6)},  // the third character is skipped whatever it is
      {"0 5 123", 0, 0, 0},               // no cell: sets nothing
      {"95 ", 9, 5, 0},                   // shorter than four characters
  };
  for (const Fall& f : faelle) {
    Zeilen z = HandBlock();
    // Blanks the 81 option lines, so that the one set next is the only source of candidates.
    for (std::size_t i = 1 + 47; i < z.size(); ++i) z[i] = "";
    z[1 + 47 + 40] = f.zeile;  // anywhere among the 81 lines
    const TSudStat st = LiesEinen(z).ZwWertStatus;
    // Counting over the whole board also catches candidates that end up in a wrong cell.
    int gesetzt = 0;
    for (int zz = 1; zz <= 9; ++zz)
      for (int ss = 1; ss <= 9; ++ss) gesetzt += st.Optionen[zz][ss] != 0;
    EXPECT_EQ(gesetzt, f.optionen ? 1 : 0) << f.zeile;
    // Row 0 marks a case without a cell, where there is nothing to look up.
    if (f.z) {
      EXPECT_EQ(st.Optionen[f.z][f.s], f.optionen) << f.zeile;
    }
  }
}

TEST(ZwDatei, FremdeZeichenLesenAlsLeerOderWeiss) {
  Zeilen z = HandBlock();
  // The letter still takes up its column, so the 3 stays in column 3. The columns after the end of
  // the line are empty.
  z[1 + 17] = "1x3";           // short row with a letter
  z[1 + 27] = "1278\xC3\xA4";  // codes 8 and a two-byte character mean white
  const TSudStat st = LiesEinen(z).ZwWertStatus;
  EXPECT_EQ(st.Setzungen[1][1], 1);
  EXPECT_EQ(st.Setzungen[1][2], 0);
  EXPECT_EQ(st.Setzungen[1][3], 3);
  EXPECT_EQ(st.Setzungen[1][4], 0);
  EXPECT_EQ(st.ClZiffer[1][1], Farben::Schwarz);
  EXPECT_EQ(st.ClZiffer[1][2], Farben::Kastanie);
  EXPECT_EQ(st.ClZiffer[1][3], Farben::Blau);
  // Column 4 has the unknown code 8. The columns after it are white whether they hold the foreign
  // character or nothing.
  for (int s = 4; s <= 9; ++s) EXPECT_EQ(st.ClZiffer[1][s], Farben::Weiss) << s;
}

TEST(ZwDatei, Fehlermeldungen) {
  TempOrdner t;
  Programm p;
  p.G.Befehl(Bedienelement::DatenZWSp);  // empty store
  p.O.Dateien.push_back(std::nullopt);
  p.G.Befehl(Bedienelement::DatenZWEinl);  // open dialog cancelled
  Einlesen(p, t.Datei("fehlt.txt"));
  p.G.Befehl(Bedienelement::DatenSp);
  p.O.Dateien.push_back(std::nullopt);
  p.G.Befehl(Bedienelement::DatenZWSp);  // save dialog cancelled: silent
  // Four failing or cancelled commands give just three messages, as a cancelled save adds none.
  EXPECT_EQ(
      p.O.Hinweise,
      (std::vector<std::string>{
          kTitel + "|Es gibt keine Zwischenstände zu Speichern|weiter",
          kTitel + "|Es wurden keine neuen Zwischenstände eingelesen.|weiter",
          kTitel + "|Es wurden keine neuen Zwischenstände eingelesen.\rDie Datei " + t.Datei("fehlt.txt") +
              "\rkonnte nicht geöffnet werden.\rAbbruch.\rGrund: Datei oder Ordner nicht gefunden.|weiter"}));
  // No attempt left a file behind, and the failed reads added no entry, so the one in the store
  // comes from DatenSp.
  EXPECT_EQ(t.Anzahl(), 0);
  EXPECT_EQ(p.G.Zwischenstaende.AnzZW(), 1);
}

TEST(ZwDatei, FehlgeschlagenesSchreibenMeldetDieDatei) {
  TempOrdner t;
  Programm p;
  p.G.Befehl(Bedienelement::DatenSp);
  const std::string ordner = t.Datei("belegt");
  // A directory under the chosen name makes the writing fail with EISDIR, without depending on
  // access rights.
  std::filesystem::create_directory(ordner);
  p.O.Dateien.push_back(ordner);
  p.G.Befehl(Bedienelement::DatenZWSp);
  ASSERT_EQ(p.O.Hinweise.size(), 1u);
  EXPECT_EQ(p.O.Hinweise[0],
            kTitel + "|Die Zwischenstände wurden nicht gespeichert.\r" +
                Textdatei::SchreibfehlerText(ordner, {Textdatei::Ergebnis::Art::Fehler, {}, EISDIR}) +
                "|weiter");
  // The expected text comes from the same function as the message, so the path is looked for
  // separately: both could lack it and still be equal.
  EXPECT_NE(p.O.Hinweise[0].find(ordner), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(ordner));
}

TEST(ZwDatei, BinaereDateiWirdOhneAbsturzGelesen) {
  TempOrdner t;
  std::string bytes;
  // A fixed start value gives the same bytes on each run. The unsigned product wraps around by
  // definition, and the shift takes the better mixed upper bits.
  unsigned x = 12345;
  for (int i = 0; i < 200'000; ++i) {
    x = x * 1103515245u + 12345u;
    bytes += char(x >> 16);
  }
  const std::string pfad = t.Datei("binaer.bin");
  SchreibeBytes(pfad, bytes);
  // Counted with the same reader that the program uses, since what counts as a line in such data
  // is its decision. The expected number follows the usual rule: 780 lines, for example, would
  // give 779 / 128 = 6 entries.
  const std::size_t n = Textdatei::Lesen(pfad)->size();
  Programm p;
  Einlesen(p, pfad);
  EXPECT_EQ(p.G.Zwischenstaende.AnzZW(), int((n - 1) / 128));
  for (const TZwWert& w : p.G.Zwischenstaende.Eintraege()) {
    EXPECT_EQ(w.ZwWertDaten.size(), 13u);
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        EXPECT_GE(w.ZwWertStatus.Setzungen[z][s], 0);
        EXPECT_LE(w.ZwWertStatus.Setzungen[z][s], 9);
        // No bit outside the nine candidates may be set, whatever the bytes were.
        EXPECT_EQ(w.ZwWertStatus.Optionen[z][s] & ~kAlleOptionen, 0);
      }
  }
}

}  // namespace
