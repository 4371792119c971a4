// Arrow keys, deletion keys and shortcuts: which command a key stands for.

#include <gtest/gtest.h>

#include <string>

#include "eingabe/tasten.h"
#include "testoberflaeche.h"

namespace {

TEST(Tasten, KuerzelUndBrettTasten) {
  EXPECT_EQ(KuerzelFuer("Ctrl+Z"), Kuerzel::Rueckgaengig);
  EXPECT_EQ(KuerzelFuer("Ctrl+Shift+Z"), Kuerzel::Wiederholen);
  EXPECT_EQ(KuerzelFuer("Ctrl+Y"), Kuerzel::Wiederholen);
  EXPECT_EQ(KuerzelFuer("Ctrl+C"), Kuerzel::Kopieren);
  EXPECT_EQ(KuerzelFuer("Ctrl+V"), Kuerzel::Einfuegen);
  EXPECT_EQ(KuerzelFuer("Ctrl+P"), Kuerzel::Drucken);
  EXPECT_EQ(KuerzelFuer("Z"), std::nullopt);
  EXPECT_EQ(KuerzelFuer("Ctrl+Alt+Z"), std::nullopt);
  EXPECT_EQ(BrettTaste("Left"), 'a');
  EXPECT_EQ(BrettTaste("Right"), 'd');
  EXPECT_EQ(BrettTaste("Up"), 'w');
  EXPECT_EQ(BrettTaste("Down"), 'y');
  EXPECT_EQ(BrettTaste("Del"), 'l');
  EXPECT_EQ(BrettTaste("Backspace"), 'l');
  EXPECT_EQ(BrettTaste("Shift+Left"), std::nullopt);
  EXPECT_EQ(KuerzelFuer(""), std::nullopt) << "a command without keys is no key's command";
  EXPECT_EQ(MarkierungsTaste("Ctrl+5"), 5);
  EXPECT_EQ(MarkierungsTaste("Ctrl+0"), 0);
  for (const char* keine : {"5", "Ctrl+Shift+5", "Alt+5", "Ctrl+A", "Ctrl+", "Ctrl+55"})
    EXPECT_EQ(MarkierungsTaste(keine), std::nullopt) << keine;
}

// Every command of the table can be reached: a menu offers it, and a key leads to it unless it
// has none; no key stands for two commands.
TEST(Tasten, JederBefehlHatSeinMenueUndJedeTasteEinenBefehl) {
  for (const KuerzelEintrag& k : kKuerzel) {
    SCOPED_TRACE(k.Text);
    EXPECT_NE(std::string(k.Text).find('&'), std::string::npos) << "a letter opens it from its menu";
    EXPECT_EQ(OhneKuerzelzeichen(k.Text).find('&'), std::string::npos);
    if (*k.Tasten) {
      EXPECT_EQ(KuerzelFuer(k.Tasten), k.Befehl);
    }
    EXPECT_EQ(*k.Tasten == 0, *k.Anzeige == 0);
  }
  EXPECT_EQ(OhneKuerzelzeichen("Ü&ber Gitterlupe …"), "Über Gitterlupe …");
}

// Each arrow ends where its letter key ends, from the middle and at the edges.
TEST(Tasten, PfeileGehenDenWegIhrerBuchstaben) {
  for (const auto& [pfeil, buchstabe] : {std::pair{"Left", "a"}, {"Right", "d"}, {"Up", "w"}, {"Down", "y"}})
    for (const auto& [z, s] : {std::pair{5, 5}, {1, 1}, {9, 9}}) {
      Programm a, b;
      a.G.SetzeAktiv(z, s, true);
      b.G.SetzeAktiv(z, s, true);
      EXPECT_TRUE(Sondertaste(a.G, pfeil, ""));
      b.G.FormKeyPress(buchstabe, "");
      EXPECT_EQ(a.G.Spielbrett.Aktive_Zeile, b.G.Spielbrett.Aktive_Zeile) << pfeil;
      EXPECT_EQ(a.G.Spielbrett.Aktive_Spalte, b.G.Spielbrett.Aktive_Spalte) << pfeil;
    }
}

TEST(Tasten, OhneAktiveZelleWirdDieErsteAktiv) {
  for (const char* pfeil : {"Left", "Right", "Up", "Down"}) {
    Programm p;
    p.G.Elemente[Bedienelement::AutoSp].Checked = true;
    EXPECT_TRUE(Sondertaste(p.G, pfeil, ""));
    EXPECT_EQ(p.G.Spielbrett.Aktive_Zeile, 1) << pfeil;
    EXPECT_EQ(p.G.Spielbrett.Aktive_Spalte, 1) << pfeil;
    EXPECT_EQ(p.G.Zwischenstaende.AnzZW(), 1) << "stored as for a letter key";
  }
}

TEST(Tasten, EntfUndRuecktasteLoeschenWieL) {
  for (const char* taste : {"Del", "Backspace"}) {
    Programm p;
    p.G.SetzeAktiv(2, 3, true);
    p.G.FormKeyPress("7", "");
    ASSERT_EQ(p.G.Spielbrett.Setzungen[2][3], 7);
    EXPECT_TRUE(Sondertaste(p.G, taste, ""));
    EXPECT_EQ(p.G.Spielbrett.Setzungen[2][3], 0) << taste;
    EXPECT_EQ(p.G.Spielbrett.Takt, 0) << taste;
    EXPECT_TRUE(p.O.Meldungen.empty());
  }
}

// Where a letter would go to an edit or the memo, so do these keys; other keys are not theirs.
TEST(Tasten, GehoerenDemFokussiertenEditOderDemSpeicher) {
  Programm p;
  p.G.SetzeAktiv(5, 5, true);
  EXPECT_FALSE(Sondertaste(p.G, "Left", "SudKommentarEd"));
  EXPECT_FALSE(Sondertaste(p.G, "Backspace", "ZifPermutEd"));
  p.G.Merker.EingabeInSpeicher = true;
  EXPECT_FALSE(Sondertaste(p.G, "Left", ""));
  EXPECT_EQ(p.G.Spielbrett.Aktive_Spalte, 5);
  p.G.Merker.EingabeInSpeicher = false;
  EXPECT_FALSE(Sondertaste(p.G, "Home", ""));
  EXPECT_TRUE(Sondertaste(p.G, "Left", "FreieOptionenEd"));
  EXPECT_EQ(p.G.Spielbrett.Aktive_Spalte, 4);
  EXPECT_TRUE(p.O.Meldungen.empty());
}

}  // namespace
