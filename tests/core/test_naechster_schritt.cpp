// "Nächster Schritt" and "Fehler zeigen": the hint solves generated puzzles of every Stufe step by
// step with the easiest check that helps, never leaving the solution; both judge the entered
// digits against the solution of the start values.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "checks/pruefverfahren.h"
#include "generator/erzeuger.h"
#include "test_loeshilfe.h"
#include "test_pruef_hilfen.h"
#include "verfahren/verfahren.h"

namespace {
// The Stufe a first press names ("Stufe 3: ..."); 0 when the notice leads nowhere.
int GenannteStufe(const std::string& hinweis) {
  const std::string kopf = "Nächster Schritt|Stufe ";
  if (hinweis.rfind(kopf, 0) != 0) return 0;
  return hinweis[kopf.size()] - '0';
}

bool Gefuellt(const Brett& b) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (b.Setzungen[z][s] == 0) return false;
  return true;
}

// The only solution of a puzzle, by the independent solver; empty unless there is exactly one.
std::string EinzigeLoesung(const std::string& raetsel) {
  std::vector<std::string> alle;
  return Referenz(raetsel).Zaehle(2, &alle) == 1 ? alle[0] : std::string();
}

// Whether some check of a Stufe below stufe would still change the board: strike a candidate of
// an empty cell, or (at Stufe 1) find a cell with a single candidate.
bool LeichtereHelfen(const Brett& b, int stufe) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (stufe > 1 && b.Setzungen[z][s] == 0 && AnzahlBits(Maske(b.Opt[z][s] & kAlleOptionen)) == 1)
        return true;
  for (int nr = 1; nr <= 14 && StufeDerPruefung(nr) < stufe; ++nr) {
    Brett kopie = b;
    Pruefverfahren v(kopie);
    v.Pruefung(nr);
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s)
        if (b.Setzungen[z][s] == 0 && kopie.Opt[z][s] != b.Opt[z][s]) return true;
  }
  return false;
}

// The candidates a second notice strikes, as (row, column, digit): the lines "Zeile 1, Spalte 3:
// 1, 2" under "Gestrichen werden diese Optionen:".
std::vector<std::array<int, 3>> Gestrichen(const std::string& hinweis) {
  std::vector<std::array<int, 3>> g;
  const std::string kopf = "Gestrichen werden diese Optionen:\r";
  std::size_t i = hinweis.find(kopf);
  if (i == std::string::npos) return g;
  i += kopf.size();
  while (i < hinweis.size()) {
    const std::size_t ende = std::min(hinweis.find('\r', i), hinweis.size());
    int z = 0, s = 0, gelesen = 0;
    const std::string zeile = hinweis.substr(i, ende - i);
    if (std::sscanf(zeile.c_str(), "Zeile %d, Spalte %d:%n", &z, &s, &gelesen) != 2) break;
    for (std::size_t k = std::size_t(gelesen); k < zeile.size(); ++k)
      if (zeile[k] >= '1' && zeile[k] <= '9') g.push_back({z, s, zeile[k] - '0'});
    i = ende + 1;
  }
  return g;
}

void Druecke(Programm& p) {
  ASSERT_TRUE(p.G.Befehl("NaechsterSchritt"));
}
}  // namespace

TEST(NaechsterSchritt, LoestErzeugteRaetselJederStufeMitDerLeichtestenPruefung) {
  Erzeuger erzeuger;
  for (int stufe = 1; stufe <= 5; ++stufe)
    for (uint64_t saat : {11u, 12u}) {
      const ErzeugerErgebnis e = erzeuger.Erzeuge({stufe, false, saat, 2000});
      ASSERT_TRUE(e.Gefunden) << stufe;
      const std::string raetsel = Einzeilig::Schreibe(e.Raetsel);
      SCOPED_TRACE(raetsel);
      const std::string loesung = EinzigeLoesung(raetsel);
      ASSERT_FALSE(loesung.empty());
      Programm p;
      Lade(p.G, Rohtext(raetsel));
      int hoechste = 0, schritte = 0;
      while (!Gefuellt(p.G.Spielbrett) && schritte++ < 400) {
        const Brett vorher = p.G.Spielbrett;
        p.O.Hinweise.clear();
        for (int k = 0; k < 3; ++k) Druecke(p);
        ASSERT_EQ(p.O.Hinweise.size(), 3u);
        const int s = GenannteStufe(p.O.Hinweise[0]);
        ASSERT_GE(s, 1) << p.O.Hinweise[0];
        EXPECT_FALSE(LeichtereHelfen(vorher, s)) << "Schritt " << schritte << " auf Stufe " << s;
        hoechste = std::max(hoechste, s);
        ASSERT_NE(p.G.Spielbrett.Opt, vorher.Opt) << "Schritt " << schritte << " ändert nichts";
        for (int z = 1; z <= 9; ++z)
          for (int sp = 1; sp <= 9; ++sp) {
            const int soll = loesung[std::size_t((z - 1) * 9 + sp - 1)] - '0';
            if (p.G.Spielbrett.Setzungen[z][sp] != 0)
              ASSERT_EQ(p.G.Spielbrett.Setzungen[z][sp], soll) << z << "," << sp;
            else
              ASSERT_TRUE(p.G.Spielbrett.Optionen(z, sp, soll))
                  << z << "," << sp << " nach Schritt " << schritte;
          }
      }
      EXPECT_TRUE(Gefuellt(p.G.Spielbrett));
      EXPECT_EQ(hoechste, erzeuger.Stufe(e.Raetsel));
      EXPECT_EQ(hoechste, stufe);
    }
}

// In the notes mode the hint reasons from the player's marks. With about half the wrong marks
// struck by hand, a step found on the computed candidates would mostly strike what the player
// struck already; every step here changes what the grid shows, and the marks keep the solution
// to the end.
TEST(NaechsterSchritt, ImNotizmodusVonDenEigenenMarken) {
  Erzeuger erzeuger;
  for (int stufe : {2, 4}) {
    const ErzeugerErgebnis e = erzeuger.Erzeuge({stufe, false, 21, 2000});
    ASSERT_TRUE(e.Gefunden);
    const std::string raetsel = Einzeilig::Schreibe(e.Raetsel);
    SCOPED_TRACE(raetsel);
    const std::string loesung = EinzigeLoesung(raetsel);
    ASSERT_FALSE(loesung.empty());
    const auto soll = [&](int z, int s) { return loesung[std::size_t((z - 1) * 9 + s - 1)] - '0'; };
    Programm p;
    Lade(p.G, Rohtext(raetsel));
    p.G.Notizwerk.ModusUmschalten();
    p.G.Notizwerk.Fuellen();
    std::mt19937 zufall{uint32_t(stufe)};
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s)
        for (int d = 1; d <= 9; ++d)
          if (d != soll(z, s) && zufall() % 2) p.G.Notizbuch.Inhalt.Marken[z][s] &= Maske(~Bit(d));
    int schritte = 0;
    while (!Gefuellt(p.G.Spielbrett) && schritte++ < 400) {
      const Brett vorher = MarkenAlsOptionen(p.G.Spielbrett, p.G.Notizbuch.Inhalt);
      p.O.Hinweise.clear();
      for (int k = 0; k < 3; ++k) Druecke(p);
      ASSERT_EQ(p.O.Hinweise.size(), 3u);
      for (const auto& [z, s, d] : Gestrichen(p.O.Hinweise[1]))
        ASSERT_TRUE(vorher.Optionen(z, s, d)) << z << "," << s << ": " << d << " was struck already";
      const Brett nachher = MarkenAlsOptionen(p.G.Spielbrett, p.G.Notizbuch.Inhalt);
      ASSERT_TRUE(nachher.Setzungen != vorher.Setzungen || nachher.Opt != vorher.Opt)
          << "Schritt " << schritte << ": " << p.O.Hinweise[1];
      for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s)
          if (p.G.Spielbrett.Setzungen[z][s] != 0)
            ASSERT_EQ(p.G.Spielbrett.Setzungen[z][s], soll(z, s)) << z << "," << s;
          else
            ASSERT_TRUE(p.G.Notizbuch.Marke(z, s, soll(z, s)))
                << z << "," << s << " nach Schritt " << schritte;
    }
    EXPECT_TRUE(Gefuellt(p.G.Spielbrett));
  }
}

TEST(NaechsterSchritt, DreiDrueckeZeigenOrtUndFundUndSetzenAlsEinRueckgaengigSchritt) {
  Programm q;
  Lade(q.G, Rohtext("..6.4.......8.5....9...2.1...........1....954..9.....8.7.5.1.92..5.8..6..82.6...1"));
  const Brett vorher = q.G.Spielbrett;
  Druecke(q);
  Druecke(q);
  EXPECT_EQ(q.G.Spielbrett.Setzungen, vorher.Setzungen);
  EXPECT_EQ(q.G.Historie.AnzRueckgaengig(), 0u);
  Druecke(q);
  ASSERT_EQ(q.O.Hinweise.size(), 3u);
  EXPECT_NE(q.G.Spielbrett.Opt, vorher.Opt);
  EXPECT_EQ(q.G.Historie.AnzRueckgaengig(), 1u);
  q.G.Historie.Rueckgaengig();
  EXPECT_EQ(q.G.Spielbrett.Setzungen, vorher.Setzungen);
  EXPECT_EQ(q.G.Spielbrett.Opt, vorher.Opt);

  // Another command between two presses starts over: the next press names the Stufe again.
  q.O.Hinweise.clear();
  Druecke(q);
  ASSERT_TRUE(q.G.Befehl(Bedienelement::KonsequenzBtn));
  Druecke(q);
  ASSERT_EQ(q.O.Hinweise.size(), 3u);
  EXPECT_EQ(q.O.Hinweise[2], q.O.Hinweise[0]);
}

// The shortcuts that only switch what the notes do are no command of their own: between two
// presses, switching one on and off again lets the hint go on with what it found.
TEST(NaechsterSchritt, SchalterDerNotizenUnterbrechenDenHinweisNicht) {
  for (const Kuerzel k : {Kuerzel::EigeneNotizen, Kuerzel::ZifferStreichtNotizen, Kuerzel::FehlerSofort}) {
    SCOPED_TRACE(int(k));
    Programm q;
    Lade(q.G, Rohtext("..6.4.......8.5....9...2.1...........1....954..9.....8.7.5.1.92..5.8..6..82.6...1"));
    Druecke(q);
    ASSERT_TRUE(q.G.Befehl(k));
    ASSERT_TRUE(q.G.Befehl(k));
    Druecke(q);
    ASSERT_EQ(q.O.Hinweise.size(), 2u);
    EXPECT_NE(q.O.Hinweise[1], q.O.Hinweise[0]);
  }
}

// A cell with one candidate: where, then what, then the digit placed in green.
TEST(NaechsterSchritt, EinzigeOptionWirdGruenGesetzt) {
  const std::string raetsel =
      "..6.4.......8.5....9...2.1...........1....954..9.....8.7.5.1.92..5.8..6..82.6...1";
  Programm p;
  Lade(p.G, Rohtext(raetsel));
  const auto f = NaechsterSchritt::Suche(p.G.Spielbrett);
  ASSERT_TRUE(f.has_value());
  p.O.Bild.Aufzeichnen = true;
  for (int k = 0; k < 3; ++k) Druecke(p);
  ASSERT_EQ(f->Pruefung, kEinzigeOption);
  const int z = f->Platz.Z, s = f->Platz.S, n = f->Ziffer;
  const std::string feld = "Zeile " + std::to_string(z) + ", Spalte " + std::to_string(s);
  ASSERT_EQ(p.O.Hinweise.size(), 3u);
  EXPECT_EQ(p.O.Hinweise[0],
            "Nächster Schritt|Stufe 1: ein Feld mit nur einer Option\rSehen Sie sich Zeile " +
                std::to_string(z) + " genauer an.|weiter");
  EXPECT_EQ(p.O.Hinweise[1], "Nächster Schritt|In " + feld + " ist nur noch die Option " + std::to_string(n) +
                                 " übrig.\rDamit steht fest: In " + feld + " steht die " + std::to_string(n) +
                                 ".|weiter");
  EXPECT_EQ(p.O.Hinweise[2],
            "Nächster Schritt|Die " + std::to_string(n) + " steht jetzt in " + feld + ".|weiter");
  // Where to look comes framed in blue before the first notice; the cell in red before the second.
  const auto& log = p.O.Log.Eintraege;
  const int erster = Finde(log, "Hinweis: Nächster Schritt|Stufe ");
  EXPECT_LT(Finde(log, "Bild: Rechteck 28," + std::to_string(28 + (z - 1) * 45)), erster);
  const int rot = Finde(log, FeldRahmen(z, s, "FF0000"), erster);
  EXPECT_GT(rot, erster);
  EXPECT_LT(rot, Finde(log, "Hinweis: ", erster + 1));
  EXPECT_EQ(p.G.Spielbrett.Setzungen[z][s], n);
  EXPECT_EQ(p.G.Spielbrett.ClZiffer[z][s], Farben::Gruen);
}

TEST(FehlerZeigen, UndDerHinweisUrteilenNachDerLoesungDerStartwerte) {
  const std::string raetsel =
      "..6.4.......8.5....9...2.1...........1....954..9.....8.7.5.1.92..5.8..6..82.6...1";
  const std::string loesung = EinzigeLoesung(raetsel);
  ASSERT_FALSE(loesung.empty());
  const int richtig = loesung[0] - '0';
  const int falsch = richtig % 9 + 1;
  struct Fall {
    const char* name;
    std::string start;
    int eingetragen;  // digit typed into (1,1) as the user; 0 none
    std::string fehler, hinweisAnfang;
  };
  const std::string keineLoesung = "12345678." + std::string(8, '.') + "9" + std::string(63, '.');
  const Fall faelle[] = {
      {"falsch", raetsel, falsch,
       "Diese eingetragene Ziffer passt nicht zur Lösung des Rätsels:\rZeile 1, Spalte 1: " +
           std::to_string(falsch),
       "Diese eingetragene Ziffer passt nicht zur Lösung des Rätsels:\rZeile 1, Spalte 1: " +
           std::to_string(falsch) + "\rLöschen Sie sie, bevor es weitergeht."},
      {"richtig", raetsel, richtig, "Keine eingetragene Ziffer widerspricht der Lösung des Rätsels.",
       "Stufe "},
      {"keine Lösung", keineLoesung, 0,
       "Die Startwerte haben keine Lösung.\rOb eine eingetragene Ziffer falsch ist, lässt sich daher nicht "
       "beurteilen.",
       "Die Startwerte haben keine Lösung."},
      {"mehrere", "12" + std::string(79, '.'), 0,
       "Die Startwerte haben mehr als eine Lösung.\rOb eine eingetragene Ziffer falsch ist, lässt sich daher "
       "nicht "
       "beurteilen.",
       "Die Startwerte haben mehr als eine Lösung."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Programm p;
    Lade(p.G, Rohtext(f.start));
    if (f.eingetragen != 0) {
      p.G.SImageMouseDown(31 + 5, 31 + 5);
      ASSERT_TRUE(p.G.FormKeyPress(std::string(1, char('0' + f.eingetragen)), ""));
      ASSERT_EQ(p.G.Spielbrett.Setzungen[1][1], f.eingetragen);
    }
    const Brett vorher = p.G.Spielbrett;
    const std::size_t varianten = p.G.Loeswerk.Loesungen.Anzahl();
    p.O.Bild.Aufzeichnen = true;
    ASSERT_TRUE(p.G.Befehl("FehlerZeigen"));
    ASSERT_EQ(p.O.Hinweise.size(), 1u);
    EXPECT_EQ(p.O.Hinweise[0], "Fehler zeigen|" + f.fehler + "|weiter");
    const auto& log = p.O.Log.Eintraege;
    const int rahmen = Finde(log, FeldRahmen(1, 1, "FF0000"));
    if (f.eingetragen == falsch)
      EXPECT_LT(rahmen, Finde(log, "Hinweis: "));
    else
      EXPECT_EQ(rahmen, -1);
    EXPECT_EQ(p.G.Spielbrett.Setzungen, vorher.Setzungen);
    EXPECT_EQ(p.G.Spielbrett.Opt, vorher.Opt);
    EXPECT_EQ(p.G.Loeswerk.Loesungen.Anzahl(), varianten);

    Druecke(p);
    ASSERT_EQ(p.O.Hinweise.size(), 2u);
    EXPECT_EQ(p.O.Hinweise[1].rfind("Nächster Schritt|" + f.hinweisAnfang, 0), 0u) << p.O.Hinweise[1];
    EXPECT_EQ(p.G.Spielbrett.Setzungen, vorher.Setzungen);
  }
}

// At the fixed point of every check the hint says that only guessing goes on, and frames the
// first empty cell with the fewest candidates.
TEST(NaechsterSchritt, OhneFortschrittNurRaten) {
  // One of the few puzzles of top1465 that even the forcing nets leave to guessing.
  Programm p;
  Lade(p.G, Rohtext("7.8...3.....2.1...5.........4.....263...8.......1...9..9.6....4....7.5..........."));
  // Steps until the hint stops leading.
  p.O.Bild.Aufzeichnen = true;
  for (int i = 0; i < 300; ++i) {
    p.O.Hinweise.clear();
    p.O.Log.Eintraege.clear();
    Druecke(p);
    ASSERT_EQ(p.O.Hinweise.size(), 1u);
    if (p.O.Hinweise[0].find("Raten") != std::string::npos) break;
    Druecke(p);
    Druecke(p);
  }
  ASSERT_FALSE(NaechsterSchritt::Suche(p.G.Spielbrett).has_value());
  ASSERT_FALSE(SucheWeiter(p.G.Spielbrett, {true}).has_value());
  int wenigste = 10, zw = 0, sw = 0;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (p.G.Spielbrett.Setzungen[z][s] == 0 && AnzahlBits(p.G.Spielbrett.Opt[z][s]) < wenigste) {
        wenigste = AnzahlBits(p.G.Spielbrett.Opt[z][s]);
        zw = z;
        sw = s;
      }
  EXPECT_EQ(p.O.Hinweise[0],
            "Nächster Schritt|Keine der Prüfungen kommt hier weiter: von hier an geht es nur mit "
            "Raten.\r„Lösen“ würde zuerst in Zeile " +
                std::to_string(zw) + ", Spalte " + std::to_string(sw) + " raten.|weiter");
  EXPECT_LT(Finde(p.O.Log.Eintraege, FeldRahmen(zw, sw, "FF0000")), Finde(p.O.Log.Eintraege, "Hinweis: "));
}

// Past the fourteen, on qqwing's expert puzzles: three presses again and again solve each one, every
// step keeps the solution, and a further technique is named only where the fourteen and every
// easier further technique find nothing on the board as it was.
TEST(NaechsterSchritt, LoestMitWeiterenVerfahren) {
  const std::vector<std::string> alle = LiesRaetsel("loes_qqwing_expert.txt");
  int weitere = 0;
  for (std::size_t i = 0; i < alle.size(); i += 25) {
    const std::string raetsel = Rohtext(alle[i]);
    SCOPED_TRACE(raetsel);
    const std::string loesung = EinzigeLoesung(raetsel);
    ASSERT_FALSE(loesung.empty());
    Programm p;
    Lade(p.G, raetsel);
    for (int schritte = 0; !Gefuellt(p.G.Spielbrett) && schritte < 400; ++schritte) {
      const Brett vorher = p.G.Spielbrett;
      p.O.Hinweise.clear();
      for (int k = 0; k < 3; ++k) Druecke(p);
      ASSERT_EQ(p.O.Hinweise.size(), 3u) << p.O.Hinweise[0];
      const std::string kopf = "Nächster Schritt|Weiteres Verfahren: „";
      if (p.O.Hinweise[0].rfind(kopf, 0) == 0) {
        ++weitere;
        const std::string name = p.O.Hinweise[0].substr(kopf.size(), p.O.Hinweise[0].find("“") - kopf.size());
        int nr = 0;
        for (const Verfahrensangabe& v : Verfahrenstabelle())
          if (name == v.Name) nr = v.Nr;
        ASSERT_GE(nr, kErstesWeiteres) << name;
        EXPECT_FALSE(NaechsterSchritt::Suche(vorher).has_value());
        EXPECT_FALSE(SucheWeiter(vorher, {true, nr - 1}).has_value()) << name;
      } else {
        ASSERT_GE(GenannteStufe(p.O.Hinweise[0]), 1) << p.O.Hinweise[0];
      }
      ASSERT_NE(p.G.Spielbrett.Opt, vorher.Opt);
      for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s) {
          const int soll = loesung[std::size_t((z - 1) * 9 + s - 1)] - '0';
          if (p.G.Spielbrett.Setzungen[z][s] != 0)
            ASSERT_EQ(p.G.Spielbrett.Setzungen[z][s], soll) << z << "," << s;
          else
            ASSERT_TRUE(p.G.Spielbrett.Optionen(z, s, soll)) << z << "," << s;
        }
    }
    EXPECT_TRUE(Gefuellt(p.G.Spielbrett));
  }
  EXPECT_GT(weitere, 0);
}
