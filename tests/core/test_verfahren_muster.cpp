// The pattern techniques past the fourteen checks (claiming to sashimi fish): on each collection
// every step keeps the solution, the uniqueness tests keep out of puzzles with several solutions,
// claiming finishes what the peer grader solves with the basic techniques, and for each technique a
// board where it is the first to find something, with what it strikes and where it looks.

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fenster/pruefungen.h"
#include "generator/erzeuger.h"
#include "verfahren/muster.h"
#include "verfahren_hilfe.h"

namespace {

// The instrumented build walks only every tenth puzzle of the sets it takes whole otherwise: the
// sanitizers make each step some forty times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kDichte = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::size_t kDichte = 10;
#else
constexpr std::size_t kDichte = 1;
#endif
#else
constexpr std::size_t kDichte = 1;
#endif

std::string Daten(const char* name) {
  return std::string(TESTDATA_DIR) + "/" + name;
}

// What a finding struck, as "r1c2:47 r3c4:5".
std::string Striche(const Fund& f) {
  std::string t;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (f.Gestrichen[z][s] != 0) {
        if (!t.empty()) t += ' ';
        t += "r" + std::to_string(z) + "c" + std::to_string(s) + ":";
        for (int n = 1; n <= 9; ++n)
          if (f.Gestrichen[z][s] & Bit(n)) t += char('0' + n);
      }
  return t;
}

// The cells of a finding in its order, "r1c2 r3c4", and its units, "Z3 S4 Q5".
std::string Zellen(const Fund& f) {
  std::string t;
  for (int i = 0; i < f.AnzZellen; ++i)
    t += (i ? " r" : "r") + std::to_string(f.Zellen[std::size_t(i)].Z) + "c" +
         std::to_string(f.Zellen[std::size_t(i)].S);
  return t;
}
std::string Einheiten(const Fund& f) {
  std::string t;
  for (int i = 0; i < f.AnzEinheiten; ++i) {
    const Einheit e = f.Einheiten[std::size_t(i)];
    t += std::string(i ? " " : "") + "ZSQ"[e.Art - 1] + std::to_string(e.Nr);
  }
  return t;
}

// A board from its cells row by row, "=d" a placed digit, else the candidates ("/" between rows
// is skipped).
Brett AusGitter(const std::string& gitter) {
  Brett b;
  std::stringstream ein(gitter);
  int i = 0;
  for (std::string t; ein >> t;) {
    if (t == "/") continue;
    const int z = i / 9 + 1, s = i % 9 + 1;
    if (t[0] == '=') {
      b.Setzungen[z][s] = t[1] - '0';
    } else {
      for (char c : t) b.Opt[z][s] |= Bit(c - '0');
    }
    ++i;
  }
  EXPECT_EQ(i, 81) << gitter;
  b.ZaehleOptionen();
  return b;
}

// A puzzle taken along the fourteen checks.
Brett Stehend(const std::string& raetsel) {
  Brett b = BrettAusText(raetsel);
  b.ZaehleOptionen();
  BisVierzehnStehen(b);
  return b;
}

// The digits of a board as a puzzle line.
Einzeilig::Ziffern Ziffern(const Brett& b) {
  Einzeilig::Ziffern z{};
  for (int i = 0; i < 81; ++i) z[std::size_t(i)] = uint8_t(b.Setzungen[i / 9 + 1][i % 9 + 1]);
  return z;
}

// Whether no solution of the board's digits has any candidate that f strikes: the soundness of a
// step for a puzzle with several solutions, where there is no one solution to hold it against.
::testing::AssertionResult KeineLoesungVerloren(const Fund& f, const Brett& b) {
  const Einzeilig::Ziffern z = Ziffern(b);
  for (int i = 0; i < 81; ++i)
    for (int n = 1; n <= 9; ++n)
      if (b.Setzungen[i / 9 + 1][i % 9 + 1] == 0 && (f.Gestrichen[i / 9 + 1][i % 9 + 1] & Bit(n))) {
        Einzeilig::Ziffern mit = z;
        mit[std::size_t(i)] = uint8_t(n);
        if (Schnell::Loesungen(mit, 1) != 0)
          return ::testing::AssertionFailure()
                 << "technique " << f.Pruefung << " strikes the " << n << " of row " << i / 9 + 1
                 << ", column " << i % 9 + 1 << ", which a solution has";
      }
  if (f.Ziffer != 0) {
    // A placed digit must be the one every solution has there.
    const std::size_t i = std::size_t((f.Platz.Z - 1) * 9 + f.Platz.S - 1);
    for (int n = 1; n <= 9; ++n) {
      Einzeilig::Ziffern mit = z;
      mit[i] = uint8_t(n);
      if (n != f.Ziffer && Schnell::Loesungen(mit, 1) != 0)
        return ::testing::AssertionFailure()
               << "technique " << f.Pruefung << " places a " << f.Ziffer << " where a solution has a " << n;
    }
  }
  return ::testing::AssertionSuccess();
}

Weiterkontext Kontext(const std::string& raetsel) {
  return {!EinzigeLoesung(raetsel).empty()};
}

// The way of a puzzle as the program walks it: the board knows its start values (the uniqueness
// tests take the digits placed on the way into their rectangles). Each further step is held
// against the solution; the counts per technique, and whether it ends solved.
Wegbilanz Weg(const std::string& raetsel, const Weiterkontext& k) {
  return GeheWeg(raetsel, k, true);
}

}  // namespace

// Every step of every puzzle of the collections keeps the solution, on a board that knows its
// start values and on one that does not (GeheWeg).
TEST(VerfahrenMuster, JederSchrittHaeltDieLoesung) {
  struct Satz {
    const char* Datei;
    std::size_t Schritt;  // every how many-th puzzle
  };
  for (const Satz& s : {Satz{"raetsel.txt", 1}, Satz{"loes_qqwing_expert.txt", 1}, Satz{"loes_schwer.txt", 1},
                        Satz{"peers/hodoku_qq_inter.tsv", 3}, Satz{"peers/hodoku_qq_expert.tsv", 1},
                        Satz{"peers/hodoku_gen600.tsv", 3}, Satz{"peers/hodoku_c17_2000.tsv", 4}}) {
    const std::vector<std::string> alle = Sammlung(Daten(s.Datei));
    ASSERT_FALSE(alle.empty()) << s.Datei;
    for (std::size_t i = 0; i < alle.size(); i += s.Schritt * kDichte) {
      SCOPED_TRACE(alle[i]);
      const Weiterkontext k = Kontext(alle[i]);
      Weg(alle[i], k);
      GeheWeg(alle[i], k);
    }
  }
}

// Puzzles from the generator, of the two top Stufen.
TEST(VerfahrenMuster, ErzeugteRaetsel) {
  Erzeuger erzeuger;
  for (int stufe : {5, kStufeRaten})
    for (uint64_t saat = 1; saat <= 4; ++saat) {
      const ErzeugerErgebnis e = erzeuger.Erzeuge({stufe, saat % 2 == 0, saat});
      ASSERT_TRUE(e.Gefunden);
      const std::string text = Einzeilig::Schreibe(e.Raetsel);
      SCOPED_TRACE(text);
      Weg(text, {true});
    }
}

// The peer's verdicts on two sets: with the patterns alone, a puzzle ends unsolved exactly when the
// peer needs guessing with the standard patterns (116 of qqwing's 300 expert puzzles, 50 of the
// 2,000 with 17 givens).
TEST(VerfahrenMuster, WieDerPeerOhneKetten) {
  struct Satz {
    const char* Datei;
    int Raten;
  };
  for (const Satz& s : {Satz{"peers/hodoku_qq_expert.tsv", 116}, Satz{"peers/hodoku_c17_2000.tsv", 50}}) {
    const std::vector<std::string> alle = Sammlung(Daten(s.Datei));
    const std::vector<std::string> peer = PeerSpalte(Daten(s.Datei), "guess_std_nochains");
    ASSERT_EQ(alle.size(), peer.size());
    int raten = 0;
    for (std::size_t i = 0; i < alle.size(); i += kDichte) {
      const Wegbilanz w = Weg(alle[i], {true, kLetztesMuster});
      raten += !w.Geloest;
      EXPECT_EQ(peer[i], w.Geloest ? "0" : "1") << alle[i];
    }
    if (kDichte == 1) {
      EXPECT_EQ(raten, s.Raten) << s.Datei;
    }
  }
}

// Where the peer needs no guessing with the basic techniques (claiming among them), the fourteen
// and claiming solve the puzzle: no other pattern is ever reached.
TEST(VerfahrenMuster, BasisMitClaimingGenuegt) {
  for (const char* datei : {"peers/hodoku_qq_inter.tsv", "peers/hodoku_qq_expert.tsv",
                            "peers/hodoku_gen600.tsv", "peers/hodoku_c17_2000.tsv"}) {
    const std::vector<std::string> alle = Sammlung(Daten(datei));
    const std::vector<std::string> f14 = PeerSpalte(Daten(datei), "guess_f14");
    ASSERT_EQ(alle.size(), f14.size()) << datei;
    int geprueft = 0, basis = 0;
    for (std::size_t i = 0; i < alle.size(); ++i) {
      if (f14[i] != "0" || basis++ % int(kDichte) != 0) continue;
      ++geprueft;
      const Wegbilanz w = GeheWeg(alle[i], {true});
      EXPECT_TRUE(w.Geloest) << alle[i];
      EXPECT_EQ(w.Weitere, w.Anzahl[15]) << alle[i] << " needs more than claiming";
    }
    EXPECT_GT(geprueft, 0) << datei;
  }
}

// With several solutions no uniqueness test is used, no step strikes a candidate that one of the
// solutions has, and a digit placed is every solution's; without a solution the walk ends all the same.
TEST(VerfahrenMuster, MehrdeutigOhneEindeutigkeit) {
  int mehrdeutig = 0, weitere = 0;
  for (const std::string& r : Sammlung(Daten("loes_mehrdeutig.txt"))) {
    const auto z = Einzeilig::LiesZeile(r);
    ASSERT_TRUE(z);
    const int loesungen = Schnell::Loesungen(*z, 2);
    if (loesungen == 0) {
      // No solution: the walk still ends, each step making progress.
      Weg(r, {false});
      continue;
    }
    if (loesungen != 2) continue;
    ++mehrdeutig;
    SCOPED_TRACE(r);
    Brett b = BrettAusText(r);
    b.ZaehleOptionen();
    for (;;) {
      BisVierzehnStehen(b);
      if (Ausgefuellt(b)) break;
      Weiterfund u;
      for (Technik t : {EindeutigesRechteck, VerstecktesRechteck, BugPlusEins})
        EXPECT_FALSE(t(b, {false}, u));
      const auto f = SucheWeiter(b, {false});
      if (!f) break;
      EXPECT_FALSE(f->Eindeutigkeit);
      EXPECT_TRUE(KeineLoesungVerloren(*f, b));
      ++weitere;
      SchrittAnwenden(b, *f);
    }
  }
  EXPECT_GT(mehrdeutig, 0);
  EXPECT_GT(weitere, 0) << "no pattern was reached on a puzzle with several solutions";
}

// On any board, even one with clashing digits, stray flags in filled cells and candidates at
// random, each technique strikes only candidates that empty cells have, makes progress when it
// reports, and leaves the board as it was. An empty board gives nothing to find.
TEST(VerfahrenMuster, BeliebigeBretter) {
  Brett leer = BrettAusText("");
  leer.ZaehleOptionen();
  EXPECT_FALSE(SucheWeiter(leer, {true}));
  uint64_t zufall = 12345;
  auto naechste = [&zufall](unsigned grenze) {
    zufall = zufall * 6364136223846793005u + 1442695040888963407u;
    return unsigned(zufall >> 33) % grenze;
  };
  int funde = 0;
  for (int runde = 0; runde < 300; ++runde) {
    Brett b;
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        if (naechste(4) == 0) b.Setzungen[z][s] = int(naechste(10));
        b.Opt[z][s] = Maske(naechste(1024));
        if (naechste(2) == 0) b.Opt[z][s] &= Maske(naechste(1024));
      }
    if (runde % 2 == 0) b.SetzungenStart = b.Setzungen;
    b.ZaehleOptionen();
    for (const Verfahrensangabe& v : Verfahrenstabelle()) {
      for (bool eindeutig : {false, true}) {
        const Brett vorher = b;
        Weiterfund f;
        f.Verfahren = f.Pruefung = v.Nr;
        if (!v.Suche(b, {eindeutig}, f)) continue;
        ++funde;
        EXPECT_TRUE(eindeutig || !v.BrauchtEindeutigkeit) << v.Name;
        EXPECT_TRUE(f.Fortschritt(b)) << v.Name;
        EXPECT_EQ(b.Opt, vorher.Opt);
        for (int z = 1; z <= 9; ++z)
          for (int s = 1; s <= 9; ++s)
            if (f.Gestrichen[z][s] != 0) {
              EXPECT_EQ(b.Setzungen[z][s], 0) << v.Name << " strikes in a filled cell";
              EXPECT_EQ(f.Gestrichen[z][s] & ~b.Opt[z][s], 0)
                  << v.Name << " strikes a candidate that is not there";
            }
        EXPECT_LE(f.AnzZellen, 16);
        EXPECT_LE(f.AnzEinheiten, 4);
      }
    }
  }
  EXPECT_GT(funde, 0);
}

// Avoidable rectangles: three corners of a rectangle over two boxes hold, placed on the way, the
// digits x, y, y of the solution and the fourth is empty. Were it x, the four could swap. Taken from
// the solutions of qqwing's expert puzzles, on a board with only the eliminations of the placed
// digits: the fourth cell loses x, while nothing is struck when the same digits are start values.
TEST(VerfahrenMuster, VermeidbaresRechteck) {
  int geprueft = 0;
  for (const std::string& r : Sammlung(Daten("peers/hodoku_qq_expert.tsv"))) {
    const std::string l = EinzigeLoesung(r);
    ASSERT_FALSE(l.empty());
    auto wert = [&l](int i) { return l[std::size_t(i)] - '0'; };
    for (int z1 = 0; z1 < 9 && geprueft < 40; ++z1)
      for (int z2 = z1 + 1; z2 < 9; ++z2)
        for (int s1 = 0; s1 < 9; ++s1)
          for (int s2 = s1 + 1; s2 < 9; ++s2) {
            if ((z1 / 3 == z2 / 3) == (s1 / 3 == s2 / 3)) continue;
            const int a = z1 * 9 + s1, bz = z1 * 9 + s2, c = z2 * 9 + s1, d = z2 * 9 + s2;
            if (r[std::size_t(a)] != '0' || r[std::size_t(bz)] != '0' || r[std::size_t(c)] != '0' ||
                r[std::size_t(d)] != '0')
              continue;
            const int x = wert(a), y = wert(bz);
            if (wert(c) != y) continue;
            Brett b = BrettAusText(r);
            b.SetzungenStart = b.Setzungen;
            for (int i : {a, bz, c}) b.Setzungen[i / 9 + 1][i % 9 + 1] = wert(i);
            Grundpruefungen::Eliminationen(b);
            b.ZaehleOptionen();
            if (!(b.Opt[z2 + 1][s2 + 1] & Bit(x))) continue;
            Weiterfund f;
            f.Verfahren = f.Pruefung = 26;
            ASSERT_TRUE(EindeutigesRechteck(b, {true}, f)) << r;
            EXPECT_TRUE(HaeltLoesung(f, b, l)) << r;
            EXPECT_TRUE(f.Eindeutigkeit);
            const std::string erwartet =
                "r" + std::to_string(z2 + 1) + "c" + std::to_string(s2 + 1) + ":" + char('0' + x);
            if (Striche(f) != erwartet) continue;  // another rectangle came first
            ++geprueft;
            // The same digits as start values: no swap is possible, nothing to strike there.
            Brett alle = b;
            alle.SetzungenStart = alle.Setzungen;
            Weiterfund g;
            if (EindeutigesRechteck(alle, {true}, g)) {
              EXPECT_EQ(g.Gestrichen[z2 + 1][s2 + 1] & Bit(x), 0) << r;
            }
            // Nor when the board does not know its start values.
            Brett ohne = b;
            ohne.SetzungenStart = {};
            Weiterfund h;
            if (EindeutigesRechteck(ohne, {true}, h)) {
              EXPECT_EQ(h.Gestrichen[z2 + 1][s2 + 1] & Bit(x), 0) << r;
            }
          }
  }
  EXPECT_GE(geprueft, 10);
}

// Type 5, which no walk of the collections reaches first: boards with only the rectangle's cells
// and one more holding candidates (all others empty without any), so that nothing else is there to
// find. Two diagonal cells {1,2}, the other two (or three) {1,2,3}: one of those holds 3.
struct Spaerlich {
  std::vector<std::pair<const char*, const char*>> Zellen;  // "r1c1", its candidates
  const char* Striche;
};
class Rechteck5 : public testing::TestWithParam<Spaerlich> {};
TEST_P(Rechteck5, DieDreiGehtAusDerSicht) {
  Brett b;
  for (const auto& [ort, kand] : GetParam().Zellen)
    for (const char* c = kand; *c; ++c) b.Opt[ort[1] - '0'][ort[3] - '0'] |= Bit(*c - '0');
  b.ZaehleOptionen();
  Weiterfund f;
  f.Verfahren = f.Pruefung = 26;
  ASSERT_TRUE(EindeutigesRechteck(b, {true}, f));
  EXPECT_EQ(Striche(f), GetParam().Striche);
  EXPECT_EQ(Zellen(f), "r1c1 r1c4 r2c1 r2c4");
  EXPECT_TRUE(f.Eindeutigkeit);
  Weiterfund g;
  EXPECT_FALSE(EindeutigesRechteck(b, {false}, g));
}
INSTANTIATE_TEST_SUITE_P(
    Typ5, Rechteck5,
    testing::Values(
        // r1c4, r2c1 with the 3: r1c2 sees both (row 1, box 1), r3c4 only r1c4
        Spaerlich{{{"r1c1", "12"},
                   {"r2c4", "12"},
                   {"r1c4", "123"},
                   {"r2c1", "123"},
                   {"r1c2", "34"},
                   {"r3c4", "34"}},
                  "r1c2:3"},
        // three cells with the 3: r2c5 sees r2c1, r2c4 (row 2) and r1c4 (box 2); r1c2 misses r2c4
        Spaerlich{{{"r1c1", "12"},
                   {"r2c4", "123"},
                   {"r1c4", "123"},
                   {"r2c1", "123"},
                   {"r1c2", "34"},
                   {"r2c5", "35"}},
                  "r2c5:3"}));

// For each technique a board where it is the first to find something: what it strikes, its cells
// and its units. The boards are puzzles of the collections taken along the fourteen (for the
// uniqueness types, the digits of a later position of a walk, or its candidates written out).
struct Musterfall {
  int Nr;
  const char* Raetsel;
  const char* Striche;
  const char* Zellen;
  const char* Einheiten;
  int Ziffer = 0;
  // A later position of the walk of the puzzle, its candidates written out (see AusGitter).
  const char* Gitter = nullptr;
};

class MusterErstfund : public testing::TestWithParam<Musterfall> {};

TEST_P(MusterErstfund, StreichtGenauDas) {
  const Musterfall& c = GetParam();
  const Brett b = c.Gitter ? AusGitter(c.Gitter) : Stehend(c.Raetsel);
  const auto f = SucheWeiter(b, {true});
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Verfahren, c.Nr);
  EXPECT_EQ(Striche(*f), c.Striche);
  EXPECT_EQ(Zellen(*f), c.Zellen);
  EXPECT_EQ(Einheiten(*f), c.Einheiten);
  EXPECT_EQ(f->Ziffer, c.Ziffer);
  EXPECT_EQ(f->Eindeutigkeit, Verfahren(c.Nr)->BrauchtEindeutigkeit);
  EXPECT_TRUE(HaeltLoesung(*f, b, EinzigeLoesung(c.Raetsel)));
  // The same from the technique alone, and the board left as it was.
  const Brett vorher = b;
  Weiterfund g;
  g.Verfahren = g.Pruefung = c.Nr;
  ASSERT_TRUE(Verfahren(c.Nr)->Suche(b, {true}, g));
  EXPECT_EQ(Striche(g), c.Striche);
  EXPECT_EQ(b.Opt, vorher.Opt);
  // Stale flags of filled cells change nothing.
  Brett schmutzig = b;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (schmutzig.Setzungen[z][s] != 0) schmutzig.Opt[z][s] = kAlleOptionen;
  const auto h = SucheWeiter(schmutzig, {true});
  ASSERT_TRUE(h);
  EXPECT_EQ(Striche(*h), c.Striche);
  // Without uniqueness, a uniqueness test finds nothing and the search goes on past it.
  if (Verfahren(c.Nr)->BrauchtEindeutigkeit) {
    Weiterfund u;
    EXPECT_FALSE(Verfahren(c.Nr)->Suche(b, {false}, u));
    const auto o = SucheWeiter(b, {false});
    if (o) {
      EXPECT_FALSE(o->Eindeutigkeit);
      EXPECT_GT(o->Verfahren, c.Nr);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, MusterErstfund,
    testing::Values(
        // claiming: the 2 of row 7 lies in box 7
        Musterfall{15, "5.9.......3....7..4....3.....7...65.61..7...3......2.88..3...1.36.74..9..9.5.8.6.",
                   "r8c3:2 r9c3:2", "r7c2 r7c3", "Z7 Q7"},
        // XY-wing: pivot r1c1 {6,8}, pincers {4,8} and {4,6}
        Musterfall{16, "...2....71....9.3.2...38.95.1.......527491...9...5....3..5.27....8.........78..5.",
                   "r9c2:4", "r1c1 r2c2 r9c1", ""},
        // XYZ-wing: pivot r6c8 {1,6,7}
        Musterfall{17, "......342.9...........2...1.6.4.9.....5...48.2..3..5.9..3.96..8.5........18..4.3.",
                   "r4c8:7", "r6c8 r5c9 r7c8", ""},
        // W-wing: r1c5 and r6c4 {6,7}, the 7 of box 8 links them
        Musterfall{18, "..9....5...........3..4.82.......23..824.3.....5.8..1.5..2..39..9..18.4...4.3...7",
                   "r3c4:6", "r1c5 r7c5 r8c4 r6c4", "Q8"},
        // remote pairs {1,4}
        Musterfall{19, "003070005007600290690050000100708000005300800000000000800000500000003029060002008",
                   "r6c7:14 r9c7:14", "r1c7 r2c6 r2c9 r3c3 r3c6 r6c4 r8c3 r8c4 r9c5", ""},
        // skyscraper on 1: columns 3 and 4, base in row 6
        Musterfall{20, "2.4...9.......4.3.58..........3...95..9.5..81....7.2...7.8....3......1..12.....78",
                   "r1c2:1 r2c5:1", "r2c3 r6c3 r6c4 r1c4", "S3 S4"},
        // 2-string kite on 3: row 6 and column 6, r6c4 and r5c6 in box 5
        Musterfall{21, ".1...........2...9....18....3.....2.52..7..9897..8.4.5.....4...29..5...3..49....2",
                   "r2c8:3", "r6c8 r6c4 r5c6 r2c6", "Z6 S6"},
        // turbot fish on 1: column 5 and box 6
        Musterfall{22, ".4..7.3...2...9...7395.4..227....9.6965...24..1......5..........9.3..4.7.....7..9",
                   "r3c8:1", "r3c5 r5c5 r5c9 r4c8", "S5 Q6"},
        // empty rectangle on 3 in box 6, strong link in row 9
        Musterfall{23, "49.5....7.7.6.8.1........5......1.2..89......7.......82..1...7.5.42....6....4....",
                   "r5c4:3", "r5c7 r5c8 r5c9 r6c8 r9c8 r9c4", "Q6 Z9"},
        // simple colours on 6: one colour twice in column 6 (wrap)
        Musterfall{24, "..4..........8.1.2.....7......1..7..6.5....4..98..2..6.598.1.6.1..........72.45..",
                   "r2c6:6 r3c2:6 r4c6:6 r8c3:6 r9c5:6", "r2c3 r2c6 r3c2 r4c5 r4c6 r8c3 r9c2 r9c5", ""},
        // simple colours on 4: r8c9 sees both colours (trap)
        Musterfall{
            24, "002806100000150067000290000203000000000309008000010070090070600000000080801020090", "r8c9:4",
            "r3c8 r3c9 r4c6 r4c8 r5c7 r6c4 r7c3 r7c4 r8c3", "", 0,
            "457 3457 =2 =8 34 =6 =1 35 =9 / 49 348 89 =1 =5 34 =2 =6 =7 / 156 135 56 =2 =9 =7 =8 345 45 / "
            "=2 =6 =3 =7 =8 45 =9 45 =1 / 145 14 =7 =3 =6 =9 45 =2 =8 / 459 458 89 45 =1 =2 =3 =7 =6 / "
            "=3 =9 45 45 =7 =8 =6 =1 =2 / 567 =2 456 =9 34 =1 457 =8 345 / =8 57 =1 =6 =2 345 47 =9 345"},
        // multi colours on 4
        Musterfall{25, ".3.4.8........2...764.1.2........62...1....53..234..8..5............1..68....6.3.",
                   "r2c9:4 r8c8:4", "r2c8 r2c9 r8c8 r4c2 r4c9 r5c1 r5c7 r8c1", ""},
        // unique rectangle type 1 {4,7}
        Musterfall{26, "..21..8.6.9....5....5.6.7....9.2.....1.3.........8....5.....2...8.2...37..6...19.",
                   "r9c5:47", "r2c4 r2c5 r9c4 r9c5", ""},
        // type 2 {5,8}: the 7 of r4c4 or r5c4
        Musterfall{26, ".1..652.99584..763..293.5.1.....61..1...9.43....1.36.283.25491....6..324...3..85.",
                   "r1c4:7 r4c5:7 r5c6:7 r6c5:7", "r4c4 r4c9 r5c4 r5c9", ""},
        // type 4 {5,6}: the 6 of column 1 only in the roof
        Musterfall{26, "..28.61.9...15.267...2978.4263785941..7369528...412376394578612.2.9.1.8.8.162..9.",
                   "r3c1:5 r8c1:5", "r3c1 r3c3 r8c1 r8c3", "S1"},
        // type 3 {5,8}: the roof's 4, 6 with r7c1-r7c3 of box 7
        Musterfall{26, "..9617234.4398257....4358.9...2437.52.4.78693....964.....8593.7...7641....73219..",
                   "r8c3:2", "r1c1 r1c2 r9c1 r9c2 r7c1 r7c2 r7c3", "Q7"},
        // type 6 {5,6}: r4c8 and r6c5 {5,6}, the 6 of rows 4, 6 and columns 5, 8 only in the rectangle
        Musterfall{26, "750080040000602507000700681800009700160000008000800102010006900000000005200074000",
                   "r4c5:6 r6c8:6", "r4c5 r4c8 r6c5 r6c8", "Z4 Z6 S5 S8", 0,
                   "=7 =5 =6 =3 =8 =1 =2 =4 =9 / 49 =8 =1 =6 49 =2 =5 =3 =7 / =3 249 249 =7 49 =5 =6 =8 =1 / "
                   "=8 23 235 1245 1256 =9 =7 56 34 / =1 =6 23579 245 25 37 34 59 =8 / "
                   "459 3479 34579 =8 56 37 =1 569 =2 / 45 =1 =8 25 235 =6 =9 =7 34 / =6 479 479 19 13 =8 34 "
                   "=2 =5 / "
                   "=2 39 359 59 =7 =4 =8 =1 =6"},
        // hidden rectangle {2,8}: no 2 left in row 8 or column 1 outside it
        Musterfall{27, ".5..8..3...237...1..8.26..55..2.........59.1..23.....89...13.........6...67......",
                   "r8c1:8", "r8c1 r8c6 r9c1 r9c6", "Z8 S1"},
        // BUG+1: the 6 of r3c6
        Musterfall{28, ".68.....74...9....7......2..8.....91...1..78.......6.22.4.7.1....124...6..98....3",
                   "r3c6:48", "r3c6", "", 6},
        // finned swordfish on 8, fins r7c5 r7c6
        Musterfall{29, ".96.37......1...2.31.4...............4.....89.39.6.17..6.....93.........178...2.4",
                   "r8c4:8", "r1c1 r1c4 r1c7 r6c1 r6c4 r7c4 r7c7", "Z1 Z6 Z7"},
        // sashimi swordfish on 3, fin r7c2
        Musterfall{30, "5..29......8.74..1.1..6.....7....92...9...58...4...........5.4.......2.8.8.92.76.",
                   "r8c1:3", "r2c1 r2c4 r2c7 r3c1 r3c4 r7c7", "Z2 Z3 Z7"}),
    [](const testing::TestParamInfo<Musterfall>& i) {
      return "Nr" + std::to_string(i.param.Nr) + "_" + std::to_string(i.index);
    });
