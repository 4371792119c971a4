// Puzzles in the one-line format: copying, pasting, and opening files of puzzle lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_datei_hilfe.h"
#include "testoberflaeche.h"
#include "textdatei/textdatei.h"

namespace {

using Zeilen = std::vector<std::string>;

// The puzzles differ in how they write an empty cell, 0 in the first two and a dot in the third,
// so both forms go through the readers.
constexpr const char* kEins =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
constexpr const char* kZwei =
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000";
constexpr const char* kDrei =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// The digits on the board as a puzzle line, to be compared with Punkte of the expected puzzle.
std::string Ziffern(const Brett& b) {
  return Einzeilig::Schreibe(b.Setzungen);
}

// Reading and writing a line again brings 0 and dot to one form, so that lines of either kind can
// be compared. The result is dereferenced unchecked, so only valid puzzle lines may be passed.
std::string Punkte(const char* zeile) {
  return Einzeilig::Schreibe(*Einzeilig::LiesZeile(zeile));
}

TEST(EinzeiligeDatei, WelcheDateienPuzzleZeilenSind) {
  struct Fall {
    const char* name;
    Zeilen zeilen;
    std::size_t anzahl;
  };
  // The count is the number of puzzles found, 0 meaning that the file is not of this kind. Blank
  // and # lines are skipped, repeated puzzles count each time, and a first line with other text
  // rules out the whole file even if a puzzle follows.
  const Fall faelle[] = {
      {"eine Zeile", {kEins}, 1},
      {"Leerzeilen vorn, Kommentare dazwischen", {"", "  ", kEins, "# schwer", kZwei, "", kDrei}, 3},
      {"zehn Puzzlezeilen", Zeilen(10, kEins), 10},
      {"erste Zeile ist keins", {"Sammlung", kEins}, 0},
      {"80 Zeichen", {std::string(kEins).substr(1)}, 0},
      {"leere Datei", {}, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(EinzeiligeRaetsel(f.zeilen).size(), f.anzahl);
  }
}

// Whatever its comment line says, a file this program wrote is never read as a puzzle line.
TEST(EinzeiligeDatei, EigeneRaetseldateiWirdNieVerwechselt) {
  const Brett brett = BrettAusText(kZwei);
  // The hardest comments are those that are puzzle lines themselves, including 81 zeros or dots,
  // which describe an empty board.
  for (const std::string& kommentar :
       {std::string(kEins), std::string(kDrei), std::string(81, '0'), std::string(81, '.'), std::string()}) {
    Zeilen datei = RaetselZeilen(kommentar, brett);
    EXPECT_TRUE(EinzeiligeRaetsel(datei).empty()) << kommentar;
    datei.push_back(kEins);  // and not with more lines after it
    EXPECT_TRUE(EinzeiligeRaetsel(datei).empty()) << kommentar;
  }

  TempOrdner t;
  Programm p;
  // Comment and board hold different puzzles, so the result shows which one was loaded: kZwei must
  // be on the board and kEins must remain a mere comment.
  Textdatei::Schreiben(t.Datei("eigen.txt"), RaetselZeilen(kEins, brett));
  p.O.Dateien.push_back(t.Datei("eigen.txt"));
  p.G.Befehl(Bedienelement::OeffnenBt);
  EXPECT_EQ(Ziffern(p.G.Spielbrett), Punkte(kZwei));
  // Only the first 81 characters are compared, the length of the puzzle line used as the comment.
  EXPECT_EQ(p.G.Elemente[Bedienelement::SudKommentarEd].Text.substr(0, 81), kEins);
  EXPECT_TRUE(p.O.Zahlfragen.empty());
}

// Gives every test its own folder and program. The folder is declared first and therefore
// destroyed last, after the program that reads from it.
struct OeffnenEinzeilig : ::testing::Test {
  TempOrdner t;
  Programm p;
  // The name is fixed, so a second call within one test would replace the first file.
  std::string Datei(const Zeilen& zeilen) {
    const std::string pfad = t.Datei("sammlung.txt");
    Textdatei::Schreiben(pfad, zeilen);
    return pfad;
  }
  void Oeffne(const std::string& pfad) {
    // The path is queued as the answer to the file dialog, which has to happen before the command
    // asks for it.
    p.O.Dateien.push_back(pfad);
    p.G.Befehl(Bedienelement::OeffnenBt);
  }
};

TEST_F(OeffnenEinzeilig, EineZeileWirdWieEinRaetselGeladen) {
  const std::string pfad = Datei({kDrei});
  p.G.FormKeyPress("x", "");  // the first activation's start-value entry is ended by loading
  Oeffne(pfad);
  EXPECT_TRUE(p.O.Zahlfragen.empty());
  EXPECT_EQ(Ziffern(p.G.Spielbrett), Punkte(kDrei));
  EXPECT_EQ(p.G.Spielbrett.ClZiffer[1][1], Farben::Schwarz);
  // The loaded digits must also become the start values, not merely the current entries.
  EXPECT_EQ(p.G.Spielbrett.SetzungenStart, p.G.Spielbrett.Setzungen);
  EXPECT_FALSE(p.G.Merker.EingabeStartwerte);
  // The caption shows, together with the flag above, that the entry of start values is over.
  EXPECT_EQ(p.G.Elemente[Bedienelement::NeuBt].Caption, "Neu");
  EXPECT_EQ(p.G.Elemente[Bedienelement::SudKommentarEd].Text,
            "Eingelesene Startwerte von Datei " + pfad + " 14.12.2026 18:30:05");
  // Loading leaves exactly one saved state.
  EXPECT_EQ(p.G.Zwischenstaende.AnzZW(), 1);
}

TEST_F(OeffnenEinzeilig, MehrereZeilenFragenWelchesRaetsel) {
  // Four lines but three puzzles: the blank one must not shift the numbering, so answer 3 means
  // kDrei.
  const std::string pfad = Datei({kEins, kZwei, "", kDrei});
  p.O.Zahlen.push_back(3);
  Oeffne(pfad);
  ASSERT_EQ(p.O.Zahlfragen.size(), 1u);
  // The question is logged as title, text, permitted range and suggested answer.
  EXPECT_EQ(p.O.Zahlfragen[0], "Öffnen|Die Datei " + pfad +
                                   "\renthält 3 Rätsel.\rWelches soll eingelesen werden (1 bis 3)?|1..3|1");
  EXPECT_EQ(Ziffern(p.G.Spielbrett), Punkte(kDrei));
  EXPECT_EQ(p.G.Elemente[Bedienelement::SudKommentarEd].Text,
            "Rätsel 3 von 3 - Eingelesene Startwerte von Datei " + pfad + " 14.12.2026 18:30:05");

  // Cancelled, or an answer outside the list: the board stays as it is.
  for (const std::optional<int>& antwort :
       {std::optional<int>(), std::optional<int>(0), std::optional<int>(4)}) {
    p.O.Zahlen.push_back(antwort);
    Oeffne(pfad);
    EXPECT_EQ(Ziffern(p.G.Spielbrett), Punkte(kDrei));
  }
}

TEST(Zwischenablage, KopierenSchreibtEineZeileMitPunkten) {
  Programm p;
  // kEins is pasted with zeros, so the copy must come from the board and not repeat the pasted
  // text.
  p.G.Tausch.Einfuegen(kEins);
  EXPECT_EQ(p.G.Tausch.Kopieren(), Punkte(kEins));
  // Exactly 81 characters, so no line break is appended.
  EXPECT_EQ(p.G.Tausch.Kopieren().size(), 81u);
}

TEST(Zwischenablage, EinfuegenLaedtWieOeffnen) {
  std::string block;
  // Each row of nine gets a trailing blank and a Windows line end, and a tab goes in front of the
  // whole: white space between the digits must not matter.
  for (int z = 0; z < 9; ++z) block += std::string(kDrei).substr(std::size_t(z) * 9, 9) + " \r\n";
  Programm p;
  p.G.Tausch.Einfuegen("\t" + block);
  EXPECT_EQ(Ziffern(p.G.Spielbrett), Punkte(kDrei));
  EXPECT_EQ(p.G.Spielbrett.ClZiffer[1][1], Farben::Schwarz);
  EXPECT_EQ(p.G.Spielbrett.SetzungenStart, p.G.Spielbrett.Setzungen);
  EXPECT_FALSE(p.G.Merker.EingabeStartwerte);
  EXPECT_EQ(p.G.Elemente[Bedienelement::SudKommentarEd].Text,
            "Aus der Zwischenablage eingefügt 14.12.2026 18:30:05");
  EXPECT_TRUE(p.O.Hinweise.empty());
}

TEST(Zwischenablage, AnderesBleibtOhneFolgen) {
  // Near misses as well as plain text: one character too many, one too few, and the right length
  // with an x in it.
  for (const std::string& text : {std::string(), std::string("Hallo"), std::string(kEins) + "1",
                                  std::string(kEins).substr(0, 80), std::string(kEins).replace(5, 1, "x")}) {
    Programm p;
    // A puzzle is loaded first, because on an empty board a rejected paste and a wrongly cleared
    // board would look alike.
    p.G.Tausch.Einfuegen(kZwei);
    const Brett vorher = p.G.Spielbrett;
    const std::string kommentar = p.G.Elemente[Bedienelement::SudKommentarEd].Text;
    p.G.Tausch.Einfuegen(text);
    EXPECT_EQ(p.G.Spielbrett.Setzungen, vorher.Setzungen) << text;
    EXPECT_EQ(p.G.Spielbrett.Opt, vorher.Opt) << text;
    EXPECT_EQ(p.G.Elemente[Bedienelement::SudKommentarEd].Text, kommentar);
    // Exactly one notice, so the successful paste before it was silent.
    EXPECT_EQ(p.O.Hinweise, std::vector<std::string>{
                                "Rätsel einfügen|Die Zwischenablage enthält kein Rätsel.\rErwartet werden "
                                "81 Zeichen, Zeile für Zeile: 1 bis 9 für eine Ziffer, 0 oder . für ein "
                                "leeres Feld.|weiter"});
  }
}

}  // namespace

namespace {
// The grid of a puzzle line as "Feld speichern" writes it: nine rows of nine digits.
Zeilen Gitter(const char* zeile) {
  // The characters are taken over as they are, so kDrei gives rows with dots instead of zeros.
  Zeilen z;
  for (std::size_t i = 0; i < 9; ++i) z.push_back(std::string(zeile).substr(i * 9, 9));
  return z;
}

// A bare nine-line grid opens as its digits; what is no such grid stays with the other readers.
TEST(NeunzeiligeDatei, WelcheDateienGitterSind) {
  Zeilen mitLuecken = Gitter(kEins);
  // Turns 530070000 into "530 070 000 ", with a gap after each block of three and one at the end.
  for (std::string& z : mitLuecken) z = z.substr(0, 3) + " " + z.substr(3, 3) + " " + z.substr(6) + " ";
  // Only the fifth row is altered, to eight or ten digits, so the number of lines stays nine and
  // the row length alone must lead to rejection.
  Zeilen kurz = Gitter(kEins), lang = Gitter(kEins);
  kurz[4].pop_back();
  lang[4] += "1";
  // Blank lines after the ninth row are allowed and must not count as further rows.
  Zeilen mitEnde = Gitter(kEins);
  mitEnde.insert(mitEnde.end(), {"", "  "});
  struct Fall {
    const char* name;
    Zeilen zeilen;
    const char* raetsel;  // nullptr: no grid
  };
  Zeilen acht = Gitter(kEins);
  acht.pop_back();
  const Fall faelle[] = {
      {"wie Feld speichern", Gitter(kEins), kEins},
      {"Punkte", Gitter(kDrei), kDrei},
      {"Blöcke wie im grünen Feld", mitLuecken, kEins},
      {"Leerzeilen am Ende", mitEnde, kEins},
      {"kurze Zeile", kurz, nullptr},
      {"lange Zeile", lang, nullptr},
      {"acht Zeilen", acht, nullptr},
      {"Rätseldatei", RaetselZeilen("", BrettAusText(kEins)), nullptr},
      {"Puzzlezeile", {kEins}, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto ziffern = NeunzeiligesRaetsel(f.zeilen);
    // Stops here on a mismatch, since Punkte below must not be given a null pointer.
    ASSERT_EQ(ziffern.has_value(), f.raetsel != nullptr);
    if (ziffern) {
      EXPECT_EQ(Einzeilig::Schreibe(*ziffern), Punkte(f.raetsel));
    }
  }

  // "Öffnen" reads what "Feld speichern" wrote, instead of refusing nine lines.
  TempOrdner t;
  Programm p;
  // The input is the field's text with its heading, blank lines and gaps between blocks; the
  // digits are those of kEins, so the board can be checked against it.
  Textdatei::Schreiben(
      t.Datei("feld.txt"),
      FeldZeilen({"Startwert", "", "530 070 000", "600 195 000", "098 000 060", "", "800 060 003",
                  "400 803 001", "700 020 006", "", "060 000 280", "000 419 005", "000 080 079"}));
  p.O.Dateien.push_back(t.Datei("feld.txt"));
  p.G.Befehl(Bedienelement::OeffnenBt);
  EXPECT_EQ(Ziffern(p.G.Spielbrett), Punkte(kEins));
  EXPECT_EQ(p.G.Spielbrett.ClZiffer[1][1], Farben::Schwarz);
  // Only the beginning is compared, which leaves room for text after the path.
  EXPECT_TRUE(p.G.Elemente[Bedienelement::SudKommentarEd].Text.starts_with(
      "Eingelesene Startwerte von Datei " + t.Datei("feld.txt")));
  EXPECT_TRUE(p.O.Meldungen.empty());
}
}  // namespace
