// Puzzle file ("Daten speichern", "Öffnen"), grid file ("Feld speichern") and picture.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "test_datei_hilfe.h"
#include "testoberflaeche.h"
#include "textdatei/textdatei.h"

namespace {

using Zeilen = std::vector<std::string>;

// Thirty given digits in reading order; the cell in row z and column s stands at index (z-1)*9 +
// (s-1).
constexpr const char* kRaetsel =
    "530070000"
    "600195000"
    "098000060"
    "800060003"
    "400803001"
    "700020006"
    "060000280"
    "000419005"
    "000080079";

// Puts the board into the same 81-character form as kRaetsel, with '0' for an empty cell, so that
// both compare as strings.
std::string Ziffern(const Brett& b) {
  std::string t;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) t += char('0' + b.Setzungen[z][s]);
  return t;
}

// The path has to be queued before the command runs, because the command asks the test surface for
// a file name while it works.
void Oeffne(Programm& p, const std::string& pfad) {
  p.O.Dateien.push_back(pfad);
  p.G.Befehl(Bedienelement::OeffnenBt);
}

TEST(DateiRaetsel, LeeresBrettSpeichern) {
  TempOrdner t;
  Programm p;
  p.O.Dateien.push_back(t.Datei("leer.txt"));
  p.G.Befehl(Bedienelement::SpeichernBt);
  // The time stamp is spelled out in full, so the test relies on the test surface giving a fixed
  // time.
  std::string erwartet = "Kommentar zum SUDOKU 14.12.2026 18:30:05\r\n";
  for (int i = 0; i < 9; ++i) erwartet += "000000000\r\n";
  EXPECT_EQ(LiesBytes(t.Datei("leer.txt")), erwartet);
}

// Program a writes a file and program b reads it, so whatever b shows can only have come through
// the file.
TEST(DateiRaetsel, SpeichernUndOeffnen) {
  TempOrdner t;
  const std::string pfad = t.Datei("r.txt");
  Programm a;
  Setze(a.G, kRaetsel);
  // This digit goes straight onto the board as the 31st, in a colour other than that of a start
  // value, to show that saving does not filter by colour and that opening turns it black.
  a.G.Spielbrett.Setzungen[9][1] = 1,
  a.G.Spielbrett.ClZiffer[9][1] = Farben::Kastanie;  // every colour is written
  a.G.Elemente[Bedienelement::SudKommentarEd].Text = "Klassiker";
  a.O.Dateien.push_back(pfad);
  a.G.Befehl(Bedienelement::SpeichernBt);

  Programm b;
  // Stores the still empty board as the first intermediate state, so that the opened puzzle has to
  // become number 2.
  b.G.Befehl(Bedienelement::DatenSp);
  Oeffne(b, pfad);
  Gitterlupe& g = b.G;
  std::string erwartet = kRaetsel;
  // Row 9, column 1 is index 8*9 + 0 = 72, the cell filled by hand above.
  erwartet[72] = '1';
  EXPECT_EQ(Ziffern(g.Spielbrett), erwartet);
  EXPECT_TRUE(b.O.Meldungen.empty());
  // Digits are start values, numbered in reading order; the last one stays active.
  EXPECT_EQ(g.Spielbrett.ClZiffer[1][1], Farben::Schwarz);
  EXPECT_EQ(g.Spielbrett.ClZiffer[9][1], Farben::Schwarz);
  // Steps count the digits, not the cells: 5 and 3 are steps 1 and 2, and the 9 in the last cell
  // is step 31, the 30 givens plus the added 1.
  EXPECT_EQ(g.Spielbrett.Schritt[1][1], 1);
  EXPECT_EQ(g.Spielbrett.Schritt[1][2], 2);
  EXPECT_EQ(g.Spielbrett.Schritt[9][9], 31);
  EXPECT_EQ(g.Spielbrett.Takt, 31);
  EXPECT_EQ(g.Spielbrett.Aktive_Zeile, 9);
  EXPECT_EQ(g.Spielbrett.Aktive_Spalte, 9);
  // The start copies must match the board after the last digit, candidates included; a copy taken
  // earlier would lack some of them.
  EXPECT_EQ(g.Spielbrett.SetzungenStart, g.Spielbrett.Setzungen);
  EXPECT_EQ(g.Spielbrett.OptStart, g.Spielbrett.Opt);
  // Opening also ends the entry of start values.
  EXPECT_FALSE(g.Merker.EingabeStartwerte);
  EXPECT_EQ(g.Elemente[Bedienelement::NeuBt].Caption, "Neu");
  const std::string kommentar =
      "Klassiker - Eingelesene Startwerte von Datei " + pfad + " 14.12.2026 18:30:05";
  EXPECT_EQ(g.Elemente[Bedienelement::SudKommentarEd].Text, kommentar);
  // The opened puzzle becomes a further intermediate state and is shown in the memo.
  ASSERT_EQ(g.Zwischenstaende.AnzZW(), 2);
  EXPECT_EQ(g.Zwischenstaende.Gezeigt()->ZwWertDaten[0], kommentar + " Zwischenstand 2");
  EXPECT_EQ(g.Elemente[Bedienelement::Startdaten].Zeilen[2], "530 070 000");

  // Saving and opening again appends the suffix once more.
  b.O.Dateien.push_back(pfad);
  // Saving writes the comment, suffix included, as the first line; opening takes that line and
  // adds its own suffix to it.
  g.Befehl(Bedienelement::SpeichernBt);
  Oeffne(b, pfad);
  EXPECT_EQ(g.Elemente[Bedienelement::SudKommentarEd].Text,
            kommentar + " - Eingelesene Startwerte von Datei " + pfad + " 14.12.2026 18:30:05");
}

// Every row spelling must give the same row; the rest of the puzzle stays empty.
TEST(DateiRaetsel, TolerantesLesenDerZeilen) {
  struct Fall {
    std::string zeile;
    std::string reihe;
  };
  // A character that is no digit still takes up its position: in "5x3-7" the 3 lands in column 3
  // and the 7 in column 5. The \xFF literals are split because a hex escape would otherwise
  // swallow the digits that follow.
  const Fall faelle[] = {
      {"530070000", "530070000"},
      {"53..7....", "530070000"},
      {"53  7    ", "530070000"},
      {"530070000123", "530070000"},  // beyond the ninth character nothing counts
      {"53007", "530070000"},         // a short row leaves the rest empty
      {"", "000000000"},
      {"5x3-7", "503070000"},
      {"ä30070009", "030070009"},  // a two-byte character is one position
      {"\xFF"
       "30070009",
       "030070009"},  // so is a byte that is no UTF-8
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    TempOrdner t;
    // One comment line, the row under test, eight empty rows and an eleventh line, whose 9 must
    // not reach the board.
    Textdatei::Schreiben(t.Datei("r.txt"), {"K", f.zeile, "", "", "", "", "", "", "", "", "ueberzaehlig 9"});
    Programm p;
    Oeffne(p, t.Datei("r.txt"));
    EXPECT_EQ(Ziffern(p.G.Spielbrett).substr(0, 9), f.reihe);
    // The other 72 cells stay empty, so neither characters past the ninth nor the surplus line
    // spill into later rows.
    EXPECT_EQ(Ziffern(p.G.Spielbrett).substr(9), std::string(72, '0'));
    EXPECT_TRUE(p.O.Meldungen.empty());
  }
}

TEST(DateiRaetsel, WiederholteZifferWirdAbgewiesenDieErsteBleibt) {
  TempOrdner t;
  // The second 5 in row 1 clashes within the row, and the 5 in row 4 clashes with (1,1) in column
  // 1. Each refusal gives its own message, in file order.
  Textdatei::Schreiben(t.Datei("r.txt"), {"K", "500050000", "", "", "5", "", "", "", "", ""});
  Programm p;
  Oeffne(p, t.Datei("r.txt"));
  EXPECT_EQ(p.O.Meldungen,
            (std::vector<std::string>{"Die Eingabe 5 ist in der aktiven Zelle (1,5) nicht möglich",
                                      "Die Eingabe 5 ist in der aktiven Zelle (4,1) nicht möglich"}));
  EXPECT_EQ(p.G.Spielbrett.Setzungen[1][1], 5);
  EXPECT_EQ(p.G.Spielbrett.Setzungen[1][5], 0);
  EXPECT_EQ(p.G.Spielbrett.Setzungen[4][1], 0);
  EXPECT_EQ(p.G.Zwischenstaende.AnzZW(), 1);  // the rest of the file is still read and stored
}

// A file that cannot be used leaves board, comment and store as they were.
TEST(DateiRaetsel, UnbrauchbareDateiAendertNichts) {
  TempOrdner t;
  // Nine lines are a grid and open; eight are neither a grid nor a puzzle file.
  Textdatei::Schreiben(t.Datei("acht.txt"), Zeilen(8, "123456789"));
  struct Fall {
    std::string pfad;
    std::string meldung;
  };
  // The three cases fail at different points: a file that is read but too short, a missing file,
  // and a folder in place of a file.
  const Fall faelle[] = {
      {t.Datei("acht.txt"),
       "Die Datei " + t.Datei("acht.txt") +
           "\rumfasst nur 8 Zeilen.\rEine SUDOKU-Datei besteht aus einer Kommentarzeile und "
           "neun Zeilen mit Ziffern.\rAbbruch."},
      {t.Datei("fehlt.txt"), "Die Datei " + t.Datei("fehlt.txt") +
                                 "\rkonnte nicht geöffnet werden.\rGrund: Datei oder Ordner nicht gefunden."},
      {t.Pfad().string(),
       "Die Datei " + t.Pfad().string() + "\rkonnte nicht geöffnet werden.\rGrund: Ist ein Ordner."},
  };
  for (const Fall& f : faelle) {
    // A fresh program for each case keeps messages and stored states from carrying over.
    Programm p;
    Setze(p.G, kRaetsel);
    const std::string kommentar = p.G.Elemente[Bedienelement::SudKommentarEd].Text;
    Oeffne(p, f.pfad);
    EXPECT_EQ(p.O.Meldungen, std::vector<std::string>{f.meldung});
    EXPECT_EQ(Ziffern(p.G.Spielbrett), kRaetsel);
    EXPECT_EQ(p.G.Elemente[Bedienelement::SudKommentarEd].Text, kommentar);
    EXPECT_EQ(p.G.Zwischenstaende.AnzZW(), 0);
  }
  Programm p;
  // A nullopt answer means that the choice of a file was cancelled, which must pass without a
  // message.
  p.O.Dateien.push_back(std::nullopt);
  Setze(p.G, kRaetsel);
  p.G.Befehl(Bedienelement::OeffnenBt);
  EXPECT_EQ(Ziffern(p.G.Spielbrett), kRaetsel);
  EXPECT_TRUE(p.O.Meldungen.empty());
}

TEST(DateiRaetsel, FehlgeschlagenesSpeichernLaesstDieAlteDatei) {
  TempOrdner t;
  Programm p;
  const std::string ordner = t.Datei("ordner");
  std::filesystem::create_directory(ordner);
  p.O.Dateien.push_back(ordner);
  p.G.Befehl(Bedienelement::SpeichernBt);
  // The expected text is built from a result carrying EISDIR, so the test pins the reported cause
  // without repeating the wording.
  EXPECT_EQ(p.O.Meldungen, std::vector<std::string>{Textdatei::SchreibfehlerText(
                               ordner, {Textdatei::Ergebnis::Art::Fehler, {}, EISDIR})});
  EXPECT_TRUE(std::filesystem::is_directory(ordner));
}

// FeldZeilen skips the comment and the separator lines, drops the blanks between groups and pads
// with zeros: "400 5" becomes "400500000". It does not check for digits, so the ä stays, and
// missing lines become rows of zeros.
TEST(DateiFeld, SchreibtDieZiffernDesMemos) {
  struct Fall {
    const char* name;
    Zeilen memo;
    Zeilen feld;
  };
  const Zeilen leer(9, "000000000");
  Zeilen kurz = leer;
  kurz[0] = "120000000";
  kurz[1] = "400500000";
  Zeilen utf = leer;
  utf[0] = "1ä3456789";
  const Fall faelle[] = {
      {"kurze Zeilen", {"K", " ", "12", "400 5", "", " ", "", "", "", " ", "", "", ""}, kurz},
      {"zu wenige Zeilen", {"K"}, leer},
      {"Zeichen wie sie stehen", {"K", " ", "1ä3 456 789"}, utf},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(FeldZeilen(f.memo), f.feld);
  }
}

// The grid file holds just the nine rows, without the comment line that a puzzle file starts with.
TEST(DateiFeld, NachSchnappschussDieAktuellenZiffern) {
  TempOrdner t;
  Programm p;
  Setze(p.G, kRaetsel);
  p.G.Befehl(Bedienelement::DatenSp);
  p.O.Dateien.push_back(t.Datei("feld.txt"));
  p.G.Befehl(Bedienelement::DatMenSp);
  Zeilen erwartet;
  for (int z = 0; z < 9; ++z) erwartet.push_back(std::string(kRaetsel).substr(std::size_t(z) * 9, 9));
  EXPECT_EQ(Textdatei::Lesen(t.Datei("feld.txt")), erwartet);
  // Eleven bytes are the nine digits of the first row plus CR and LF, which Lesen strips and so
  // cannot show.
  EXPECT_EQ(LiesBytes(t.Datei("feld.txt")).substr(0, 11), "530070000\r\n");
}

// A window system whose picture encoding succeeds or fails as told.
class BildOberflaeche : public TestOberflaeche {
 public:
  bool Gelingt = true;
  // Every requested format in order; an empty list shows that the command stopped before asking
  // for picture data.
  std::vector<std::string> Formate;
  std::optional<std::string> BildDaten(const std::string& format) override {
    Formate.push_back(format);
    if (!Gelingt) return std::nullopt;
    return "Bild als " + format;
  }
};

// The picture is written by the rules of every other save: a device, a pipe or a write-protected
// file stays as it was.
TEST(DateiBild, SpeichernUndSeineFehler) {
  // Names the expected message; the full texts depend on the path and are built inside the loop.
  enum class Meldung { Keine, KeinFormat, Fehler, KeineDatei, Schreibgeschuetzt };
  struct Fall {
    std::optional<std::string> name;
    bool gelingt;
    std::vector<std::string> formate;
    Meldung meldung;
    std::string inhalt;  // of the file afterwards; "-" when there is none
  };
  // The format is the ending in lower case, so "BILD.Jpg" asks for jpg. A bare trailing dot counts
  // as no ending. In the last two cases the picture is encoded first and only the writing is
  // refused.
  const Fall faelle[] = {
      {"bild.png", true, {"png"}, Meldung::Keine, "Bild als png"},
      {"BILD.Jpg", true, {"jpg"}, Meldung::Keine, "Bild als jpg"},
      {"alt.bmp", true, {"bmp"}, Meldung::Keine, "Bild als bmp"},
      {std::nullopt, true, {}, Meldung::Keine, "-"},
      {"bild", true, {}, Meldung::KeinFormat, "-"},
      {"bild.", true, {}, Meldung::KeinFormat, "-"},
      {"bild.xyz", false, {"xyz"}, Meldung::Fehler, "-"},
      {"geschuetzt.png", true, {"png"}, Meldung::Schreibgeschuetzt, "alt"},
      {"rohr.png", true, {"png"}, Meldung::KeineDatei, "-"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name.value_or("abgebrochen"));
    TempOrdner t;
    // The folder is set up anew for each case: a file to overwrite, a write-protected one and a
    // pipe.
    SchreibeBytes(t.Datei("alt.bmp"), "alt");
    SchreibeBytes(t.Datei("geschuetzt.png"), "alt");
    ::chmod(t.Datei("geschuetzt.png").c_str(), 0444);
    ASSERT_EQ(::mkfifo(t.Datei("rohr.png").c_str(), 0600), 0);
    const std::string pfad = f.name ? t.Datei(*f.name) : std::string();
    // Programm brings its own surface, so Gitterlupe is built directly on this one, which is
    // declared first and thus outlives it.
    BildOberflaeche o;
    Gitterlupe g(o);
    o.Gelingt = f.gelingt;
    o.Dateien.push_back(f.name ? std::optional(pfad) : std::nullopt);
    g.Befehl(Bedienelement::Bildsp);
    EXPECT_EQ(o.Formate, f.formate);
    const std::string nicht = "Das Bild wurde nicht gespeichert.\r";
    // Each value of Meldung needs an entry, since at() throws for a missing one. The Fehler text
    // names xyz literally and fits only that case.
    const std::map<Meldung, std::vector<std::string>> meldungen{
        {Meldung::Keine, {}},
        {Meldung::KeinFormat,
         {nicht + "Der Dateiname " + pfad +
          "\rnennt kein Bildformat. Bitte eine Endung wie .png, .bmp oder .jpg angeben."}},
        {Meldung::Fehler,
         {nicht + "Die Datei " + pfad +
          "\rkonnte nicht geschrieben werden: Entweder nennt ihre Endung kein bekanntes Bildformat, oder "
          "sie ist nicht beschreibbar.\rGrund: Kein bekanntes Bildformat „xyz“."}},
        {Meldung::KeineDatei,
         {nicht + "Die Datei " + pfad +
          "\rkonnte nicht geschrieben werden: Entweder nennt ihre Endung kein bekanntes Bildformat, oder "
          "sie ist nicht beschreibbar.\rGrund: Keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein "
          "Socket)."}},
        {Meldung::Schreibgeschuetzt,
         {nicht + "Die Datei " + pfad + "\rist schreibgeschützt und wurde nicht überschrieben."}},
    };
    EXPECT_EQ(o.Meldungen, meldungen.at(f.meldung));
    // Only the type of the pipe is checked; opening it for reading would block, as nothing writes
    // to it.
    if (f.name && *f.name == "rohr.png") {
      EXPECT_TRUE(std::filesystem::is_fifo(pfad));
    } else if (f.name) {
      EXPECT_EQ(std::filesystem::exists(pfad) ? LiesBytes(pfad) : "-", f.inhalt);
    }
    // Covers the refused saves too: whatever the outcome, no entry beginning with a dot may
    // remain.
    for (const auto& eintrag : std::filesystem::directory_iterator(t.Pfad()))
      EXPECT_NE(eintrag.path().filename().string()[0], '.') << "temporary file left behind";
  }
}

}  // namespace
