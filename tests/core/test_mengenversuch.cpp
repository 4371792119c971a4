// The conventional attempt on cell sets (nobody listens) against the same attempt on the candidate
// masks (a listener that hears no check, so every check runs as without one): on the puzzles of the
// collections, on boards part-way through a solve and on boards made contradictory, with each
// Stufe's checks and some other selections, from candidates the user left.

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "board/pruefliste.h"
#include "checks/pruefverfahren.h"
#include "solver/loeser.h"
#include "test_loeshilfe.h"

namespace {

class Taub : public Fundweg {
 public:
  bool Hoert(int) const override { return false; }
  void Gefunden(const Fundangaben&) override {}
};

struct Aufbau {
  Brett b = BrettAusText("");
  Pruefverfahren v{b};
  Loeser l{b, v};
};

// The board fields an attempt writes, and its results.
std::string Abdruck(const Aufbau& a, const KonvOptErgebnis& e) {
  std::ostringstream t;
  t << e.Verbesserung << e.Erfolg << e.Widerspruch << ' ' << e.ZMin << ' ' << e.SpMin << ' ' << e.AnzMin
    << " AnzSetzungen " << a.l.AnzSetzungen << ':';
  for (int z = 1; z <= 10; ++z)
    for (int s = 1; s <= 10; ++s) {
      t << ' ' << a.b.AnzOptionen[z][s];
      if (z <= 9 && s <= 9)
        t << '/' << a.b.Setzungen[z][s] << '/' << a.b.Opt[z][s] << '/' << a.b.ClZiffer[z][s].Wert;
    }
  return t.str();
}

struct Brettfall {
  Feld9x9<int> setzungen;
  Feld9x9<Maske> opt;
  Feld9x9<bool> vergeben;
};

// Selects the checks of auswahl: a solve on a complete board leaves them selected.
void Waehle(Aufbau& a, const Pruefauswahl& auswahl) {
  a.b = BrettAusText("483921657967345821251876493548132976729564138136798245372689514814253769695417382");
  a.b.SetzungenStart = a.b.Setzungen;
  Loesauftrag auftrag;
  auftrag.Pruefungen = auswahl;
  Loesbeobachter still;
  a.l.Loese(auftrag, still);
}

// The attempt with the checks of auswahl on the board of f, with or without a listener.
std::string Versuch(const Brettfall& f, const Pruefauswahl& auswahl, bool taub) {
  Aufbau a;
  Waehle(a, auswahl);
  a.b.Setzungen = f.setzungen;
  a.b.Opt = f.opt;
  a.l.RatenVergeben = f.vergeben;
  a.l.AnzSetzungen = -1;
  Taub weg;
  const AndererHoerer hoerer(a.v, taub ? &weg : nullptr);
  const KonvOptErgebnis e = a.l.KonvOpt();
  return Abdruck(a, e);
}

std::vector<Pruefauswahl> Auswahlen() {
  std::vector<Pruefauswahl> r;
  const auto mit = [](std::initializer_list<int> nummern) {
    Pruefauswahl a{false, true, true, true};
    for (int nr : nummern) a[std::size_t(nr)] = true;
    return a;
  };
  for (int stufe = 1; stufe <= 5; ++stufe) {
    Pruefauswahl a{};
    for (int nr = 1; nr <= LetztePruefung(stufe); ++nr) a[std::size_t(nr)] = true;
    r.push_back(a);
  }
  for (const auto& n : {mit({7}), mit({10}), mit({4, 8, 13}), mit({6, 12, 14}), mit({4, 5, 6, 7, 10}),
                        mit({5, 9, 11, 14}), mit({7, 13})})
    r.push_back(n);
  return r;
}

std::vector<std::string> Raetsel() {
  std::vector<std::string> r;
  for (const char* datei : {"raetsel.txt", "loes_qqwing_expert.txt", "loes_schwer.txt", "loes_mehrdeutig.txt",
                            "../../bench/daten/forum_hardest.txt", "../../bench/daten/siebzehn_anfang.txt"})
    for (const std::string& t : LiesRaetsel(datei)) r.push_back(Rohtext(t));
  // A sweep that places the same digit twice in a row, and a cell without candidates.
  r.push_back("001234567" + std::string(18, '0') + "8" + std::string(26, '0') + "08" + std::string(25, '0'));
  r.push_back("12345678" + std::string(4, '0') + "9" + std::string(68, '0'));
  return r;
}

}  // namespace

TEST(Mengenversuch, GleichDemVersuchAufDenMasken) {
  std::mt19937 zufall(35);
  const std::vector<Pruefauswahl> auswahlen = Auswahlen();
  int verglichen = 0;
  for (const std::string& raetsel : Raetsel()) {
    const Brett start = BrettAusText(raetsel);
    std::vector<Brettfall> faelle;
    Brettfall f{start.Setzungen, start.Opt, {}};
    faelle.push_back(f);
    // Part-way: the digits that Stufe 2 places, from candidates the user thinned out, with some
    // cells already guessed.
    {
      Aufbau a;
      Waehle(a, auswahlen[1]);
      a.b.Setzungen = start.Setzungen;
      a.l.KonvOpt();
      Brettfall g{a.b.Setzungen, {}, {}};
      for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s) {
          g.opt[z][s] = Maske(kAlleOptionen & zufall());
          g.vergeben[z][s] = zufall() % 7 == 0;
        }
      faelle.push_back(g);
    }
    // Contradictory or repeated: a random digit in the first empty cell; the smallest digit that no
    // given of its units excludes in the last.
    for (int i = 0; i < 81; ++i)
      if (raetsel[std::size_t(i)] == '0') {
        Brettfall g = f;
        g.setzungen[i / 9 + 1][i % 9 + 1] = int(zufall() % 9) + 1;
        faelle.push_back(g);
        break;
      }
    for (int i = 80; i >= 0; --i)
      if (raetsel[std::size_t(i)] == '0') {
        const int z = i / 9 + 1, s = i % 9 + 1;
        Maske frei = kAlleOptionen;
        for (int k = 1; k <= 9; ++k) {
          frei &= Maske(
              ~Bit(start.Setzungen[z][k]) & ~Bit(start.Setzungen[k][s]) &
              ~Bit(start.Setzungen[(z - 1) / 3 * 3 + (k - 1) / 3 + 1][(s - 1) / 3 * 3 + (k - 1) % 3 + 1]));
        }
        if (frei == 0) break;
        Brettfall g = f;
        g.setzungen[z][s] = std::countr_zero(unsigned(frei));
        faelle.push_back(g);
        break;
      }
    for (const Brettfall& fall : faelle)
      for (std::size_t k = 0; k < auswahlen.size(); ++k) {
        ASSERT_EQ(Versuch(fall, auswahlen[k], false), Versuch(fall, auswahlen[k], true))
            << raetsel << " selection " << k;
        ++verglichen;
      }
  }
  EXPECT_GT(verglichen, 1000);
}
