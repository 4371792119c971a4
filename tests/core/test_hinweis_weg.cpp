// "Nächster Schritt" teaches the path that the batch tool writes: on qqwing's expert puzzles whose
// path needs no guessing, the steps the hint shows and applies past the fourteen checks are those
// of `--weiter --json`, one for one, and none uses a technique while an easier one, run on a copy
// of the board, would have made progress.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "board/pruefliste.h"
#include "checks/pruefverfahren.h"
#include "hinweise/weiterweg.h"
#include "test_batch_hilfe.h"
#include "test_loeshilfe.h"
#include "verfahren/verfahren.h"

namespace {
using namespace batch_test;

// Per puzzle: "raten" when the path guesses, else its steps from the first further technique on,
// each "pruefung:" and its struck candidates "zsn" and placed digit "=zsn", comma-separated.
const char* const kLeser = R"(import json, sys
for zeile in sys.stdin:
    weg = json.loads(zeile)["weg"]
    if weg and "raten" in weg[-1]:
        print("raten")
        continue
    erst = next((i for i, s in enumerate(weg) if s.get("pruefung", 0) >= 15), len(weg))
    schritte = []
    for s in weg[erst:]:
        t = ["%d%d%d" % (g["feld"][0], g["feld"][1], n) for g in s["gestrichen"] for n in g["ziffern"]]
        t += ["=%d%d%d" % (g["feld"][0], g["feld"][1], g["ziffer"]) for g in s["gesetzt"]]
        schritte.append("%d:%s" % (s["pruefung"], ",".join(t)))
    print(" ".join(schritte))
)";

struct Schritt {
  int Nr = -1;
  std::set<std::string> Gestrichen;
  std::string Gesetzt;
  bool operator==(const Schritt&) const = default;
};

std::string Zelle(int z, int s, int n) {
  return std::to_string(z) + std::to_string(s) + std::to_string(n);
}

// A step of the path as it acts on b: the candidates it takes from cells that stay empty.
Schritt AusPfad(const std::string& text, const Brett& b) {
  Schritt s;
  const std::size_t doppelpunkt = text.find(':');
  s.Nr = std::stoi(text.substr(0, doppelpunkt));
  std::stringstream teile(text.substr(doppelpunkt + 1));
  std::vector<std::string> gestrichen;
  for (std::string t; std::getline(teile, t, ',');) {
    if (t[0] == '=')
      s.Gesetzt = t.substr(1);
    else
      gestrichen.push_back(t);
  }
  for (const std::string& t : gestrichen) {
    const int z = t[0] - '0', sp = t[1] - '0', n = t[2] - '0';
    if (b.Setzungen[z][sp] == 0 && b.Optionen(z, sp, n) && t.substr(0, 2) != s.Gesetzt.substr(0, 2))
      s.Gestrichen.insert(t);
  }
  return s;
}

// The technique the first press names: a check by its caption, a single, a further technique.
int GenanntesVerfahren(const std::string& hinweis) {
  const std::string weiter = "Nächster Schritt|Weiteres Verfahren: „";
  if (hinweis.rfind(weiter, 0) == 0) {
    const std::string name = hinweis.substr(weiter.size(), hinweis.find("“") - weiter.size());
    for (const Verfahrensangabe& v : Verfahrenstabelle())
      if (name == v.Name) return v.Nr;
    return -1;
  }
  if (hinweis.find("ein Feld mit nur einer Option") != std::string::npos) return kEinzigeOption;
  for (int nr = 1; nr <= 14; ++nr)
    if (hinweis.find(std::string("„") + kPruefliste[std::size_t(nr)].Titel + "“") != std::string::npos)
      return nr;
  return -1;
}

// What the three presses changed on the board.
Schritt AusBrett(int nr, const Brett& vorher, const Brett& nachher) {
  Schritt s;
  s.Nr = nr;
  for (int z = 1; z <= 9; ++z)
    for (int sp = 1; sp <= 9; ++sp) {
      if (vorher.Setzungen[z][sp] != 0) continue;
      if (nachher.Setzungen[z][sp] != 0) {
        s.Gesetzt = Zelle(z, sp, nachher.Setzungen[z][sp]);
        continue;
      }
      for (int n = 1; n <= 9; ++n)
        if (vorher.Optionen(z, sp, n) && !nachher.Optionen(z, sp, n)) s.Gestrichen.insert(Zelle(z, sp, n));
    }
  return s;
}

// Whether a technique easier than nr makes progress on a copy of b: the checks in the hint's
// order (eliminations, a single candidate, checks 4 to 14), then the further techniques.
bool LeichteresHilft(const Brett& b, int nr) {
  static constexpr int kFolge[] = {1, 2, 3, kEinzigeOption, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  for (const int k : kFolge) {
    if (k == nr) return false;
    if (k == kEinzigeOption) {
      for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s)
          if (b.Setzungen[z][s] == 0 && AnzahlBits(Maske(b.Opt[z][s] & kAlleOptionen)) == 1) return true;
      continue;
    }
    Brett kopie = b;
    Pruefverfahren v(kopie);
    v.Pruefung(k);
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s)
        if (b.Setzungen[z][s] == 0 && kopie.Opt[z][s] != b.Opt[z][s]) return true;
  }
  for (const Verfahrensangabe& v : Verfahrenstabelle()) {
    if (v.Nr >= nr) return false;
    const Brett kopie = b;
    Weiterfund f;
    if (v.Suche(kopie, {true}, f) && f.Fortschritt(kopie)) return true;
  }
  return false;
}
}  // namespace

TEST(HinweisWeg, GleichDemPfadDesStapelwerkzeugs) {
  const std::vector<std::string> alle = LiesRaetsel("loes_qqwing_expert.txt");
  std::string eingabe;
  std::vector<std::string> raetsel;
  for (std::size_t i = 0; i < alle.size(); i += 30) {
    raetsel.push_back(Rohtext(alle[i]));
    eingabe += raetsel.back() + "\n";
  }
  const Lauf json = Starte("--weiter --json --jobs 1 -", eingabe);
  ASSERT_EQ(json.status, 0) << json.fehler;
  const fs::path dir = fs::temp_directory_path() / ("hinweis_weg_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "leser.py") << kLeser;
  std::ofstream(dir / "json") << json.aus;
  ASSERT_EQ(std::system(("cd '" + dir.string() + "' && python3 leser.py <json >pfade").c_str()), 0);
  const std::vector<std::string> pfade = Zeilen(Lies(dir / "pfade"));
  fs::remove_all(dir);
  ASSERT_EQ(pfade.size(), raetsel.size());

  int verglichen = 0;
  for (std::size_t i = 0; i < raetsel.size(); ++i) {
    if (pfade[i] == "raten") continue;
    SCOPED_TRACE(raetsel[i]);
    std::vector<std::string> pfad = Teile(pfade[i], ' ');
    // From every candidate, as the batch tool starts. A digit the hint places is entered as any
    // digit is, and entering runs the ticked checks after it; with none ticked the board moves by
    // the hint's steps alone.
    Programm p;
    for (int nr = 1; nr <= 14; ++nr) p.G.Elemente[KastenDerPruefung(nr)].Checked = false;
    Setze(p.G, raetsel[i].c_str());
    p.G.Spielbrett.SetzungenStart = p.G.Spielbrett.Setzungen;
    p.G.Merker.EingabeStartwerte = false;
    std::size_t k = 0;
    bool weiter = false;
    for (int n = 0; !Ausgefuellt(p.G.Spielbrett) && n < 600; ++n) {
      const Brett vorher = p.G.Spielbrett;
      p.O.Hinweise.clear();
      for (int d = 0; d < 3; ++d) ASSERT_TRUE(p.G.Befehl("NaechsterSchritt"));
      ASSERT_EQ(p.O.Hinweise.size(), 3u);
      const int nr = GenanntesVerfahren(p.O.Hinweise[0]);
      ASSERT_GE(nr, 0) << p.O.Hinweise[0];
      EXPECT_FALSE(LeichteresHilft(vorher, nr)) << "Schritt " << n << " mit " << nr;
      weiter |= nr >= kErstesWeiteres;
      if (!weiter) continue;
      ASSERT_LT(k, pfad.size()) << "the hint goes on where the path ends";
      EXPECT_EQ(AusBrett(nr, vorher, p.G.Spielbrett), AusPfad(pfad[k], vorher))
          << "Schritt " << k << ": " << pfad[k];
      ++k;
    }
    EXPECT_EQ(k, pfad.size());
    ++verglichen;
  }
  EXPECT_GE(verglichen, 5);
}
