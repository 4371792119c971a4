/*
 * Runs complete solves by pressing the solve command on a program with a fake window, then checks
 * the recorded variants, messages, counters and controls. A solve first records the start values
 * and the state before it, then tries the user's own selection of checks and after that fixed
 * stages, and turns to guessing when these neither finish the puzzle nor find a contradiction. The
 * helper Loese covers tests that need only the results, while the others keep the program to look
 * at its board and controls or to solve again. Solutions are checked against the sudoku rules and,
 * in the last test, against an independent backtracking solver.
 */
#include <gtest/gtest.h>

#include <set>

#include "test_loeshilfe.h"

namespace {
const std::string kLeicht =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
const std::string kRaten =
    "9...3.7.....4..8.6.62..8...82.....5..498.2.......5......5.....37.8......4...2...9";
const std::string kZwei = "5.9.......3....7..4....3.....7....5.61..7...3......2.88..3...1.36.74..9..9.5.8.6.";
// Row 1 holds 1 to 8, so its last cell needs 9, but the 9 at the end of row 2 blocks that column.
// The cell has no candidate left, which the first attempts already notice.
const std::string kWiderspruch = "123456780000000009" + std::string(63, '0');
// Has no solution either, but the stages do not notice it: only the search ends with a count of 0,
// and so this puzzle gets a closing message.
const std::string kNurSucheWiderspruch =
    ".....36.4...2.........96.35.....52...3.6....95..32.8..9...783.2.8...4.7.1......9.";
const std::string kLeer(81, '0');

// The expected titles of stages 1 to bis, all with the same result and each led by "|" as in
// Verbunden. The stage is added as one character, so bis may be 9 at most.
std::string Stufen(const char* ergebnis, int bis) {
  std::string t;
  for (int s = 1; s <= bis; ++s)
    t += std::string("|Konv.Loesungsvers.(") + char('0' + s) + ".Stufe)" + ergebnis;
  return t;
}

std::string Verbunden(const std::vector<std::string>& t) {
  std::string v;
  for (const auto& x : t) v += "|" + x;
  return v;
}

struct Ergebnis {
  std::vector<std::string> texte, loesungen, meldungen;
  long anzLoes;
  int stufe;
};

// Solves one puzzle in a fresh program and copies out what the tests compare, since the program
// ends with this call.
Ergebnis Loese(const std::string& raetsel, const std::string& grenze) {
  LoesProgramm p;
  Lade(p.G, raetsel);
  p.G.Elemente[Bedienelement::MaxAnzLoesEd].Text = grenze;
  p.G.Befehl(Bedienelement::LoesungBer);
  return {Texte(p.G.Loeswerk), Loesungen(p.G.Loeswerk), p.O.Meldungen, p.G.Loeswerk.AnzLoes,
          p.G.Loeswerk.Stufe};
}
}  // namespace

TEST(Loesen, LeiterUndSucheJeNachRaetsel) {
  const std::string vorn = "|Startwerte|Stand vor automatischer Loesung";
  const std::string alle = "Lösungen erfolgreich bestimmt.\rEs wurden ";
  // An empty texte means the titles are not compared for this case, whereas an empty meldung means
  // that no message may appear. Stage 6 stands for a result found by guessing and 0 for no
  // solution.
  struct Fall {
    std::string raetsel, grenze, texte, meldung;
    long anz;
    int stufe;
  } faelle[] = {
      {kLeicht, "1",
       vorn + "|Konv.Loesungsvers.(Benutzer-Einstellung)-> Eindeutige Lösung" +
           Stufen("-> Eindeutige Lösung", 1),
       "", 1, 1},
      {kWiderspruch, "1",
       vorn + "|Konv.Loesungsvers.(Benutzer-Einstellung)-> Widerspruch" + Stufen("-> Widerspruch", 1), "", 0,
       0},
      {kRaten, "1",
       vorn + "|Konv.Loesungsvers.(Benutzer-Einstellung)-> Keine Verbesserung" +
           Stufen("-> Verbesserung", 5) + "|Lösung mit Raten",
       alle + "1 bestimmt.\rDies sind möglicherweise nicht alle Lösungen,\rda die Anzahl der Lösungen auf 1 "
              "begrenzt war.",
       1, 6},
      {kRaten, "*",
       vorn + "|Konv.Loesungsvers.(Benutzer-Einstellung)-> Keine Verbesserung" +
           Stufen("-> Verbesserung", 5) + "|Lösung mit Raten",
       alle + "1 bestimmt.\rDies sind alle Lösungen.", 1, 6},
      {kZwei, "2", "",
       alle + "2 bestimmt.\rDies sind möglicherweise nicht alle Lösungen,\rda die Anzahl der Lösungen auf 2 "
              "begrenzt war.",
       2, 6},
      {kZwei, "*", "", alle + "2 bestimmt.\rDies sind alle Lösungen.", 2, 6},
      {kZwei, "0", "",
       alle + "1 bestimmt.\rDies sind möglicherweise nicht alle Lösungen,\rda die Anzahl der Lösungen auf 0 "
              "begrenzt war.",
       1, 6},
      {kNurSucheWiderspruch, "*", "", alle + "0 bestimmt.\rDies sind alle Lösungen.", 0, 0},
      {kLeer, "3",
       vorn + "|Konv.Loesungsvers.(Benutzer-Einstellung)-> Keine Verbesserung" +
           Stufen("-> Keine Verbesserung", 5) + "|Lösung mit Raten|Lösung mit Raten|Lösung mit Raten",
       alle + "3 bestimmt.\rDies sind möglicherweise nicht alle Lösungen,\rda die Anzahl der Lösungen auf 3 "
              "begrenzt war.",
       3, 6},
  };
  // The closing text depends on whether the limit was reached, not on whether more solutions
  // exist: kZwei has exactly two, yet a limit of 2 reports that there may be others. A limit of 0
  // still yields one solution.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.raetsel + " " + f.grenze);
    const Ergebnis e = Loese(f.raetsel, f.grenze);
    if (!f.texte.empty()) {
      EXPECT_EQ(Verbunden(e.texte), f.texte);
    }
    const std::vector<std::string> meldungen =
        f.meldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.meldung};
    EXPECT_EQ(e.meldungen, meldungen);
    EXPECT_EQ(e.anzLoes, f.anz);
    EXPECT_EQ(e.stufe, f.stufe);
    // A set, because several variants may hold the same grid; the count is that of different
    // solutions.
    const std::set<std::string> verschieden(e.loesungen.begin(), e.loesungen.end());
    EXPECT_EQ(long(verschieden.size()), f.anz);
    for (const auto& l : e.loesungen) EXPECT_TRUE(GueltigeLoesung(l, f.raetsel)) << l;
  }
}

TEST(Loesen, EndeZeigtLetzteVarianteUndBenutzerKaesten) {
  LoesProgramm p;
  Lade(p.G, kRaten);
  p.G.Elemente[Bedienelement::SiTMZ].Checked = true;
  // Hidden beforehand, so that the checks below show that the solve itself makes these controls
  // visible.
  p.G.Elemente[Bedienelement::LoesKommBer].Visible = false;
  p.G.Elemente[Bedienelement::Erster].Visible = false;
  p.G.Befehl(Bedienelement::LoesungBer);
  // The attempts work with other selections of checks, so the boxes must be back as the user left
  // them: the first three, and number 10 for SiTMZ.
  for (int nr = 1; nr <= 14; ++nr)
    EXPECT_EQ(p.G.Elemente[KastenDerPruefung(nr)].Checked, nr <= 3 || nr == 10) << nr;
  EXPECT_TRUE(p.G.Elemente[Bedienelement::LoesKommBer].Visible);
  EXPECT_TRUE(p.G.Elemente[Bedienelement::Erster].Visible);
  EXPECT_TRUE(p.G.Merker.KeinOptLauf);
  EXPECT_TRUE(p.G.Merker.Neuzeichnen);
  EXPECT_EQ(p.G.Elemente[Bedienelement::TextLoes].Caption, "Lösung mit Raten");
  EXPECT_EQ(p.G.Elemente[Bedienelement::TextLoes2].Caption, "Es handelt sich um eine Lösung.");
  EXPECT_EQ(p.G.Elemente[Bedienelement::Fortschritt].Caption, "Ende: Anzahl berechneter Lösungen 1");
  std::string brett;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) brett += char('0' + p.G.Spielbrett.Setzungen[z][s]);
  EXPECT_EQ(brett, Loesungen(p.G.Loeswerk).back());
  // The guessed digits are red, the rest placed by the attempts aqua, the givens black.
  int rot = 0;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const Farbe f = p.G.Spielbrett.ClZiffer[z][s];
      // The puzzle text runs row by row, so row 2, column 1 is index 9.
      const bool gegeben = kRaten[std::size_t((z - 1) * 9 + s - 1)] != '.';
      EXPECT_TRUE(gegeben ? f == Farben::Schwarz : (f == Farben::Aqua || f == Farben::Rot));
      rot += f == Farben::Rot;
    }
  EXPECT_GE(rot, 1);
}

TEST(Loesen, GrenzeImFeldWirdUmgeschrieben) {
  // "*" and whole numbers stay as typed, even negative ones. Text, an empty field, a number with
  // trailing characters and one too large for 32 bits are all replaced by 1.
  const std::pair<std::string, std::string> faelle[] = {
      {"*", "*"}, {"5", "5"}, {"abc", "1"}, {"", "1"}, {"2x", "1"}, {"-3", "-3"}, {"99999999999", "1"}};
  for (const auto& [ein, aus] : faelle) {
    LoesProgramm p;
    Lade(p.G, kLeicht);
    p.G.Elemente[Bedienelement::MaxAnzLoesEd].Text = ein;
    p.G.Befehl(Bedienelement::LoesungBer);
    EXPECT_EQ(p.G.Elemente[Bedienelement::MaxAnzLoesEd].Text, aus) << ein;
  }
}

TEST(Loesen, ZweiLaeufeNummerierenWeiterOderLoeschen) {
  LoesProgramm p;
  Lade(p.G, kLeicht);
  p.G.Befehl(Bedienelement::LoesungBer);
  p.G.Befehl(Bedienelement::LoesungBer);
  auto& l = p.G.Loeswerk.Loesungen;
  // Each solve of this puzzle records four variants. The second run goes on with 5 to 8, so the
  // record at offset 4 is its "Startwerte".
  ASSERT_EQ(l.Anzahl(), 8u);
  long nr = 0;
  for (auto v = l.LoesAnker(); v != l.Keiner(); ++v) EXPECT_EQ(v->LoesNummer, ++nr);
  EXPECT_EQ(std::next(l.LoesAnker(), 4)->LoesText(), "Startwerte");

  p.G.Elemente[Bedienelement::AlteLoesLoeschBtn].Checked = true;
  p.G.Befehl(Bedienelement::LoesungBer);
  // With the delete option set, the eight old variants go first and the numbering starts again at
  // 1.
  ASSERT_EQ(l.Anzahl(), 4u);
  EXPECT_EQ(l.LoesAnker()->LoesNummer, 1);
}

TEST(Loesen, RatenMitAllenPruefungenGibtDieBenutzerauswahlZurueck) {
  LoesProgramm p;
  Lade(p.G, kZwei);
  p.G.Elemente[Bedienelement::PrBAllePrCB].Checked = true;
  p.G.Elemente[Bedienelement::MaxAnzLoesEd].Text = "*";
  p.G.Befehl(Bedienelement::LoesungBer);
  std::vector<std::string> erwartet;
  // The cap of 100 is far above the two solutions of this puzzle, so the reference list is
  // complete. Both lists are compared as sets because the two searches may find the solutions in a
  // different order.
  Referenz(kZwei).Zaehle(100, &erwartet);
  const auto gefunden = Loesungen(p.G.Loeswerk);
  EXPECT_EQ(std::set<std::string>(gefunden.begin(), gefunden.end()),
            std::set<std::string>(erwartet.begin(), erwartet.end()));
  for (int nr = 1; nr <= 14; ++nr) EXPECT_EQ(p.G.Elemente[KastenDerPruefung(nr)].Checked, nr <= 3) << nr;
}
