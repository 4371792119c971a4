// The intermediate-state store: snapshots, the green panel's buttons and label, restoring.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testoberflaeche.h"

namespace {

using Zeilen = std::vector<std::string>;

// What the memo shows while the store is empty. Its separating lines are empty strings, whereas a
// snapshot writes a single blank there, so the two cannot be compared line by line.
const Zeilen kVorlage{
    "Startwert",   "", "000 000 000", "000 000 000", "000 000 000", "", "000 000 000", "000 000 000",
    "000 000 000", "", "000 000 000", "000 000 000", "000 000 000"};

// Gezeigt() is null when no entry is shown. Numbering starts at 1, so 0 is free to mean that.
int GezeigteNummer(const ZwSpeicher& zw) {
  return zw.Gezeigt() ? zw.Gezeigt()->ZwWertNummer : 0;
}

TEST(ZwSpeicher, LeerBeimStart) {
  Programm p;
  EXPECT_EQ(p.G.Zwischenstaende.AnzZW(), 0);
  EXPECT_EQ(p.G.Elemente[Bedienelement::Label15].Caption, "Kein Zwischenwert");
  EXPECT_EQ(p.G.Elemente[Bedienelement::Startdaten].Zeilen, kVorlage);
}

TEST(ZwSpeicher, SchnappschussZeigtBrettImMemoUndNummeriertDenKopf) {
  Programm p;
  Gitterlupe& g = p.G;
  g.Elemente[Bedienelement::SudKommentarEd].Text = "Mein Rätsel";
  Setze(g,
        "702680000"
        "000000001"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000009");
  g.Befehl(Bedienelement::DatenSp);
  // The second snapshot changes nothing on the board. It shows that the number is appended to the
  // comment as typed and not to the first entry's heading.
  g.Befehl(Bedienelement::DatenSp);
  const Zeilen memo{"Mein Rätsel", " ",           "702 680 000", "000 000 001", "000 000 000",
                    " ",           "000 000 000", "000 000 000", "000 000 000", " ",
                    "000 000 000", "000 000 000", "000 000 009"};
  EXPECT_EQ(g.Elemente[Bedienelement::Startdaten].Zeilen, memo);
  ASSERT_EQ(g.Zwischenstaende.AnzZW(), 2);
  const TZwWert& zwei = g.Zwischenstaende.Eintraege().back();
  // Memo and stored entry differ in the first line alone: the memo keeps the plain comment, the
  // entry gets the numbered heading.
  Zeilen daten = memo;
  daten[0] = "Mein Rätsel Zwischenstand 2";
  EXPECT_EQ(zwei.ZwWertDaten, daten);
  EXPECT_EQ(zwei.ZwWertStatus.InfoText, "Mein Rätsel Zwischenstand 2");
  EXPECT_EQ(g.Elemente[Bedienelement::Label15].Caption, "Zwischenwert 2 (2)");
}

// Splits at blanks and skips empty pieces, so an empty text gives no words. For "RSp VSp" the
// first end is 3 and the next start 4; then find returns npos, which is cut to the length 7 and
// ends the loop.
std::vector<std::string> Woerter(const std::string& text) {
  std::vector<std::string> w;
  std::size_t a = 0;
  while (a < text.size()) {
    const std::size_t e = std::min(text.find(' ', a), text.size());
    if (e > a) w.push_back(text.substr(a, e - a));
    a = e + 1;
  }
  return w;
}

// Each sequence of buttons starts from the given number of "-->" clicks. The memo afterwards:
// 'v' the template, 'u' unchanged, 'e' the shown entry's lines, 'n' as right after "-->".
TEST(ZwSpeicher, NavigationUndLoeschen) {
  // Deleting shows the entry before the deleted one, or the following one if the first was
  // deleted: from 1 2 3, deleting 2 shows 1, and deleting 1 shows 2. The remaining numbers are not
  // closed up.
  struct Fall {
    int vorher;
    const char* knoepfe;
    // The numbers left in the store, in order. A new entry gets the last number plus one: after 3
    // is deleted the next is 3 again, and in an emptied store it is 1.
    const char* nummern;
    int gezeigt;
    // Normally the shown number with the count in brackets. When entry 3 is shown and just two are
    // left, "3 (2)" would be misleading, and the label gives the count alone.
    const char* label;
    char memo;
    // Expected messages in order. On an empty store RSp and VSp stay silent, while ZW1AnzBtn,
    // ZWLBtn and DatenLoe each report it, and DatenRe does so under its own title.
    std::vector<std::string> hinweise;
  };
  const std::string folgend = "Zwischenwertspeicher|Es sind keine folgenden Zwischenwerte verfügbar.|weiter";
  const std::string vorangehend =
      "Zwischenwertspeicher|Es sind keine vorangehenden Zwischenwerte verfügbar.|weiter";
  const std::string keine = "Zwischenwertspeicher|Es gibt noch keine Zwischenwerte.|weiter";
  const std::string keineVorhanden = "Zwischenwerte|Es sind noch keine Zwischenwerte vorhanden.|weiter";
  // clang-format off
  const Fall faelle[] = {
      {3, "",                                   "1 2 3", 3, "Zwischenwert 3 (3)", 'u', {}},
      {3, "RSp RSp",                            "1 2 3", 1, "Zwischenwert 1 (3)", 'e', {}},
      {3, "VSp",                                "1 2 3", 3, "Zwischenwert 3 (3)", 'u', {folgend}},
      {3, "ZW1AnzBtn RSp",                      "1 2 3", 1, "Zwischenwert 1 (3)", 'e', {vorangehend}},
      {3, "ZW1AnzBtn VSp ZWLBtn",               "1 2 3", 3, "Zwischenwert 3 (3)", 'e', {}},
      {3, "ZW1AnzBtn DatenLoe",                 "2 3",   2, "Zwischenwert 2 (2)", 'e', {}},
      {3, "ZW1AnzBtn DatenLoe ZW1AnzBtn",       "2 3",   2, "Zwischenwert 2 (2)", 'e', {}},
      {3, "RSp DatenLoe",                       "1 3",   1, "Zwischenwert 1 (2)", 'e', {}},
      {3, "RSp DatenLoe VSp",                   "1 3",   3, "2 Zwischenwerte",    'e', {}},
      {3, "DatenLoe DatenSp",                   "1 2 3", 3, "Zwischenwert 3 (3)", 'n', {}},
      {3, "DatenLoe DatenLoe DatenLoe",         "",      0, "Kein Zwischenwert",  'v', {}},
      {3, "DatenLoe DatenLoe DatenLoe DatenSp", "1",     1, "Zwischenwert 1 (1)", 'n', {}},
      {0, "RSp VSp",                            "",      0, "Kein Zwischenwert",  'v', {}},
      {0, "ZW1AnzBtn ZWLBtn DatenLoe",          "",      0, "Kein Zwischenwert",  'v', {keine, keine, keine}},
      {0, "DatenRe",                            "",      0, "Kein Zwischenwert",  'v', {keineVorhanden}},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.knoepfe);
    Programm p;
    Gitterlupe& g = p.G;
    for (int i = 0; i < f.vorher; ++i) g.Befehl(Bedienelement::DatenSp);
    // Taken after the snapshots and before the buttons, as the state that 'u' compares with.
    const Zeilen memoVorher = g.Elemente[Bedienelement::Startdaten].Zeilen;
    // A name that Befehl does not know returns false and stops the test, so a misspelt button
    // cannot pass as one without effect.
    for (const std::string& k : Woerter(f.knoepfe)) ASSERT_TRUE(g.Befehl(k)) << k;
    std::string nummern;
    for (const TZwWert& w : g.Zwischenstaende.Eintraege())
      nummern += (nummern.empty() ? "" : " ") + std::to_string(w.ZwWertNummer);
    EXPECT_EQ(nummern, f.nummern);
    EXPECT_EQ(GezeigteNummer(g.Zwischenstaende), f.gezeigt);
    EXPECT_EQ(g.Elemente[Bedienelement::Label15].Caption, f.label);
    EXPECT_EQ(p.O.Hinweise, f.hinweise);
    Zeilen memo;
    if (f.memo == 'v') memo = kVorlage;
    if (f.memo == 'u') memo = memoVorher;
    // Dereferences the shown entry, so 'e' and 'n' may be used only in cases that end with one.
    // Cases with an empty store need 'v' or 'u'.
    if (f.memo == 'e' || f.memo == 'n') memo = g.Zwischenstaende.Gezeigt()->ZwWertDaten;
    // Right after a snapshot the memo has the comment without the number, unlike when the same
    // entry is reached by navigation.
    if (f.memo == 'n') memo[0] = g.Elemente[Bedienelement::SudKommentarEd].Text;
    EXPECT_EQ(g.Elemente[Bedienelement::Startdaten].Zeilen, memo);
  }
}

TEST(ZwSpeicher, MemoEingabenAendernKeinenEintrag) {
  Programm p;
  Gitterlupe& g = p.G;
  g.Befehl(Bedienelement::DatenSp);
  const Zeilen gespeichert = g.Zwischenstaende.Gezeigt()->ZwWertDaten;
  // Changes the memo directly, as typing would. Showing the last entry again must bring back the
  // stored line, which means the entry keeps its own copy.
  g.Elemente[Bedienelement::Startdaten].Zeilen[2] = "999 999 999";
  g.Befehl(Bedienelement::ZWLBtn);
  EXPECT_EQ(g.Elemente[Bedienelement::Startdaten].Zeilen, gespeichert);
}

TEST(ZwSpeicher, ZurueckholenStelltDasBrettGenauWiederHer) {
  Programm p;
  Gitterlupe& g = p.G;
  Brett& b = g.Spielbrett;
  b.Setzungen[1][1] = 5, b.ClZiffer[1][1] = Farben::Schwarz, b.Schritt[1][1] = 1, b.Opt[1][1] = 0;
  // A filled cell with a candidate left over: the snapshot has to keep such a combination as it is
  // and not derive the candidates anew.
  b.Setzungen[4][7] = 2, b.ClZiffer[4][7] = Farben::Rot, b.Schritt[4][7] = 12, b.Opt[4][7] = Bit(3);
  b.Schritt[9][9] = 3;  // an empty cell that kept the step of a refused entry
  b.Opt[9][9] = Bit(1) | Bit(9);
  b.ClZiffer[2][2] = Farben::Fenstertext;
  // Equal to the highest step on the board, that of cell (4, 7).
  b.Takt = 12;
  g.Elemente[Bedienelement::SudKommentarEd].Text = "K";
  g.Befehl(Bedienelement::DatenSp);
  // A copy is needed because b refers to the live board, which is cleared and restored below.
  const Brett vorher = b;

  g.SudokuNeu();
  // Set after the snapshot, so it shows whether restoring touches the start values.
  b.SetzungenStart[3][3] = 7;
  // A text that no count can produce, so an outdated field would be noticed.
  g.Elemente[Bedienelement::FreieOptionenEd].Text = "?";
  g.Befehl(Bedienelement::DatenRe);

  EXPECT_EQ(b.Setzungen, vorher.Setzungen);
  EXPECT_EQ(b.ClZiffer, vorher.ClZiffer);
  EXPECT_EQ(b.Schritt, vorher.Schritt);
  EXPECT_EQ(b.Opt, vorher.Opt);
  EXPECT_EQ(b.Takt, 12);
  EXPECT_EQ(b.SetzungenStart[3][3], 7);  // the start values are not part of a snapshot
  EXPECT_EQ(g.Elemente[Bedienelement::SudKommentarEd].Text, "K Zwischenstand 1");
  // The count is made on a copy so that the check cannot alter the board under test.
  EXPECT_EQ(g.Elemente[Bedienelement::FreieOptionenEd].Text, std::to_string(Brett(b).ZaehleOptionen()));

  // The restored heading becomes the comment, so the next snapshot's suffixes accumulate.
  g.Befehl(Bedienelement::DatenSp);
  // The comment now already ends in "Zwischenstand 1", and the new entry has number 2, so both
  // suffixes appear.
  EXPECT_EQ(g.Zwischenstaende.Gezeigt()->ZwWertStatus.InfoText, "K Zwischenstand 1 Zwischenstand 2");
}

TEST(ZwSpeicher, TaktIstNullOhneSchritte) {
  Programm p;
  p.G.Befehl(Bedienelement::DatenSp);
  // Changed after the snapshot was taken, so the 0 at the end must come from restoring a board
  // without steps.
  p.G.Spielbrett.Takt = 9;
  p.G.Befehl(Bedienelement::DatenRe);
  EXPECT_EQ(p.G.Spielbrett.Takt, 0);
}

TEST(ZwSpeicher, AutomatischSpeichernNachJederTaste) {
  Programm p;
  Gitterlupe& g = p.G;
  g.Elemente[Bedienelement::AutoSp].Checked = true;
  g.SImageMouseDown(5, 5);
  EXPECT_TRUE(g.FormKeyPress("d", ""));  // a moving key counts as well
  EXPECT_TRUE(g.FormKeyPress("x", ""));  // and a refused one
  // Two keys, two entries, although neither of them set a digit: saving depends on the key press
  // and not on a change of the board.
  EXPECT_EQ(g.Zwischenstaende.AnzZW(), 2);
  // With the box unchecked, even a digit key adds no entry.
  g.Elemente[Bedienelement::AutoSp].Checked = false;
  g.FormKeyPress("5", "");
  EXPECT_EQ(g.Zwischenstaende.AnzZW(), 2);
}

TEST(ZwSpeicher, EndeDerStartwerteingabeSpeichert) {
  Programm p;
  // Nothing was entered and DatenSp was not pressed, so this command takes the snapshot itself,
  // even of an empty board.
  p.G.Befehl(Bedienelement::NeuBt);
  EXPECT_EQ(p.G.Zwischenstaende.AnzZW(), 1);
  EXPECT_EQ(p.G.Elemente[Bedienelement::Label15].Caption, "Zwischenwert 1 (1)");
}

TEST(ZwSpeicher, KlickInsMemoLenktTastenDorthin) {
  Programm p;
  Gitterlupe& g = p.G;
  g.SImageMouseDown(5, 5);
  g.FormKeyPress("5", "");
  EXPECT_TRUE(g.Elemente[Bedienelement::Startdaten].ReadOnly);

  // The handler is called by its name, as a click into the memo would do. It sets the flag and
  // makes the memo writable together.
  ASSERT_TRUE(g.Befehl("StartdatenMouseDown"));
  EXPECT_TRUE(g.Merker.EingabeInSpeicher);
  EXPECT_FALSE(g.Elemente[Bedienelement::Startdaten].ReadOnly);
  // False means that the board did not use the key, which leaves it to the memo. The 5 in the cell
  // must therefore stay.
  EXPECT_FALSE(g.FormKeyPress("7", ""));
  EXPECT_EQ(g.Spielbrett.Setzungen[1][1], 5);

  // A click on the grid takes the keys back, and the same 7 that was passed over before now
  // replaces the 5.
  g.SImageMouseDown(5, 5);
  EXPECT_FALSE(g.Merker.EingabeInSpeicher);
  EXPECT_TRUE(g.FormKeyPress("7", ""));
  EXPECT_EQ(g.Spielbrett.Setzungen[1][1], 7);
}

}  // namespace
