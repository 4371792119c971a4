/*
 * Tests the guessing of the solver at two depths. The first tests drive the stack of guess levels
 * by hand: one call opens level 1, one opens the next level, and one moves on to a waiting digit
 * or drops finished levels, while each guess is put on a board rebuilt from the base digits in
 * SetzungenStartL. The later tests run whole searches and check which solutions are kept, in what
 * order, and what remains after a limit, a stop by the user, the storage bound or a count without
 * keeping. They lean on the search being deterministic: a shortened run must give the first
 * solutions of a longer one.
 */
#include <gtest/gtest.h>

#include <set>

#include "test_loeshilfe.h"

namespace {
// With no givens there are far more solutions than a test could collect, so each search on it has
// to be ended by a limit, a stop or the storage bound.
const std::string kLeer(81, '0');
const std::string kViele =
    "..2...9..3..........51......3.5....97..3.4.6....97.2.4..62..4..45.....9.....561..";

// The guessed digits of a recorded solution, level by level, with their cells.
std::vector<std::array<int, 3>> Pfad(const TLoes& v) {
  std::vector<std::array<int, 3>> p;
  // The first inactive level ends the path. The bound is tested first, so level 82 is never read.
  for (int r = 1; r <= 81 && v.Raten(r).Raten; ++r)
    p.push_back({v.Raten(r).ZRaten, v.Raten(r).SpRaten, v.Raten(r).OptRaten});
  return p;
}
}  // namespace

// Two cells with candidates {3, 8} and {1, 5, 9} are taken through every state of a two-level
// stack. The expected order of guesses is 3, then 1, 5 and 9 below it, then 8, then the end.
TEST(Raten, EbeneProbiertKleinstenKandidatenUndDannDieWartenden) {
  Programm p;
  Loeser& l = p.G.Loeswerk;
  p.G.Spielbrett.Opt[4][6] = Bit(3) | Bit(8);
  p.G.Spielbrett.Opt[2][2] = Bit(1) | Bit(5) | Bit(9);
  // Starts as true so that the call itself has to clear it.
  bool fehler = true;
  EXPECT_EQ(l.RatenErster(4, 6, fehler), 1);
  EXPECT_FALSE(fehler);
  EXPECT_EQ(l.Raten[1].OptRaten, 3);
  EXPECT_EQ(l.Raten[1].BlOptRaten(1), 8);
  // A 0 marks the end of the waiting digits: of {3, 8} the 3 is being tried and only the 8 waits.
  EXPECT_EQ(l.Raten[1].BlOptRaten(2), 0);
  EXPECT_TRUE(l.RatenVergeben[4][6]);
  EXPECT_EQ(p.G.Spielbrett.Setzungen[4][6], 3);
  EXPECT_EQ(p.G.Spielbrett.ClZiffer[4][6], Farben::Rot);

  // Set again because the guess on level 1 has rebuilt the board, candidates included.
  p.G.Spielbrett.Opt[2][2] = Bit(1) | Bit(5) | Bit(9);
  EXPECT_EQ(l.RatenNaechsterNachErfolg(2, 2, fehler), 2);
  EXPECT_EQ(l.Raten[2].OptRaten, 1);
  EXPECT_EQ(l.Raten[2].BlOptRaten(1), 5);
  EXPECT_EQ(l.Raten[2].BlOptRaten(2), 9);

  // Level 2 goes on with 5 and 9; then both levels end in one call and level 1 takes its 8.
  bool ende = true;
  EXPECT_EQ(l.RatenNaechsterNachErledigung(ende), 2);
  EXPECT_EQ(l.Raten[2].OptRaten, 5);
  EXPECT_EQ(l.RatenNaechsterNachErledigung(ende), 2);
  EXPECT_EQ(l.Raten[2].OptRaten, 9);
  // The 9 was the last digit of level 2, so that level is dropped and the same call moves level 1
  // from 3 to 8. The result is the level now active, not the one that ended.
  EXPECT_EQ(l.RatenNaechsterNachErledigung(ende), 1);
  EXPECT_FALSE(ende);
  EXPECT_EQ(l.Tiefe(), 1);
  // The mark must go with the level; a cell still marked would be passed over when the next cell
  // to guess is chosen.
  EXPECT_FALSE(l.RatenVergeben[2][2]);
  EXPECT_EQ(l.Raten[2].ZRaten, 0);
  EXPECT_EQ(l.Raten[1].OptRaten, 8);
  EXPECT_EQ(l.Raten[1].BlOpt, 0u);
  EXPECT_EQ(p.G.Spielbrett.Setzungen[4][6], 8);
  // The new branch starts from the base board plus the 8, so nothing of the dropped level 2 may
  // remain.
  EXPECT_EQ(p.G.Spielbrett.Setzungen[2][2], 0);
  // Level 1 has no digit left either: depth 0 together with ende tells the search that it is
  // exhausted.
  EXPECT_EQ(l.RatenNaechsterNachErledigung(ende), 0);
  EXPECT_TRUE(ende);
  EXPECT_FALSE(l.RatenVergeben[4][6]);
}

TEST(Raten, FehlerOhneZelleUndJenseitsDerTiefe81) {
  Programm p;
  Loeser& l = p.G.Loeswerk;
  bool fehler = false;
  // Row and column 0 name no cell, so the call reports an error and opens no level.
  l.RatenErster(0, 0, fehler);
  EXPECT_TRUE(fehler);
  EXPECT_EQ(l.Tiefe(), 0);
  EXPECT_EQ(l.RatenNaechsterNachErfolg(10, 1, fehler), 0);
  EXPECT_TRUE(fehler);
  // Fills the stack by hand, since real guesses on 81 different cells would be laborious. The next
  // level would be 82, one more than there are cells; the call returns that number along with the
  // error.
  for (int r = 1; r <= 81; ++r) l.Raten[r].Raten = true;
  EXPECT_EQ(l.RatenNaechsterNachErfolg(1, 1, fehler), 82);
  EXPECT_TRUE(fehler);
}

// The base board may already hold a digit in the guessed cell. The guess, here the smaller of {2,
// 6}, takes the place of the 7, while the 4 elsewhere is carried over.
TEST(Raten, ZweigErsetztEineZifferDesBasisbretts) {
  Programm p;
  Loeser& l = p.G.Loeswerk;
  l.SetzungenStartL[5][5] = 7;
  l.SetzungenStartL[1][1] = 4;
  p.G.Spielbrett.Opt[5][5] = Bit(2) | Bit(6);
  bool fehler = false;
  l.RatenErster(5, 5, fehler);
  EXPECT_EQ(p.G.Spielbrett.Setzungen[5][5], 2);
  EXPECT_EQ(p.G.Spielbrett.Setzungen[1][1], 4);
  // Even the filled cell starts the branch with every candidate; narrowing them down is left to
  // the attempt that follows.
  EXPECT_EQ(p.G.Spielbrett.Opt[1][1], kAlleOptionen);
}

TEST(Raten, StartwertBefehleLassenKeineEbeneZurueck) {
  // Each command gets a program of its own, so the second does not start from a stack the first
  // has already emptied.
  for (const char* befehl : {"SetzungenAlsStartwBtn", "ZurueckStartwBtn"}) {
    Programm p;
    p.G.Spielbrett.Opt[3][3] = Bit(1) | Bit(2);
    bool fehler = false;
    p.G.Loeswerk.RatenErster(3, 3, fehler);
    ASSERT_EQ(p.G.Loeswerk.Tiefe(), 1);
    p.G.Befehl(befehl);
    EXPECT_EQ(p.G.Loeswerk.Tiefe(), 0) << befehl;
    EXPECT_FALSE(p.G.Loeswerk.RatenVergeben[3][3]) << befehl;
  }
}

TEST(Raten, LoesungenInTiefensucheAufsteigendUndVollzaehlig) {
  LoesProgramm p;
  Lade(p.G, kViele);
  p.G.Elemente[Bedienelement::MaxAnzLoesEd].Text = "*";
  p.G.Befehl(Bedienelement::LoesungBer);
  std::vector<std::string> erwartet;
  const long anz = Referenz(kViele).Zaehle(1000, &erwartet);
  ASSERT_GE(anz, 3);
  const auto gefunden = Loesungen(p.G.Loeswerk);
  // The sets compared below would hide a solution recorded twice; the plain count would not.
  EXPECT_EQ(long(gefunden.size()), anz);
  EXPECT_EQ(std::set<std::string>(gefunden.begin(), gefunden.end()),
            std::set<std::string>(erwartet.begin(), erwartet.end()));
  // Depth first with ascending digits: where two paths part, the later one tried the larger digit
  // in the same cell.
  std::vector<std::vector<std::array<int, 3>>> pfade;
  for (auto v = p.G.Loeswerk.Loesungen.LoesAnker(); v != p.G.Loeswerk.Loesungen.Keiner(); ++v)
    if (v->LoesText() == "Lösung mit Raten") pfade.push_back(Pfad(*v));
  for (std::size_t i = 1; i < pfade.size(); ++i) {
    // Comparing neighbours is enough, because an ascending step between each pair orders the whole
    // list.
    const auto& a = pfade[i - 1];
    const auto& b = pfade[i];
    std::size_t k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
    // Neither path may be the beginning of the other: a path that ended in a solution is not
    // guessed any further.
    ASSERT_LT(k, a.size());
    ASSERT_LT(k, b.size());
    // Up to level k both paths made the same guesses, so the search stood on the same board and
    // must have chosen the same cell.
    EXPECT_EQ(a[k][0], b[k][0]);
    EXPECT_EQ(a[k][1], b[k][1]);
    EXPECT_LT(a[k][2], b[k][2]);
  }
  // A limit takes the first solutions of the full search.
  LoesProgramm q;
  Lade(q.G, kViele);
  q.G.Elemente[Bedienelement::MaxAnzLoesEd].Text = "2";
  q.G.Befehl(Bedienelement::LoesungBer);
  EXPECT_EQ(Loesungen(q.G.Loeswerk), std::vector<std::string>(gefunden.begin(), gefunden.begin() + 2));
}

TEST(Raten, AbbruchBehaeltDieBisherigenLoesungen) {
  LoesProgramm p;
  Lade(p.G, kLeer);
  p.O.Erlaubt = 2;
  p.G.Elemente[Bedienelement::MaxAnzLoesEd].Text = "*";
  p.G.Befehl(Bedienelement::LoesungBer);
  EXPECT_TRUE(p.G.Loeswerk.Abgebrochen);
  const long anz = p.G.Loeswerk.AnzLoes;
  ASSERT_GT(anz, 0);
  // Two answers "go on" (the start and after 255 branches), the third stops before branch 512.
  EXPECT_EQ(p.G.Loeswerk.AnzZweige, 511);
  // Three questions whether to go on and one closing call, which carries -1 instead of a count.
  EXPECT_EQ(p.O.Zaehlungen.size(), 4u);
  EXPECT_EQ(p.O.Zaehlungen.back(), -1);
  EXPECT_EQ(p.O.Meldungen, std::vector<std::string>{"Die Lösungssuche wurde abgebrochen.\rBis dahin wurden " +
                                                    std::to_string(anz) + " Lösungen bestimmt."});
  EXPECT_EQ(p.G.Elemente[Bedienelement::Fortschritt].Caption,
            "Ende: Anzahl berechneter Lösungen " + std::to_string(anz));
  const auto gefunden = Loesungen(p.G.Loeswerk);
  EXPECT_EQ(long(gefunden.size()), anz);
  for (const auto& l : gefunden) EXPECT_TRUE(GueltigeLoesung(l, kLeer));

  // Stopping changes nothing else: a search limited to that many finds the same solutions.
  LoesProgramm q;
  Lade(q.G, kLeer);
  q.G.Elemente[Bedienelement::MaxAnzLoesEd].Text = std::to_string(anz);
  q.G.Befehl(Bedienelement::LoesungBer);
  EXPECT_EQ(Loesungen(q.G.Loeswerk), gefunden);
  // Reaching the wanted number is a normal end, not a stop.
  EXPECT_FALSE(q.G.Loeswerk.Abgebrochen);
}

TEST(Raten, SpeichergrenzeBeendetDieSucheMitHinweis) {
  // The ladder leaves eight records (start values, the board before, the user's attempt, five
  // Stufen); a bound of 20 leaves room for 12 solutions.
  LoesProgramm p;
  Lade(p.G, kLeer);
  // The bound counts all records in the list, not only solutions: 8 + 12 = 20.
  p.G.Loesansicht.MaxVarianten = 20;
  p.G.Elemente[Bedienelement::MaxAnzLoesEd].Text = "*";
  p.G.Befehl(Bedienelement::LoesungBer);
  EXPECT_TRUE(p.G.Loeswerk.SpeicherGrenzeErreicht);
  // The storage bound counts as a stop too, so both flags are set; an ordinary limit, as in the
  // second run below, leaves SpeicherGrenzeErreicht false.
  EXPECT_TRUE(p.G.Loeswerk.Abgebrochen);
  EXPECT_EQ(p.G.Loeswerk.Loesungen.Anzahl(), 20u);
  EXPECT_EQ(p.G.Loeswerk.AnzLoes, 12);
  EXPECT_EQ(p.O.Meldungen, std::vector<std::string>{"Die Lösungssuche wurde abgebrochen, weil der "
                                                    "Arbeitsspeicher für weitere Lösungen nicht reicht.\rBis "
                                                    "dahin wurden 12 Lösungen bestimmt."});
  // The guessing stage is still reported although the search did not finish.
  EXPECT_EQ(p.G.Loeswerk.Stufe, 6);
  // The found solutions are the first ones of the search.
  LoesProgramm q;
  Lade(q.G, kLeer);
  q.G.Elemente[Bedienelement::MaxAnzLoesEd].Text = "12";
  q.G.Befehl(Bedienelement::LoesungBer);
  EXPECT_EQ(Loesungen(q.G.Loeswerk), Loesungen(p.G.Loeswerk));
  EXPECT_FALSE(q.G.Loeswerk.SpeicherGrenzeErreicht);
}

TEST(Raten, ZaehlenOhneAufbewahrenBehaeltNurDieErsteLoesung) {
  LoesProgramm voll, zaehlend;
  Loesauftrag a;
  a.AlleLoesungen = true;
  Loesbeobachter still;
  Lade(voll.G, kViele);
  const Loesergebnis v = voll.G.Loeswerk.Loese(a, still);
  // The order is otherwise unchanged, so any difference between the runs comes from this flag
  // alone.
  a.NurZaehlen = true;
  Lade(zaehlend.G, kViele);
  const Loesergebnis z = zaehlend.G.Loeswerk.Loese(a, still);
  ASSERT_GE(v.AnzLoes, 3);
  EXPECT_EQ(z.AnzLoes, v.AnzLoes);
  // Counting must walk the same tree; only the storing of records differs.
  EXPECT_EQ(z.AnzZweige, v.AnzZweige);
  EXPECT_EQ(z.Stufe, v.Stufe);
  // Everything up to the first guess solution, and nothing after it.
  const auto alle = Texte(voll.G.Loeswerk), behalten = Texte(zaehlend.G.Loeswerk);
  // Several solutions can only come from guessing, so the check for at least 3 above also ensures
  // that a record is found here and erste + 1 stays within the list.
  const auto erste = std::find(alle.begin(), alle.end(), "Lösung mit Raten");
  EXPECT_EQ(behalten, std::vector<std::string>(alle.begin(), erste + 1));
  EXPECT_EQ(Loesungen(zaehlend.G.Loeswerk).back(),
            Loesungen(voll.G.Loeswerk)[Loesungen(zaehlend.G.Loeswerk).size() - 1]);
}
