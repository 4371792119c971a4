/*
 * Tests the list of variants that a solve leaves behind, and the controls working on it. A solve
 * appends its records in a fixed order, start values, board before the solve, then the attempts,
 * and the browsing commands move LoesAktuell through them, copying the chosen record to the board
 * and its number and texts to the captions. Further tests cover the search for equal solutions,
 * the rule check of the shown grid and the removal of records, after which no stored position may
 * point to a deleted one. The last test takes the compact record TLoes apart and compares it field
 * by field with its wide form.
 */
#include <gtest/gtest.h>

#include "test_loeshilfe.h"
#include "test_pruef_hilfen.h"

namespace {
// Easy enough that the user's attempt and the first Stufe both solve it. One solve therefore
// leaves exactly four records, 1 and 2 without and 3 and 4 with the solution, and the numbers
// expected below rest on that.
const std::string kLeicht =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
// Notices are logged as three parts joined by "|", and the tests compare the whole string.
const std::string kLeer = "Automatische Lösungen|Ein Lösungsdatensatz wurde noch nicht erzeugt.|weiter";

// A program after one solve. The logs are emptied at the end, so a test sees only the notices and
// messages its own commands cause.
struct Geloest {
  LoesProgramm p;
  Geloest() {
    Lade(p.G, kLeicht);
    p.G.Befehl(Bedienelement::LoesungBer);
    p.O.Hinweise.clear();
    p.O.Meldungen.clear();
  }
  std::string Nummer() { return p.G.Elemente[Bedienelement::LoesNum].Caption; }
};
}  // namespace

TEST(Varianten, LeereListeMeldetJedeBedienung) {
  for (const char* befehl : {"Erster", "StartLoes", "VorigeLoes", "NaechsteLoes", "Letzter", "PrAufGl"}) {
    // A fresh program per command, so that exactly one notice is expected each time.
    Programm p;
    p.G.Befehl(befehl);
    EXPECT_EQ(p.O.Hinweise, std::vector<std::string>{kLeer}) << befehl;
    EXPECT_TRUE(p.O.Meldungen.empty()) << befehl;
    EXPECT_EQ(p.G.Elemente[Bedienelement::LoesNum].Caption, "..") << befehl;
  }
}

TEST(Varianten, BlaetternUndRaender) {
  Geloest g;
  // After a solve the last record is the current one.
  EXPECT_EQ(g.Nummer(), "4");
  // The rows run one after the other on the same list, so each expected number depends on the row
  // before it. At either end the number stays and a notice appears; nullptr means that no notice
  // may come.
  struct Schritt {
    const char* befehl;
    const char* nummer;
    const char* hinweis;
  } schritte[] = {
      {"NaechsteLoes", "4", "Ein weiterer Datensatz existiert nicht."},
      {"VorigeLoes", "3", nullptr},
      {"Erster", "1", nullptr},
      {"VorigeLoes", "1", "Ein früherer Datensatz existiert nicht."},
      {"NaechsteLoes", "2", nullptr},
      {"Letzter", "4", nullptr},
      {"StartLoes", "1", nullptr},
  };
  for (const Schritt& s : schritte) {
    g.p.O.Hinweise.clear();
    g.p.G.Befehl(s.befehl);
    EXPECT_EQ(g.Nummer(), s.nummer) << s.befehl;
    const std::vector<std::string> erwartet =
        s.hinweis ? std::vector<std::string>{std::string("Automatische Lösungen|") + s.hinweis + "|weiter"}
                  : std::vector<std::string>{};
    EXPECT_EQ(g.p.O.Hinweise, erwartet) << s.befehl;
  }
  EXPECT_EQ(g.p.G.Elemente[Bedienelement::TextLoes].Caption, "Startwerte");
  EXPECT_EQ(g.p.G.Elemente[Bedienelement::TextLoes2].Caption, "Sonstige Variante.");
  // The variant is on the board and the candidate total is recounted for it.
  EXPECT_EQ(g.p.G.Spielbrett.Setzungen[1][3], 3);
  // Empty in the puzzle but filled in the solution: the 0 shows that the start values really
  // replaced the solved board.
  EXPECT_EQ(g.p.G.Spielbrett.Setzungen[1][1], 0);
  EXPECT_EQ(g.p.G.Elemente[Bedienelement::FreieOptionenEd].Text,
            std::to_string(g.p.G.Spielbrett.ZaehleOptionen()));
}

// Without a current record there is nothing to step from, so backwards leads to the first record
// and forwards to the last, in both cases without a notice.
TEST(Varianten, OhneAktuelleZeigenPfeileErsteUndLetzte) {
  Geloest g;
  g.p.G.Loeswerk.Loesungen.LoesAktuell = g.p.G.Loeswerk.Loesungen.Keiner();
  g.p.G.Befehl(Bedienelement::VorigeLoes);
  EXPECT_EQ(g.Nummer(), "1");
  // Has to be undone again, because the command before made record 1 current.
  g.p.G.Loeswerk.Loesungen.LoesAktuell = g.p.G.Loeswerk.Loesungen.Keiner();
  g.p.G.Befehl(Bedienelement::NaechsteLoes);
  EXPECT_EQ(g.Nummer(), "4");
  EXPECT_TRUE(g.p.O.Hinweise.empty());
}

TEST(Varianten, GleicheLoesungenWerdenGemeldet) {
  Geloest g;
  g.p.G.Befehl(Bedienelement::PrAufGl);
  EXPECT_EQ(g.p.O.Meldungen, (std::vector<std::string>{
                                 "Identität: 3 und 4",
                                 "Vergleich abgeschlossen: \rIn 1 Fällen sind die Lösungen identisch."}));
  // Another solve adds two more equal solutions: every pair of the four, in list order.
  g.p.G.Befehl(Bedienelement::LoesungBer);
  // The second solve appends records 5 to 8, of which 7 and 8 are solutions. Four equal solutions
  // make 4 * 3 / 2 = 6 pairs, and one closing message follows.
  g.p.O.Meldungen.clear();
  g.p.G.Befehl(Bedienelement::PrAufGl);
  EXPECT_EQ(g.p.O.Meldungen, (std::vector<std::string>{
                                 "Identität: 3 und 4", "Identität: 3 und 7", "Identität: 3 und 8",
                                 "Identität: 4 und 7", "Identität: 4 und 8", "Identität: 7 und 8",
                                 "Vergleich abgeschlossen: \rIn 6 Fällen sind die Lösungen identisch."}));
}

// When every cell is given, records 1 and 2 already hold the full grid. Equal digits alone must
// not make a pair; both records have to be marked as solutions.
TEST(Varianten, VollstaendigGegebenesGitterIstKeinPaarMitNichtloesung) {
  LoesProgramm p;
  Lade(p.G, "483921657967345821251876493548132976729564138136798245372689514814253769695417382");
  p.G.Elemente[Bedienelement::AlteLoesLoeschBtn].Checked = true;
  p.G.Befehl(Bedienelement::LoesungBer);
  p.O.Meldungen.clear();
  // One pair and the closing message make the two entries; a comparison by digits alone would
  // report six pairs.
  p.G.Befehl(Bedienelement::PrAufGl);
  // "Startwerte", "Stand vor…" and both attempts hold the same digits; only the two solutions pair.
  EXPECT_EQ(p.O.Meldungen.size(), 2u);
  EXPECT_EQ(p.O.Meldungen[0], "Identität: 3 und 4");
}

TEST(Varianten, RegelpruefungDesAngezeigtenGitters) {
  Geloest g;
  // Record 1 holds the start values. They pass the check although cells are empty, so a gap does
  // not count as a broken rule.
  g.p.G.Befehl(Bedienelement::Erster);
  g.p.O.Hinweise.clear();
  g.p.G.Befehl(Bedienelement::LoesUeberprBtn);
  EXPECT_EQ(g.p.O.Hinweise,
            std::vector<std::string>{
                "Automatisches Lösen|Die angezeigte Lösung erfüllt die SUDOKU-Regeln.|weiter"});
  g.p.G.Spielbrett.Setzungen[1][1] = 3;  // a second 3 in row 1, entered later than the given
  // The step number decides which of the two equal digits has to go: with 99 the entered 3 counts
  // as the later one and is removed, while the given in column 3 stays.
  g.p.G.Spielbrett.Schritt[1][1] = 99;
  g.p.O.Hinweise.clear();
  g.p.O.Log.Eintraege.clear();
  // Redraws and notices then go into the same log, so their positions in it show which came first.
  g.p.O.Bild.Aufzeichnen = true;
  g.p.G.Befehl(Bedienelement::LoesUeberprBtn);
  EXPECT_EQ(g.p.O.Hinweise,
            std::vector<std::string>{
                "Automatisches Lösen|Die angezeigte Lösung erfüllt die SUDOKU-Regeln  n i c h t .|weiter"});
  // The removed digit leaves the picture before the notice is read.
  const int neu = Finde(g.p.O.Log.Eintraege, kGanzNeu);
  // The redraw must have been found at all before its position can be compared with that of the
  // notice.
  EXPECT_GE(neu, 0);
  EXPECT_LT(neu, Finde(g.p.O.Log.Eintraege, "Hinweis: "));
  EXPECT_EQ(g.p.G.Spielbrett.Setzungen[1][1], 0);
  // The wrong digit must not have reached the stored record either.
  EXPECT_EQ(g.p.G.Loeswerk.Loesungen.LoesAnker()->LoesSetzungen(1, 1), 0);
}

TEST(Varianten, FeldAusblendenUndZeigen) {
  Programm p;
  EXPECT_TRUE(p.G.Elemente[Bedienelement::LoesKommBer].Visible);
  EXPECT_FALSE(p.G.Elemente[Bedienelement::StartLoes].Visible);
  for (const auto& [befehl, sichtbar] :
       {std::pair{"LoesKommBerPanelWegBtn", false}, std::pair{"LoesKommBerAnzBtn", true},
        std::pair{"LoesKommBer", false}}) {
    // All three commands act on the same program, and each one reverses the state before it:
    // visible at the start, then hidden, shown and hidden again.
    p.G.Befehl(befehl);
    EXPECT_EQ(p.G.Elemente[Bedienelement::LoesKommBer].Visible, sichtbar) << befehl;
  }
}

TEST(Varianten, EntfernenLaesstKeinenVerweisAufGeloeschtes) {
  Geloest g;
  LoesListe& l = g.p.G.Loeswerk.Loesungen;
  // Makes record 2 the current one, so that deleting it hits the stored position; left in place,
  // that position would refer to an element that no longer exists.
  l.LoesAktuell = std::next(l.LoesAnker());
  l.DisposeLoes(2);
  EXPECT_EQ(l.LoesAktuell, l.Keiner());
  EXPECT_EQ(l.Anzahl(), 3u);
  // A number that is not in the list removes nothing.
  l.DisposeLoes(9);
  EXPECT_EQ(l.Anzahl(), 3u);
  l.BestimmeLoesLetzt();
  // Records keep their numbers when others go: 1, 3 and 4 remain, so the last number is 4 although
  // the list holds three.
  EXPECT_EQ(l.LoesLetzt->LoesNummer, 4);
  l.DisposeLoesAlle();
  EXPECT_TRUE(l.Leer());
  EXPECT_EQ(l.LoesLetzt, l.Keiner());
  EXPECT_EQ(l.LoesVorgaenger, l.Keiner());
  // On an empty list the search for the last record must give Keiner() as well.
  l.BestimmeLoesLetzt();
  EXPECT_EQ(l.LoesLetzt, l.Keiner());
}

TEST(Varianten, DatensatzzahlDesEntwicklerfelds) {
  Geloest g;
  // Starts at record 1 so that the jump to the last record, which the command makes besides
  // counting, can be seen.
  g.p.G.Befehl(Bedienelement::Erster);
  g.p.G.Befehl(Bedienelement::LoesBtn);
  EXPECT_EQ(g.p.O.Meldungen, std::vector<std::string>{"Anzahl der Lösungsrecords 4"});
  EXPECT_EQ(g.p.G.Loeswerk.Loesungen.LoesAktuell->LoesNummer, 4);
}

namespace {
// A variant as the search writes it: digits, colours of the palette, a path of three levels.
VarianteWeit Gesucht() {
  VarianteWeit w;
  w.LoesText = "Lösung mit Raten";
  w.Loesung = true;
  w.LoesNummer = 12;
  const Farbe farben[] = {Farben::Weiss, Farben::Schwarz, Farben::Aqua, Farben::Rot, Farben::Fenstertext};
  for (std::size_t i = 0; i < 81; ++i) {
    // Runs through 0 to 9, so empty cells and every digit occur.
    w.LoesSetzungen.W[i] = uint8_t(i % 10);
    w.LoesClZiffer.W[i] = farben[i % 5];
    w.LoesSchritt.W[i] = int32_t(i % 7);
    w.LoesOptionen.W[i] = Maske((i * 37) & kAlleOptionen);
  }
  // The waiting digits are packed four bits each, the next one lowest: 0x975 stands for 5, then 7,
  // then 9. Eight such places fit into the 32 bits, enough for the nine candidates of a cell less
  // the one being tried.
  const int pfad[3][4] = {{9, 9, 1, 0}, {1, 1, 2, 0x975}, {5, 4, 0, 0x3}};  // row, column, digit, waiting
  for (int r = 1; r <= 3; ++r) {
    RateEbene& e = w.Raten[r];
    e.Raten = true;
    e.ZRaten = uint8_t(pfad[r - 1][0]);
    e.SpRaten = uint8_t(pfad[r - 1][1]);
    e.OptRaten = uint8_t(pfad[r - 1][2]);
    e.BlOpt = uint32_t(pfad[r - 1][3]);
  }
  return w;
}
}  // namespace

// Each case is packed into a TLoes and expanded again, once alone and once with a predecessor. The
// cases after the first bend the regular pattern in one respect, so a packing that relies on the
// pattern has to notice this and still keep every field.
TEST(Varianten, KompakterDatensatzGibtJedesFeldUnveraendertZurueck) {
  // The search's own records, and everything else a board or a file can hold.
  const std::vector<std::pair<const char*, void (*)(VarianteWeit&)>> faelle = {
      {"wie gesucht", [](VarianteWeit&) {}},
      {"leer", [](VarianteWeit& w) { w = VarianteWeit{}; }},
      {"81 Ebenen",
       [](VarianteWeit& w) {
         // The deepest path there can be, one level per cell: level 10, for example, lies in row
         // 2, column 1.
         for (int r = 1; r <= 81; ++r)
           w.Raten[r] = {true, uint8_t((r - 1) / 9 + 1), uint8_t((r - 1) % 9 + 1), 9, 0};
       }},
      {"fremde Farbe", [](VarianteWeit& w) { w.LoesClZiffer(3, 4) = Farbe{0x123456}; }},
      {"Kandidatenbit 0", [](VarianteWeit& w) { w.LoesOptionen(2, 2) = 1; }},
      {"große Schrittnummer", [](VarianteWeit& w) { w.LoesSchritt(9, 9) = 999'999'999; }},
      {"Lücke im Pfad",
       [](VarianteWeit& w) {
         // Level 4 stays inactive below an active level 5, so the path cannot be stored as a mere
         // number of levels.
         w.Raten[5] = {true, 2, 2, 3, 0};
       }},
      {"Reste einer inaktiven Ebene", [](VarianteWeit& w) { w.Raten[4].ZRaten = 6; }},
      {"Wartende absteigend", [](VarianteWeit& w) { w.Raten[2].BlOpt = 0x57; }},
      {"Wartende mit Lücke", [](VarianteWeit& w) { w.Raten[2].SetzeBlOptRaten(8, 4); }},
      {"Zelle außerhalb", [](VarianteWeit& w) { w.Raten[1].ZRaten = 0; }},
  };
  // The predecessor shares text and step numbers with most cases but not with the empty one or the
  // one with the large step number, so both sharing and not sharing are tried.
  const TLoes vorg(Gesucht());
  for (const auto& [name, aendere] : faelle) {
    // A new copy for each case, so that the changes do not add up.
    VarianteWeit w = Gesucht();
    aendere(w);
    EXPECT_TRUE(TLoes(w).Weit() == w) << name;
    // Sharing the step numbers and the text of the predecessor changes nothing either.
    EXPECT_TRUE(TLoes(w, &vorg).Weit() == w) << name;
  }
  // A new record of the list is made without packing; it must be the empty one all the same.
  EXPECT_TRUE(TLoes{}.Weit() == VarianteWeit{});
}
