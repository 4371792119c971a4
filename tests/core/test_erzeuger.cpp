// The generator: its counter against the solver, its grading against "Lösen", and the puzzles it
// makes: reproducible from the seed, one solution, minimal, of the Stufe asked for, symmetric
// when asked.

#include <gtest/gtest.h>

#include <map>

#include "generator/erzeuger.h"
#include "generator/zaehler.h"
#include "test_loeshilfe.h"

namespace {

Einzeilig::Ziffern Zellen(const std::string& text81) {
  return *Einzeilig::LiesZeile(text81);
}

// "Lösen" with two solutions wanted: the count it reaches and the Stufe it finds.
struct LoesErgebnis {
  long AnzLoes;
  int Stufe;
};
LoesErgebnis Loese(const std::string& text81) {
  LoesProgramm p;
  Lade(p.G, Rohtext(text81));
  Loesauftrag a;
  a.Grenze = 2;
  Loesbeobachter still;
  const Loesergebnis r = p.G.L.Loese(a, still);
  return {r.AnzLoes, r.Stufe};
}

// Puzzles with one, several and no solution: the corpus files, each unique puzzle also with three
// givens taken away, and givens that repeat a digit.
std::vector<std::string> Mischkorpus() {
  std::vector<std::string> alle = LiesRaetsel("loes_mehrdeutig.txt");
  const std::vector<std::string> eindeutig = LiesRaetsel("raetsel.txt");
  for (std::size_t i = 0; i < eindeutig.size(); i += 7) {
    alle.push_back(eindeutig[i]);
    std::string weniger = eindeutig[i];
    int weg = 0;
    for (std::size_t k = i % 11; k < 81 && weg < 3; k += 13)
      if (weniger[k] != '.' && weniger[k] != '0') weniger[k] = '.', ++weg;
    alle.push_back(weniger);
  }
  alle.push_back("11" + std::string(79, '.'));
  alle.push_back("1" + std::string(8, '.') + "1" + std::string(71, '.'));
  return alle;
}

// The count, and how it reached a single solution: by filling in cells with one candidate it is
// what Stufe 1 completes, with the only places in units as well what Stufe 2 completes, and a
// puzzle where it had to try candidates is beyond Stufe 1.
TEST(Zaehler, ZaehltBisZweiWieDerLoeserUndDieReferenz) {
  std::map<Zaehler::Einzelne, int> arten;
  for (const std::string& p : Mischkorpus()) {
    SCOPED_TRACE(p);
    Zaehler::Einzelne wie{};
    const int n = Zaehler::Loesungen(Zellen(p), 2, nullptr, &wie);
    const LoesErgebnis loes = Loese(p);
    EXPECT_EQ(n, loes.AnzLoes);
    EXPECT_EQ(n, Referenz(p).Zaehle(2));
    ++arten[wie];
    switch (wie) {
      case Zaehler::Einzelne::Felder:
        EXPECT_EQ(loes.Stufe, 1);
        break;
      case Zaehler::Einzelne::MitEinheiten:
        EXPECT_EQ(loes.Stufe, 2);
        break;
      case Zaehler::Einzelne::Nein:
        if (n == 1) {
          EXPECT_GE(loes.Stufe, 2);
        }
        break;
    }
  }
  // The corpus holds puzzles of each kind.
  EXPECT_EQ(arten.size(), 3u);
}

// Which fill-in completes a puzzle: the only places count in every kind of unit, boxes as well.
TEST(Zaehler, EinzelneJeArtDerEinheit) {
  const struct {
    const char* raetsel;
    Zaehler::Einzelne wie;
  } faelle[] = {
      {"..6.4.......8.5....9...2.1...........1....954..9.....8.7.5.1.92..5.8..6..82.6...1",
       Zaehler::Einzelne::Felder},
      // Rows and columns alone leave it open; the only places in boxes complete it.
      {"..1..4..6..927..1.6...9..578........7.....9...2..5.8.......8....4...2...162.4....",
       Zaehler::Einzelne::MitEinheiten},
      {"........7.3...5.6.7...1...8..58.....4....6..98.739.1......73..5.......1....5..3.6",
       Zaehler::Einzelne::Nein},
  };
  for (const auto& f : faelle) {
    Zaehler::Einzelne wie{};
    EXPECT_EQ(Zaehler::Loesungen(Zellen(f.raetsel), 2, nullptr, &wie), 1) << f.raetsel;
    EXPECT_EQ(wie, f.wie) << f.raetsel;
  }
}

TEST(Zaehler, ZaehltNieUeberDieGrenzeUndFindetAlleBisDahin) {
  // Two givens leave a great many solutions; each limit is reached exactly.
  const Einzeilig::Ziffern fast_leer = Zellen("12" + std::string(79, '.'));
  for (const int grenze : {1, 2, 5, 40}) EXPECT_EQ(Zaehler::Loesungen(fast_leer, grenze), grenze);
  // Three givens less than a unique puzzle: all its solutions, as the reference finds them.
  const std::string p = LiesRaetsel("loes_mehrdeutig.txt").front();
  EXPECT_EQ(Zaehler::Loesungen(Zellen(p), 1000), Referenz(p).Zaehle(1000));
}

TEST(Zaehler, ZufallsGitterIstGueltigUndFolgtDerSaat) {
  Zufall a(7), b(7), c(8);
  const Einzeilig::Ziffern ga = Zaehler::ZufallsGitter(a);
  EXPECT_TRUE(GueltigeLoesung(Einzeilig::Schreibe(ga), std::string(81, '.')));
  EXPECT_EQ(ga, Zaehler::ZufallsGitter(b));
  EXPECT_NE(ga, Zaehler::ZufallsGitter(c));
  // The next draws of the same source give another grid.
  EXPECT_NE(ga, Zaehler::ZufallsGitter(a));
}

TEST(Einstufen, GibtDieStufeVonLoesenAufDemKorpus) {
  Erzeuger erzeuger;
  for (const std::string& p : LiesRaetsel("raetsel.txt")) {
    SCOPED_TRACE(p);
    EXPECT_EQ(erzeuger.Stufe(Zellen(p)), Loese(p).Stufe);
  }
}

TEST(Einstufen, LaesstDieKaestenDesBenutzersStehen) {
  LoesProgramm p;
  Lade(p.G, Rohtext(LiesRaetsel("raetsel.txt").back()));
  p.G.E[Bedienelement::SiTMZ].Checked = true;
  p.G.E[Bedienelement::ZeilenAnzPr].Checked = false;
  p.G.L.Einstufen(1, 5);
  EXPECT_TRUE(p.G.E[Bedienelement::SiTMZ].Checked);
  EXPECT_FALSE(p.G.E[Bedienelement::ZeilenAnzPr].Checked);
  EXPECT_TRUE(p.G.F.KeinOptLauf);
}

// Whether any group of givens could still go: the puzzle keeps one solution without it and its
// Stufe stays within the one asked for.
bool Entfernbar(Erzeuger& erzeuger, const Einzeilig::Ziffern& raetsel, int stufe, bool symmetrisch) {
  for (const LoeschGruppe& g : LoeschGruppen(symmetrisch)) {
    if (raetsel[g.Zellen[0]] == 0) continue;
    Einzeilig::Ziffern weniger = raetsel;
    for (uint8_t k = 0; k < g.Anzahl; ++k) weniger[g.Zellen[k]] = 0;
    if (Referenz(Einzeilig::Schreibe(weniger)).Zaehle(2) == 1 && erzeuger.Stufe(weniger) <= stufe)
      return true;
  }
  return false;
}

bool Symmetrisch(const Einzeilig::Ziffern& r) {
  for (int z = 0; z < 9; ++z)
    for (int s = 0; s < 9; ++s) {
      const bool v = r[std::size_t(z * 9 + s)] != 0;
      if (v != (r[std::size_t((8 - z) * 9 + s)] != 0) || v != (r[std::size_t(z * 9 + 8 - s)] != 0))
        return false;
    }
  return true;
}

struct Fall {
  int Stufe;
  bool Symmetrisch;
};

class Erzeugt : public testing::TestWithParam<Fall> {};

TEST_P(Erzeugt, EineLoesungMinimalUndVonDerStufe) {
  Erzeuger erzeuger;
  for (uint64_t saat = 1; saat <= 3; ++saat) {
    const ErzeugerAuftrag auftrag{GetParam().Stufe, GetParam().Symmetrisch, saat};
    const ErzeugerErgebnis e = erzeuger.Erzeuge(auftrag);
    ASSERT_TRUE(e.Gefunden);
    const std::string text = Einzeilig::Schreibe(e.Raetsel);
    SCOPED_TRACE(text);
    EXPECT_EQ(Referenz(text).Zaehle(2), 1);
    const LoesErgebnis l = Loese(text);
    EXPECT_EQ(l.AnzLoes, 1);
    EXPECT_EQ(l.Stufe, auftrag.Stufe);
    EXPECT_FALSE(Entfernbar(erzeuger, e.Raetsel, auftrag.Stufe, auftrag.Symmetrisch));
    if (auftrag.Symmetrisch) {
      EXPECT_TRUE(Symmetrisch(e.Raetsel));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stufen, Erzeugt,
                         testing::Values(Fall{1, false}, Fall{2, false}, Fall{3, true}, Fall{4, false},
                                         Fall{4, true}, Fall{5, false}, Fall{kStufeRaten, false},
                                         Fall{kStufeRaten, true}),
                         [](const testing::TestParamInfo<Fall>& i) {
                           return "Stufe" + std::to_string(i.param.Stufe) +
                                  (i.param.Symmetrisch ? "Sym" : "");
                         });

TEST(Erzeuger, DieSaatBestimmtDasRaetsel) {
  Erzeuger a, b;
  const ErzeugerAuftrag auftrag{3, false, 42};
  const ErzeugerErgebnis e = a.Erzeuge(auftrag);
  EXPECT_EQ(e.Raetsel, b.Erzeuge(auftrag).Raetsel);
  EXPECT_EQ(e.Raetsel, a.Erzeuge(auftrag).Raetsel);
  EXPECT_NE(e.Raetsel, a.Erzeuge({3, false, 43}).Raetsel);
  EXPECT_NE(e.Raetsel, a.Erzeuge({3, true, 42}).Raetsel);
  // A puzzle named by its seed in a comment line must come out the same with every build and
  // library; this one pins the draws and the order of removal.
  EXPECT_EQ(Einzeilig::Schreibe(a.Erzeuge({2, false, 1}).Raetsel),
            "...8..3....7.254....49....81..5.....42.1....66......5......8.......3...48.9...1..");
}

TEST(Erzeuger, HaeltAnWennGefragtUndNachDerGrenze) {
  Erzeuger erzeuger;
  int gefragt = 0;
  const ErzeugerErgebnis halt = erzeuger.Erzeuge({4, false, 5}, [&] { return ++gefragt < 10; });
  EXPECT_TRUE(halt.Abgebrochen);
  EXPECT_FALSE(halt.Gefunden);
  EXPECT_EQ(gefragt, 10);
  // Most grids end below Stufe 5; with one grid allowed, some of these seeds find none.
  int ohne = 0;
  for (uint64_t saat = 1; saat <= 10; ++saat) {
    ErzeugerAuftrag auftrag{5, false, saat};
    auftrag.MaxGitter = 1;
    const ErzeugerErgebnis e = erzeuger.Erzeuge(auftrag);
    EXPECT_EQ(e.Gitter, 1);
    EXPECT_FALSE(e.Abgebrochen);
    ohne += !e.Gefunden;
  }
  EXPECT_GT(ohne, 0);
}

}  // namespace
