/*
 * Checks the commands that rearrange a whole board: mirroring at a diagonal, exchanging the lines
 * of a band by a cycle, and renaming digits by a permutation. The fixture fills board and notebook
 * with content that depends on the position; a test keeps a copy, runs the command through the
 * Gitterlupe and looks up each old cell at its new place. Start values stay unchanged throughout,
 * while step numbers move only when lines are exchanged. Texts for cycle and permutation are
 * tested both as typed, through key filter and key-up command, and as set directly, where a bad
 * text must leave the board alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "testoberflaeche.h"

namespace {

// Indexed by i % 5, so filled cells next to each other in a row differ in colour.
const Farbe kFarben[] = {Farben::Schwarz, Farben::Kastanie, Farben::Gruen, Farben::Aqua, Farben::Rot};

// A board in which every cell differs from every other: digits of a solved grid with holes,
// colours, step numbers and candidate sets that depend on the position; the player's marks and
// colours likewise.
struct TransformTest : ::testing::Test {
  // The references below point into p, so p has to be declared before them; through them a test
  // sees the effect of a command at once.
  Programm p;
  Gitterlupe& g = p.G;
  Brett& b = p.G.Spielbrett;
  Notizinhalt& n = p.G.Notizbuch.Inhalt;

  void SetUp() override { Fuelle(); }

  // Tests with several cases call this again before each one, since the command has changed the
  // same board. Hence both branches write every field of the cell that they rely on, rather than
  // counting on an empty board.
  void Fuelle() {
    const char* loesung = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        const int i = (z - 1) * 9 + (s - 1);
        b.Schritt[z][s] = i + 1;
        // True where z + s is divisible by 4, which leaves 20 cells empty, r1c3 for instance (7 +
        // 9 = 16). Both mirrorings take empty cells to empty cells.
        if ((z * 7 + s * 3) % 4 == 0) {
          b.Setzungen[z][s] = 0;
          b.ClZiffer[z][s] = Farben::Weiss;
          // The shift puts the nine bits at 1 to 9 and leaves bit 0 clear. As 37 is odd, no two of
          // the 81 positions give the same set, so a cell that lands in the wrong place cannot
          // match by chance; the same goes for the 53 of the marks.
          b.Opt[z][s] = Maske((i * 37 + 5) % 512 << 1);
          n.Marken[z][s] = Maske((i * 53 + 11) % 512 << 1);
          for (std::size_t d = 1; d <= 9; ++d) n.Markenfarbe[z][s][d] = uint8_t((i + d) % 5);
        } else {
          b.Setzungen[z][s] = loesung[i] - '0';
          b.ClZiffer[z][s] = kFarben[i % 5];
          // A filled cell has neither candidates nor marks; what an earlier case moved here must
          // go.
          b.Opt[z][s] = 0;
          n.Marken[z][s] = 0;
          n.Markenfarbe[z][s] = {};
        }
        n.Zellfarbe[z][s] = uint8_t(i % 5);
      }
    b.Takt = 81;
    // r2c7 lies on neither diagonal, so an active cell that wrongly moved along with the contents
    // would be noticed.
    b.Aktive_Zeile = 2;
    b.Aktive_Spalte = 7;
    // Equal to the board at first, so a command that also rearranged the start values would show
    // up as a difference.
    b.SetzungenStart = b.Setzungen;
    b.OptStart = b.Opt;
  }
};

// The marks and colours of cell (z, s) of soll ended up at (zn, sn) of ist.
void ErwarteGleicheNotiz(const Notizinhalt& ist, int zn, int sn, const Notizinhalt& soll, int z, int s) {
  // On failure the message gives the source cell as two digits, 27 for row 2, column 7.
  EXPECT_EQ(ist.Marken[zn][sn], soll.Marken[z][s]) << z << s;
  EXPECT_EQ(ist.Zellfarbe[zn][sn], soll.Zellfarbe[z][s]) << z << s;
  EXPECT_EQ(ist.Markenfarbe[zn][sn], soll.Markenfarbe[z][s]) << z << s;
}

// Where cell (z, s) ends up; the step numbers stay behind at their positions.
struct Spiegelung {
  const char* Befehl;
  int (*Z)(int z, int s);
  int (*S)(int z, int s);
};
// The first mirroring swaps row and column, r2c7 to r7c2; the second also counts both from the far
// end, r2c7 to r3c8.
const Spiegelung kSpiegelungen[] = {
    {"SpiegelnHDBtn", [](int, int s) { return s; }, [](int z, int) { return z; }},
    {"SpiegelnNDBtn", [](int, int s) { return 10 - s; }, [](int z, int) { return 10 - z; }},
};

}  // namespace

TEST_F(TransformTest, SpiegelnBewegtZelleninhaltUndLaesstSchritteStehen) {
  for (const Spiegelung& sp : kSpiegelungen) {
    Fuelle();
    const Brett vorher = b;
    const Notizinhalt notiert = n;
    const int bilder = p.O.Neuzeichnungen;
    ASSERT_TRUE(g.Befehl(sp.Befehl));
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        const int zn = sp.Z(z, s), sn = sp.S(z, s);
        EXPECT_EQ(b.Setzungen[zn][sn], vorher.Setzungen[z][s]) << sp.Befehl << " " << z << s;
        EXPECT_EQ(b.ClZiffer[zn][sn], vorher.ClZiffer[z][s]) << sp.Befehl << " " << z << s;
        EXPECT_EQ(b.Opt[zn][sn], vorher.Opt[z][s]) << sp.Befehl << " " << z << s;
        ErwarteGleicheNotiz(n, zn, sn, notiert, z, s);
      }
    // Compared as a whole and without the mapping: the numbers belong to the positions, not to the
    // digits that moved.
    EXPECT_EQ(b.Schritt, vorher.Schritt) << sp.Befehl;
    EXPECT_EQ(b.Takt, vorher.Takt);
    EXPECT_EQ(b.SetzungenStart, vorher.SetzungenStart);
    EXPECT_EQ(b.Aktive_Zeile, 2);
    EXPECT_EQ(b.Aktive_Spalte, 7);
    EXPECT_GT(p.O.Neuzeichnungen, bilder) << sp.Befehl;

    // A mirroring undoes itself, so the second run must restore the whole board and the notebook.
    ASSERT_TRUE(g.Befehl(sp.Befehl));
    ErwarteGleichesBrett(b, vorher);
    EXPECT_EQ(n, notiert);
  }
}

// The same rule after a real entry: with Takt at 4 the 6 in r2c7 becomes step 5. Mirrored, the 6
// stands in r7c2, but step 5 is still at r2c7 and r7c2 has none.
TEST(Transformation, SpiegelnNachEingabeLaesstDenSchrittAmOrt) {
  Programm p;
  p.G.Elemente[Bedienelement::EUeberPr].Checked = false;
  p.G.Spielbrett.Takt = 4;
  p.G.SetzeAktiv(2, 7, true);
  p.G.ZifferEingabe("6", Farben::Kastanie);
  ASSERT_EQ(p.G.Spielbrett.Schritt[2][7], 5);

  p.G.Befehl(Bedienelement::SpiegelnHDBtn);
  EXPECT_EQ(p.G.Spielbrett.Setzungen[7][2], 6);
  EXPECT_EQ(p.G.Spielbrett.ClZiffer[7][2], Farben::Kastanie);
  EXPECT_EQ(p.G.Spielbrett.Setzungen[2][7], 0);
  EXPECT_EQ(p.G.Spielbrett.Schritt[2][7], 5);
  EXPECT_EQ(p.G.Spielbrett.Schritt[7][2], 0);
}

TEST(Transformation, ZyklustextErgibtZielpositionen) {
  struct Fall {
    const char* Text;
    ZyklusArt Art;
    // Entry i is the line that line i moves to; entry 0 is a filler, so that lines count from 1.
    BandZiele Ziele;
  };
  // Each digit goes to the place of the next one and the last to that of the first: "132" sends 1
  // to 3, 3 to 2 and 2 to 1, giving {0, 3, 1, 2}. Where the cycle starts makes no difference, so
  // "213" and "321" give the same.
  const Fall faelle[] = {
      {"", ZyklusArt::Leer, {0, 1, 2, 3}},       {"2", ZyklusArt::Leer, {0, 1, 2, 3}},
      {"12", ZyklusArt::Gueltig, {0, 2, 1, 3}},  {"21", ZyklusArt::Gueltig, {0, 2, 1, 3}},
      {"13", ZyklusArt::Gueltig, {0, 3, 2, 1}},  {"31", ZyklusArt::Gueltig, {0, 3, 2, 1}},
      {"23", ZyklusArt::Gueltig, {0, 1, 3, 2}},  {"32", ZyklusArt::Gueltig, {0, 1, 3, 2}},
      {"123", ZyklusArt::Gueltig, {0, 2, 3, 1}}, {"231", ZyklusArt::Gueltig, {0, 2, 3, 1}},
      {"312", ZyklusArt::Gueltig, {0, 2, 3, 1}}, {"132", ZyklusArt::Gueltig, {0, 3, 1, 2}},
      {"213", ZyklusArt::Gueltig, {0, 3, 1, 2}}, {"321", ZyklusArt::Gueltig, {0, 3, 1, 2}},
      {"11", ZyklusArt::Unzulaessig, {}},        {"121", ZyklusArt::Unzulaessig, {}},
      {"14", ZyklusArt::Unzulaessig, {}},        {"1a", ZyklusArt::Unzulaessig, {}},
      {"1234", ZyklusArt::Unzulaessig, {}},      {" 12", ZyklusArt::Unzulaessig, {}},
  };
  for (const Fall& f : faelle) {
    const Zyklus z = ZyklusLesen(f.Text);
    EXPECT_EQ(z.Art, f.Art) << f.Text;
    // For a refused text the targets mean nothing and are not compared.
    if (f.Art != ZyklusArt::Unzulaessig) {
      EXPECT_EQ(z.Ziele, f.Ziele) << f.Text;
    }
  }
}

TEST_F(TransformTest, VertauschenBewegtLinienEinesBandes) {
  struct Fall {
    int Bereich;
    int ZeiSpa;  // 0 rows, 1 columns
    const char* Text;
    int NeueLinie[10];  // old line -> new line
  };
  const Fall faelle[] = {
      {2, 1, "13", {0, 1, 2, 3, 4, 5, 6, 9, 8, 7}},
      {0, 0, "123", {0, 2, 3, 1, 4, 5, 6, 7, 8, 9}},
      {1, 0, "32", {0, 1, 2, 3, 4, 6, 5, 7, 8, 9}},
      {1, 1, "132", {0, 1, 2, 3, 6, 4, 5, 7, 8, 9}},
  };
  for (const Fall& f : faelle) {
    Fuelle();
    const Brett vorher = b;
    const Notizinhalt notiert = n;
    g.Elemente[Bedienelement::BereichRG].ItemIndex = f.Bereich;
    g.Elemente[Bedienelement::ZeiSpaRG].ItemIndex = f.ZeiSpa;
    g.Elemente[Bedienelement::ZyklusEd].Text = f.Text;
    ASSERT_TRUE(g.Befehl(Bedienelement::VertauscheBtn));
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        // Only one coordinate changes, the row for ZeiSpa 0 and the column for 1.
        const int zn = f.ZeiSpa == 0 ? f.NeueLinie[z] : z;
        const int sn = f.ZeiSpa == 1 ? f.NeueLinie[s] : s;
        EXPECT_EQ(b.Setzungen[zn][sn], vorher.Setzungen[z][s]) << f.Text << " " << z << s;
        EXPECT_EQ(b.ClZiffer[zn][sn], vorher.ClZiffer[z][s]) << f.Text << " " << z << s;
        // Unlike in a mirroring, the step number travels with its cell.
        EXPECT_EQ(b.Schritt[zn][sn], vorher.Schritt[z][s]) << f.Text << " " << z << s;
        EXPECT_EQ(b.Opt[zn][sn], vorher.Opt[z][s]) << f.Text << " " << z << s;
        ErwarteGleicheNotiz(n, zn, sn, notiert, z, s);
      }
    EXPECT_EQ(b.Takt, vorher.Takt);
    EXPECT_EQ(b.SetzungenStart, vorher.SetzungenStart);
    EXPECT_EQ(b.OptStart, vorher.OptStart);
    EXPECT_TRUE(p.O.Hinweise.empty());
  }
}

TEST_F(TransformTest, KurzerZyklusTutNichtsUndUnzulaessigerMeldetSich) {
  struct Fall {
    const char* Text;
    bool Hinweis;
  };
  // A text of fewer than two characters names no exchange and is passed over in silence. The "ä"
  // belongs there because characters count, not its two bytes in UTF-8.
  const Fall faelle[] = {{"", false},    {"3", false}, {"121", true},
                         {"1234", true}, {"1x", true}, {"ä", false}};
  for (const Fall& f : faelle) {
    Fuelle();
    p.O.Hinweise.clear();
    const Brett vorher = b;
    const int bilder = p.O.Neuzeichnungen;
    g.Elemente[Bedienelement::ZyklusEd].Text = f.Text;
    g.Befehl(Bedienelement::VertauscheBtn);
    ErwarteGleichesBrett(b, vorher);
    // Nothing moved, so nothing may be drawn again either.
    EXPECT_EQ(p.O.Neuzeichnungen, bilder) << f.Text;
    EXPECT_EQ(g.Elemente[Bedienelement::ZyklusEd].Text, f.Text);
    ASSERT_EQ(p.O.Hinweise.size(), f.Hinweis ? 1u : 0u) << f.Text;
    if (f.Hinweis) {
      EXPECT_EQ(p.O.Hinweise[0],
                "Zyklus|Im Feld \"Zyklus\" steht kein zulässiger Zyklus.\r"
                "Erlaubt sind zwei oder drei verschiedene Ziffern von 1 bis 3,\r"
                "zum Beispiel 13 oder 132.\rEs wird nichts vertauscht.|weiter");
    }
  }
}

namespace {
// Types keys into an edit as the window does: the filter first, then the edit inserts the key it
// left at the end of the text, then the key-up command.
std::string Tippe(Gitterlupe& g, Bedienelement edit, const std::vector<std::string>& tasten) {
  const std::string name(Name(edit));
  for (std::string t : tasten) {
    // The filter may rewrite the key, so it works on the copy t. The key-up command follows even
    // when the filter lets nothing through, because backspace and repeated digits have their
    // effect there or in the filter.
    if (g.Tastenfilter.at(name)(t)) g.Elemente[edit].Text += t;
    g.Befehl(name + "KeyUp");
  }
  return g.Elemente[edit].Text;
}
}  // namespace

TEST(Transformation, ZyklusTastenfilter) {
  struct Fall {
    const char* Anfang;
    std::vector<std::string> Tasten;
    const char* Ergebnis;
  };
  const Fall faelle[] = {
      {"", {"1", "2", "3", "1"}, "1"},  // the fourth digit starts a new cycle
      {"", {"1", "1"}, "1"},            // a repeated digit goes at key-up
      {"", {"1", "2", "1"}, "12"},      //
      {"", {"1", "3", "3"}, "13"},      //
      {"23", {"\b"}, "2"},              // backspace takes the last character
      {"", {"\b"}, ""},                 //
      {"12", {"x"}, "1"},               // any other key starts over with "1"
      {"3", {"x", "y"}, "1"},           //
  };
  for (const Fall& f : faelle) {
    Programm p;
    p.G.Elemente[Bedienelement::ZyklusEd].Text = f.Anfang;
    EXPECT_EQ(Tippe(p.G, Bedienelement::ZyklusEd, f.Tasten), f.Ergebnis) << f.Anfang;
  }
}

TEST(Transformation, ZyklusBand46GetipptTutNichts) {
  Programm p;
  p.G.Elemente[Bedienelement::ZyklusEd].Text = "123";
  p.G.Elemente[Bedienelement::BereichRG].ItemIndex = 1;
  p.G.Elemente[Bedienelement::ZeiSpaRG].ItemIndex = 0;
  Setze(p.G, "000000000000000000000000000123456789000000000000000000000000000000000000000000000");
  const Brett vorher = p.G.Spielbrett;
  // Neither 4 nor 6 is a cycle digit, so each starts over with "1". That single character is no
  // exchange, and the button then does nothing and gives no hint.
  EXPECT_EQ(Tippe(p.G, Bedienelement::ZyklusEd, {"4", "6"}), "1");
  p.G.Befehl(Bedienelement::VertauscheBtn);
  EXPECT_EQ(p.G.Spielbrett.Setzungen, vorher.Setzungen);
  EXPECT_TRUE(p.O.Hinweise.empty());
}

TEST(Transformation, PermutationTastenfilter) {
  struct Fall {
    const char* Anfang;
    std::vector<std::string> Tasten;
    const char* Ergebnis;
  };
  // This filter turns a key it does not accept into a blank instead of starting over, backspace
  // included. In the last case the 9 is already used before the comma, so it too becomes a blank.
  const Fall faelle[] = {
      {"", {"5", "5"}, "5 "},         {"12", {",", ","}, "12, "}, {"", {","}, ","},
      {"1", {"0", "a", "-"}, "1   "}, {"123", {"\b"}, "123 "},    {"9", {"8", "7", ",", "9"}, "987, "},
  };
  for (const Fall& f : faelle) {
    Programm p;
    p.G.Elemente[Bedienelement::ZifPermutEd].Text = f.Anfang;
    EXPECT_EQ(Tippe(p.G, Bedienelement::ZifPermutEd, f.Tasten), f.Ergebnis) << f.Anfang;
  }
}

TEST_F(TransformTest, PermutationZeigtSichUndErgibtDreimalDenAnfang) {
  const Brett vorher = b;
  const Notizinhalt notiert = n;
  // Two cycles, 1 to 2 to 3 to 1 and 9 to 8 to 7 to 9; the blanks have no meaning and are gone
  // from the edit afterwards.
  g.Elemente[Bedienelement::ZifPermutEd].Text = "1 2 3, 98 7";
  g.Elemente[Bedienelement::PermAnzCB].Checked = true;
  ASSERT_TRUE(g.Befehl(Bedienelement::ZifPermutBtn));

  EXPECT_EQ(g.Elemente[Bedienelement::ZifPermutEd].Text, "123,987");
  ASSERT_EQ(p.O.Hinweise.size(), 1u);
  EXPECT_EQ(p.O.Hinweise[0],
            "Permutation ,123,987,|Permutation\r1 --> 2\r2 --> 3\r3 --> 1\r4 --> 4\r5 --> 5\r6 --> 6\r"
            "7 --> 9\r8 --> 7\r9 --> 8|weiter");
  // The new digit for each old one; entry 0 maps to 0, so empty cells stay empty.
  const int NX[10] = {0, 2, 3, 1, 4, 5, 6, 9, 7, 8};
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      EXPECT_EQ(b.Setzungen[z][s], NX[vorher.Setzungen[z][s]]);
      for (int d = 1; d <= 9; ++d) {
        EXPECT_EQ(b.Optionen(z, s, NX[d]), vorher.Optionen(z, s, d)) << z << s << d;
        // A mark moves from bit d to bit NX[d], and its colour goes with the digit.
        EXPECT_EQ(n.Marken[z][s] & Bit(NX[d]), notiert.Marken[z][s] & Bit(d) ? Bit(NX[d]) : 0) << z << s << d;
        EXPECT_EQ(n.Markenfarbe[z][s][std::size_t(NX[d])], notiert.Markenfarbe[z][s][std::size_t(d)])
            << z << s;
      }
    }
  EXPECT_EQ(n.Zellfarbe, notiert.Zellfarbe) << "a cell's colour stays with the cell";
  EXPECT_EQ(b.ClZiffer, vorher.ClZiffer);
  EXPECT_EQ(b.Schritt, vorher.Schritt);
  EXPECT_EQ(b.SetzungenStart, vorher.SetzungenStart);
  EXPECT_EQ(b.OptStart, vorher.OptStart);

  // Both cycles have length three, so two more runs restore the start. With the box unchecked they
  // add no hint.
  g.Elemente[Bedienelement::PermAnzCB].Checked = false;
  g.Befehl(Bedienelement::ZifPermutBtn);
  g.Befehl(Bedienelement::ZifPermutBtn);
  EXPECT_EQ(p.O.Hinweise.size(), 1u);
  ErwarteGleichesBrett(b, vorher);
  EXPECT_EQ(n, notiert);
}

TEST_F(TransformTest, LeerePermutationIstDieIdentitaet) {
  // Blanks and commas alone name no cycle, so every digit maps to itself, and the hint still lists
  // all nine.
  for (const char* text : {"", " , ,", ",,"}) {
    Fuelle();
    p.O.Hinweise.clear();
    const Brett vorher = b;
    g.Elemente[Bedienelement::ZifPermutEd].Text = text;
    g.Elemente[Bedienelement::PermAnzCB].Checked = true;
    g.Befehl(Bedienelement::ZifPermutBtn);
    ErwarteGleichesBrett(b, vorher);
    ASSERT_EQ(p.O.Hinweise.size(), 1u);
    EXPECT_NE(p.O.Hinweise[0].find("|Permutation\r1 --> 1\r2 --> 2"), std::string::npos) << text;
    EXPECT_NE(p.O.Hinweise[0].find("\r9 --> 9|"), std::string::npos) << text;
  }
  // The hints are cleared at the start of each pass, so this is the one for ",,". The 15
  // characters are "Permutation " with its blank, two commas and the bar.
  EXPECT_EQ(p.O.Hinweise[0].substr(0, 15), "Permutation ,,|");
}

// Setting the text directly goes past the key filter, as pasting does. A digit named twice would
// give two digits the same target or one digit two, so the command must refuse before it changes
// the board.
TEST_F(TransformTest, EingefuegteFalschePermutationVerliertKeineZiffer) {
  const std::string doppelt =
      "Permutation der Ziffern|Im Feld \"Permutation der Ziffern\" kommt die Ziffer 1 mehrmals vor.\r"
      "Jede Ziffer darf nur einmal genannt werden.\rEs wird nichts vertauscht.|weiter";
  const std::string fremd =
      "Permutation der Ziffern|Im Feld \"Permutation der Ziffern\" stehen andere Zeichen\r"
      "als die Ziffern 1 bis 9, Kommas und Leerzeichen.\rEs wird nichts vertauscht.|weiter";
  struct Fall {
    const char* Text;
    std::string Meldung;
  };
  const Fall faelle[] = {
      {"12,13", doppelt}, {"21,1", doppelt}, {"120", fremd}, {"1;2", fremd}, {"12\xC3\xBC", fremd},
  };
  for (const Fall& f : faelle) {
    Fuelle();
    p.O.Hinweise.clear();
    const Brett vorher = b;
    g.Elemente[Bedienelement::ZifPermutEd].Text = f.Text;
    g.Elemente[Bedienelement::PermAnzCB].Checked = true;
    g.Befehl(Bedienelement::ZifPermutBtn);
    ErwarteGleichesBrett(b, vorher);
    // A refused text stays as it was entered, whereas an accepted one is tidied up.
    EXPECT_EQ(g.Elemente[Bedienelement::ZifPermutEd].Text, f.Text);
    // Comparing the whole list also rules out a second hint with the mapping, although the box is
    // checked.
    EXPECT_EQ(p.O.Hinweise, std::vector<std::string>{f.Meldung}) << f.Text;
  }
}
