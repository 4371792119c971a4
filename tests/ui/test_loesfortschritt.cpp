// A long solve offers a way out; "Lösen" from the window ends with the variant panel.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include "loesfortschritt.h"
#include "sudokuform.h"

namespace {
// Drives the progress report of a long solve and the solve command of the main window.
// LoesFortschrittAnzeigen takes the solutions found so far and returns whether to go on; -1 ends
// the run and removes its window. The first test plays that sequence on a bare parent widget, the
// second clicks the solve button of a real form, whose messages are collected here.
class TestForm : public TSudokuForm {
 public:
  std::vector<std::string> Meldungen;
  void Meldung(const std::string& text) override { Meldungen.push_back(text); }
};

// Looks the window up by object name among the children of eltern; nullptr means none exists.
QProgressDialog* Fenster(QWidget& eltern) {
  return eltern.findChild<QProgressDialog*>("LoesFortschrittDlg");
}
}  // namespace

TEST(LoesFortschritt, FensterErstNachEinerSekundeUndAbbrechen) {
  QWidget eltern;
  EXPECT_TRUE(LoesFortschrittAnzeigen(&eltern, 0));
  EXPECT_TRUE(LoesFortschrittAnzeigen(&eltern, 3));
  EXPECT_EQ(Fenster(eltern), nullptr);
  // Waits past the second; the window is only looked for after the next report, whose 5 its label
  // must show.
  QTest::qWait(1100);
  EXPECT_TRUE(LoesFortschrittAnzeigen(&eltern, 5));
  QProgressDialog* f = Fenster(eltern);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->labelText(), "Bisher gefundene Lösungen: 5");
  auto* knopf = f->findChild<QPushButton*>();
  ASSERT_NE(knopf, nullptr);
  EXPECT_EQ(knopf->text(), "Abbrechen");
  knopf->click();
  EXPECT_FALSE(LoesFortschrittAnzeigen(&eltern, 6));
  EXPECT_TRUE(LoesFortschrittAnzeigen(&eltern, -1));
  // The window is looked up only after pending events have run, so its removal need not be
  // immediate.
  QApplication::processEvents();
  EXPECT_EQ(Fenster(eltern), nullptr);
  // The next solve starts afresh, without a window.
  EXPECT_TRUE(LoesFortschrittAnzeigen(&eltern, 0));
  EXPECT_TRUE(LoesFortschrittAnzeigen(&eltern, 1));
  EXPECT_EQ(Fenster(eltern), nullptr);
  EXPECT_TRUE(LoesFortschrittAnzeigen(&eltern, -1));
}

TEST(LoesFortschritt, LoesenAusDemFenster) {
  TestForm form;
  form.show();
  Gitterlupe& g = form.Kern();
  const std::string raetsel =
      "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
  for (int i = 0; i < 81; ++i)
    if (raetsel[std::size_t(i)] != '0') {
      // The index runs row by row over 1-based cells: i = 2, the first 3, lands in row 1, column
      // 3.
      g.Spielbrett.Setzungen[i / 9 + 1][i % 9 + 1] = raetsel[std::size_t(i)] - '0';
      g.Spielbrett.ClZiffer[i / 9 + 1][i % 9 + 1] = Farben::Schwarz;
    }
  g.Spielbrett.SetzungenStart = g.Spielbrett.Setzungen;
  g.Elemente[Bedienelement::SiZeilenId].Checked = true;
  // Hidden beforehand, so that its visibility after the click comes from the solve.
  g.Elemente[Bedienelement::LoesKommBer].Visible = false;
  form.Spiegeln();
  qobject_cast<QPushButton*>(form.Steuer(Bedienelement::LoesungBer))->click();
  EXPECT_TRUE(form.Steuer(Bedienelement::LoesKommBer)->isVisible());
  EXPECT_EQ(qobject_cast<QLabel*>(form.Steuer(Bedienelement::TextLoes))->text(),
            "Konv.Loesungsvers.(1.Stufe)-> Eindeutige Lösung");
  EXPECT_EQ(qobject_cast<QLabel*>(form.Steuer(Bedienelement::LoesNum))->text(), "4");
  for (int nr = 1; nr <= 14; ++nr)
    EXPECT_EQ(qobject_cast<QCheckBox*>(form.Steuer(KastenDerPruefung(nr)))->isChecked(), nr <= 3 || nr == 8)
        << nr;
  EXPECT_EQ(g.Spielbrett.Setzungen[1][1], 4);
  // The givens were set to Schwarz above, so Aqua marks a digit the solve entered.
  EXPECT_EQ(g.Spielbrett.ClZiffer[1][1], Farben::Aqua);
  EXPECT_TRUE(form.Meldungen.empty());
}
