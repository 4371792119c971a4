#include "checks/startwerte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/optionen.h"
#include "testoberflaeche.h"
#include "textdatei/einzeilig.h"

namespace {

struct Mitschrift : Ladebeobachter {
  std::vector<std::string> Meldungen;
  void Abgelehnt(const std::string& text) override { Meldungen.push_back(text); }
};

Pruefauswahl Bis(int letzte) {
  Pruefauswahl a{};
  for (int nr = 1; nr <= letzte; ++nr) a[std::size_t(nr)] = true;
  return a;
}

}  // namespace

// Loading leaves the board, the refusals and their messages exactly as typing each given into the
// window does: with the eliminations alone (all givens go in at once), with more checks after each
// given, and with givens that the input check refuses.
TEST(Startwerte, WieImFensterGetippt) {
  const std::string leicht =
      "000000010400000000020000000000050407008000300001090000300400200050100000000806000";
  const std::string doppelt = "55" + leicht.substr(2);
  Pruefauswahl fische = Bis(3);
  fische[13] = fische[14] = true;
  Pruefauswahl luecke = Bis(3);
  luecke[2] = false;
  luecke[7] = true;
  struct Fall {
    const char* name;
    std::string raetsel;
    Pruefauswahl auswahl;
    int abgelehnt;
  };
  const std::vector<Fall> faelle = {
      {"eliminations", leicht, Bis(3), 0},
      {"empty", std::string(81, '0'), Bis(3), 0},
      {"repeated digit", doppelt, Bis(3), 1},
      {"fish", leicht, fische, 0},
      {"all fourteen, a repeat", doppelt, Bis(14), 1},
      {"a check left out", doppelt, luecke, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto ziffern = Einzeilig::LiesZeile(f.raetsel);
    ASSERT_TRUE(ziffern);

    Brett b;
    BrettNeu(b);
    Pruefverfahren v(b);
    Mitschrift m;
    EXPECT_EQ(StartwerteEintragen(b, v, *ziffern, f.auswahl, m), f.abgelehnt);

    Programm p;
    p.G.SudokuNeu();
    p.G.Merker.EingabeStartwerte = true;
    for (int nr = 1; nr <= 14; ++nr) p.G.Elemente[KastenDerPruefung(nr)].Checked = f.auswahl[std::size_t(nr)];
    for (int i = 0; i < 81; ++i) {
      const int d = (*ziffern)[std::size_t(i)];
      if (d == 0) continue;
      if (p.G.Spielbrett.Aktive_Zeile != 0)
        p.G.SetzeAktiv(p.G.Spielbrett.Aktive_Zeile, p.G.Spielbrett.Aktive_Spalte, false);
      p.G.SetzeAktiv(i / 9 + 1, i % 9 + 1, true);
      p.G.ZifferEingabe(std::string(1, char('0' + d)), Farben::Schwarz);
    }
    // Typing copies the start values after each accepted given only.
    p.G.Spielbrett.SetzungenStart = p.G.Spielbrett.Setzungen;
    p.G.Spielbrett.OptStart = p.G.Spielbrett.Opt;
    ErwarteGleichesBrett(b, p.G.Spielbrett);
    EXPECT_EQ(m.Meldungen, p.O.Meldungen);
  }
}
