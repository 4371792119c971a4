// Soundness on real puzzles: no set of checks that includes the three eliminations, run to its
// fixed point with the digits it determines placed in between, ever strikes the solution's digit
// from its cell or reports a contradiction.

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <string>
#include <vector>

#include "test_pruef_hilfen.h"

namespace {
std::vector<std::string> LeseRaetsel() {
  std::ifstream ein(TESTDATA_DIR "/raetsel.txt");
  std::vector<std::string> raetsel;
  for (std::string zeile; std::getline(ein, zeile);)
    if (!zeile.empty() && zeile[0] != '#') raetsel.push_back(zeile.substr(0, 81));
  return raetsel;
}

// A plain depth-first solver on its own masks, independent of the checks: counts solutions up
// to two and keeps the first.
class Referenz {
 public:
  explicit Referenz(const std::string& text) {
    for (int i = 0; i < 81; ++i)
      feld_[i] = text[std::size_t(i)] >= '1' && text[std::size_t(i)] <= '9' ? text[std::size_t(i)] - '0' : 0;
  }
  int Loese() {
    Suche();
    return anzahl_;
  }
  const std::string& Loesung() const { return loesung_; }

 private:
  unsigned Frei(int i) const {
    const int z = i / 9, s = i % 9, z0 = z / 3 * 3, s0 = s / 3 * 3;
    unsigned belegt = 0;
    for (int k = 0; k < 9; ++k) {
      belegt |= 1u << feld_[z * 9 + k];
      belegt |= 1u << feld_[k * 9 + s];
      belegt |= 1u << feld_[(z0 + k / 3) * 9 + s0 + k % 3];
    }
    return 0x3FEu & ~belegt;
  }
  void Suche() {
    int beste = -1, wenigste = 10;
    unsigned besteFrei = 0;
    for (int i = 0; i < 81; ++i) {
      if (feld_[i] != 0) continue;
      const unsigned frei = Frei(i);
      const int n = std::popcount(frei);
      if (n < wenigste) {
        beste = i;
        wenigste = n;
        besteFrei = frei;
      }
    }
    if (beste < 0) {
      if (++anzahl_ == 1)
        for (int i = 0; i < 81; ++i) loesung_ += char('0' + feld_[i]);
      return;
    }
    for (unsigned rest = besteFrei; rest != 0 && anzahl_ < 2; rest &= rest - 1) {
      feld_[beste] = std::countr_zero(rest);
      Suche();
    }
    feld_[beste] = 0;
  }
  int feld_[81];
  int anzahl_ = 0;
  std::string loesung_;
};

struct Ergebnis {
  bool geloest = false;
  std::string fehler;  // empty: sound
};

// Passes until no flag changes, then places every single candidate, and again, checking the
// solution's digits after every fixed point.
Ergebnis BisZumFixpunkt(Programm& p, const std::string& raetsel, const std::string& loesung) {
  Brett& b = p.G.Spielbrett;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const char c = raetsel[std::size_t((z - 1) * 9 + s - 1)];
      b.Setzungen[z][s] = c >= '1' && c <= '9' ? c - '0' : 0;
      b.Opt[z][s] = kAlleOptionen;
    }
  for (;;) {
    for (int runde = 0; runde < 200; ++runde) {
      const auto vorher = b.Opt;
      p.G.Pruefer.Pruefdurchlauf();
      if (b.Opt == vorher) break;
    }
    bool gesetzt = false, voll = true;
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        if (b.Setzungen[z][s] != 0) continue;
        voll = false;
        const int d = loesung[std::size_t((z - 1) * 9 + s - 1)] - '0';
        if (!b.Optionen(z, s, d))
          return {false, "cell " + std::to_string(z) + "," + std::to_string(s) + " lost " +
                             std::to_string(d) + ", left " + Opt(b, z, s)};
        if (std::popcount(unsigned(b.Opt[z][s])) == 1) {
          b.Setzungen[z][s] = d;
          b.Opt[z][s] = 0;
          gesetzt = true;
        }
      }
    if (voll) return {true, ""};
    if (!gesetzt) return {false, ""};
  }
}
}  // namespace

TEST(Korrektheit, KeinePruefungStreichtJemalsDieLoesung) {
  const std::vector<std::string> raetsel = LeseRaetsel();
  ASSERT_GE(raetsel.size(), 280u);
  std::vector<std::string> loesungen;
  for (const std::string& r : raetsel) {
    ASSERT_EQ(r.size(), 81u) << r;
    Referenz ref(r);
    ASSERT_EQ(ref.Loese(), 1) << "not a puzzle with one solution: " << r;
    loesungen.push_back(ref.Loesung());
  }

  struct Satz {
    std::initializer_list<int> nummern;
    int geloestMindestens;  // a lower bound, so that an idle set cannot pass
  };
  const Satz saetze[] = {
      {{1, 2, 3}, 60},
      {{1, 2, 3, 4, 5, 6, 7}, 120},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 160},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 190},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 200},
      {{1, 2, 3, 7, 8, 9}, 70},
      {{1, 2, 3, 10, 11, 12}, 170},
      {{1, 2, 3, 13, 14}, 65},
      {{1, 2, 3, 6, 11, 14}, 150},
  };
  for (const Satz& satz : saetze) {
    Programm p;
    Kaesten(p.G, satz.nummern);
    std::string name;
    for (int nr : satz.nummern) name += std::to_string(nr) + " ";
    int geloest = 0;
    for (std::size_t i = 0; i < raetsel.size(); ++i) {
      p.G.Merker.MeldungNeu = true;
      const Ergebnis e = BisZumFixpunkt(p, raetsel[i], loesungen[i]);
      ASSERT_EQ(e.fehler, "") << "checks " << name << "on " << raetsel[i];
      geloest += e.geloest;
    }
    EXPECT_TRUE(p.O.Hinweise.empty()) << "checks " << name << ": " << p.O.Hinweise[0];
    EXPECT_GE(geloest, satz.geloestMindestens) << "checks " << name;
  }
}
