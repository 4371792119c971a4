// The explanations of the checks as the window shows them: for a table of boards taken from the
// corpus, every check with "Verbesserungen anzeigen" ticked gives exactly the frames, cell marks,
// notices, redraws and candidates summed up in tests/data/erklaerungen.txt (per board and check:
// the number of notices and lines and a hash of the whole sequence). That file was written before
// the checks reported their findings as records, so the notices made from the records must equal
// the notices the checks used to show themselves. FUNDE_SCHREIBEN=<file> writes the file anew;
// FUNDE_ABLAUF=<file> writes the sequences themselves, to see what differs.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_loeshilfe.h"
#include "test_pruef_hilfen.h"

namespace {
std::vector<std::string> Raetsel() {
  const std::vector<std::string> alle = LiesRaetsel("raetsel.txt");
  // Every puzzle of the hard end and a spread of the easier ones.
  std::vector<std::string> auswahl;
  for (std::size_t i = 0; i < alle.size(); ++i)
    if (i % 50 == 0 || i + 8 >= alle.size()) auswahl.push_back(alle[i]);
  return auswahl;
}

// The boards of one puzzle: candidates from the eliminations only, and after complete runs with
// the checks of Stufe 2 and of Stufe 4.
std::vector<Brett> Zustaende(const std::string& raetsel) {
  std::vector<Brett> z;
  for (std::initializer_list<int> kaesten : {std::initializer_list<int>{1, 2, 3},
                                             {1, 2, 3, 4, 5, 6, 7},
                                             {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}) {
    Programm p;
    Setze(p.G, raetsel.c_str());
    Kaesten(p.G, kaesten);
    p.G.Pruefer.PRFortsetzungClick();
    z.push_back(p.G.Spielbrett);
  }
  return z;
}

// What one check shows: its notices, the frames and whole redraws in between, and the candidates
// it leaves.
std::string Ablauf(const Brett& b, int nr) {
  Programm p;
  p.G.Spielbrett = b;
  p.G.Elemente[Bedienelement::VerbAnzCB].Checked = true;
  p.O.Bild.Aufzeichnen = true;
  p.G.Pruefer.Pruefung(nr);
  std::string t;
  for (const std::string& e : p.O.Log.Eintraege) {
    // Highlight frames are drawn with the thick pen; subsets mark their cells yellow or grey.
    const bool rechteck = e.rfind("Bild: Rechteck", 0) == 0;
    const bool markierung =
        rechteck && (e.find("/3 leer") != std::string::npos || e.find("voll=FFFF00") != std::string::npos ||
                     e.find("voll=808080") != std::string::npos);
    if (e.rfind("Hinweis: ", 0) == 0 || markierung || e.rfind(kGanzNeu, 0) == 0) {
      std::string zeile = e;
      for (char& c : zeile)
        if (c == '\r') c = '|';
      t += zeile + "\n";
    }
  }
  t += "Optionen:";
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) t += " " + Opt(p.G.Spielbrett, z, s);
  return t + "\n";
}

// FNV-1a, 64 bits.
uint64_t Streuwert(const std::string& t) {
  uint64_t h = 14695981039346656037ull;
  for (const unsigned char c : t) h = (h ^ c) * 1099511628211ull;
  return h;
}

// One line per board and check: its number of notices and lines, and the hash of its sequence.
std::string AlleAblaeufe(std::ofstream* ablauf) {
  std::string t;
  int nr = 0;
  for (const std::string& r : Raetsel()) {
    for (const Brett& b : Zustaende(r)) {
      ++nr;
      for (int pruefung = 1; pruefung <= 14; ++pruefung) {
        const std::string a = Ablauf(b, pruefung);
        std::size_t hinweise = 0, zeilen = 0;
        for (std::size_t i = 0; (i = a.find('\n', i)) != std::string::npos; ++i) ++zeilen;
        for (std::size_t i = 0; (i = a.find("Hinweis: ", i)) != std::string::npos; ++i) ++hinweise;
        char h[17];
        std::snprintf(h, sizeof h, "%016llx", static_cast<unsigned long long>(Streuwert(a)));
        const std::string kopf = "Brett " + std::to_string(nr) + " Prüfung " + std::to_string(pruefung);
        t += kopf + ": " + std::to_string(hinweise) + " Hinweise, " + std::to_string(zeilen) + " Zeilen, " +
             h + "\n";
        if (ablauf) *ablauf << "== " << kopf << "\n" << a;
      }
    }
  }
  return t;
}
}  // namespace

TEST(FundeTreue, ErklaerungenWieZuvor) {
  std::ofstream ablauf;
  if (const char* ziel = std::getenv("FUNDE_ABLAUF")) ablauf.open(ziel, std::ios::binary);
  const std::string jetzt = AlleAblaeufe(ablauf.is_open() ? &ablauf : nullptr);
  if (const char* ziel = std::getenv("FUNDE_SCHREIBEN")) {
    std::ofstream(ziel, std::ios::binary) << jetzt;
    GTEST_SKIP() << "written to " << ziel;
  }
  std::ifstream ein(TESTDATA_DIR "/erklaerungen.txt", std::ios::binary);
  std::stringstream erwartet;
  erwartet << ein.rdbuf();
  ASSERT_FALSE(erwartet.str().empty());
  // Line by line, so that a difference names its board and check.
  std::istringstream a(erwartet.str()), b(jetzt);
  std::string za, zb;
  while (std::getline(a, za)) {
    ASSERT_TRUE(std::getline(b, zb)) << "fehlt: " << za;
    EXPECT_EQ(za, zb);
  }
  EXPECT_FALSE(std::getline(b, zb)) << "mehr als erwartet: " << zb;
}
