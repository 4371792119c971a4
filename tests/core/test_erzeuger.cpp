// The generator: its random grid, its grading against "Lösen", and the puzzles it
// makes: reproducible from the seed, one solution, minimal, of the Stufe asked for, symmetric
// when asked.

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "generator/erzeuger.h"
#include "generator/zaehler.h"
#include "test_loeshilfe.h"

namespace {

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
    EXPECT_EQ(erzeuger.Stufe(ZiffernVon(p)), LoeseBisZwei(p).Stufe);
  }
}

TEST(Einstufen, LaesstDieKaestenDesBenutzersStehen) {
  LoesProgramm p;
  Lade(p.G, Rohtext(LiesRaetsel("raetsel.txt").back()));
  p.G.Elemente[Bedienelement::SiTMZ].Checked = true;
  p.G.Elemente[Bedienelement::ZeilenAnzPr].Checked = false;
  p.G.Loeswerk.Einstufen(1, 5);
  EXPECT_TRUE(p.G.Elemente[Bedienelement::SiTMZ].Checked);
  EXPECT_FALSE(p.G.Elemente[Bedienelement::ZeilenAnzPr].Checked);
  EXPECT_TRUE(p.G.Merker.KeinOptLauf);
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
    const BisZwei l = LoeseBisZwei(text);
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

// The same seeds give the same puzzles as the file records, from every Stufe, with and without
// symmetry: faster counting and grading must not change what a seed stands for.
TEST(Erzeuger, SaatenGebenDieAufgezeichnetenRaetsel) {
  std::ifstream f(std::string(TESTDATA_DIR) + "/erzeugt_saat1bis5.tsv");
  Erzeuger erzeuger;
  std::map<std::pair<int, bool>, uint64_t> naechste;
  int zeilen = 0;
  for (std::string z; std::getline(f, z);) {
    if (z.empty() || z[0] == '#') continue;
    const int stufe = z[0] - '0';
    const bool symmetrisch = z[2] == '1';
    const uint64_t saat = ++naechste[{stufe, symmetrisch}];
    EXPECT_EQ(Einzeilig::Schreibe(erzeuger.Erzeuge({stufe, symmetrisch, saat}).Raetsel), z.substr(4))
        << "Stufe " << stufe << (symmetrisch ? " symmetrisch" : "") << " Saat " << saat;
    ++zeilen;
  }
  EXPECT_EQ(zeilen, 60);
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
