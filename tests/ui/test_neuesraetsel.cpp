// "Neues Rätsel …" as a user meets it: Ctrl+N, the question answered with real clicks, the
// puzzle loaded as start values; cancelling leaves the board alone.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "generator/erzeuger.h"
#include "neuesraetsel.h"
#include "sudokuform.h"

namespace {
class TestForm : public TSudokuForm {
 public:
  std::vector<std::string> Meldungen;
  void Meldung(const std::string& text) override { Meldungen.push_back(text); }
};

// Answers the question window as soon as it is up: picks the Stufe by its index and the
// symmetry, then clicks "Erzeugen" or "Abbrechen"; afterwards, with abbrechen set, also clicks
// "Abbrechen" in the progress window.
class Antwort : public QObject {
 public:
  Antwort(int stufenIndex, bool symmetrisch, bool erzeugen, bool fortschrittAbbrechen = false) {
    auto* uhr = new QTimer(this);
    QObject::connect(uhr, &QTimer::timeout, this, [=, this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      if (modal->objectName() == "NeuesRaetselDlg") {
        Gefragt = true;
        modal->findChild<QComboBox*>("StufeCB")->setCurrentIndex(stufenIndex);
        if (modal->findChild<QCheckBox*>("SymmetrischCB")->isChecked() != symmetrisch)
          QTest::mouseClick(modal->findChild<QCheckBox*>("SymmetrischCB"), Qt::LeftButton);
        auto* knoepfe = modal->findChild<QDialogButtonBox*>();
        QTest::mouseClick(knoepfe->button(erzeugen ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
      } else if (fortschrittAbbrechen && modal->objectName() == "NeuesRaetselFortschrittDlg") {
        Fortschritt = true;
        QTest::mouseClick(modal->findChild<QPushButton*>(), Qt::LeftButton);
      }
    });
    uhr->start(0);
  }
  bool Gefragt = false;
  bool Fortschritt = false;
};

class NeuesRaetselTest : public testing::Test {
 protected:
  void SetUp() override {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  void StrgN() {
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QTest::keyClick(ziel, Qt::Key_N, Qt::ControlModifier);
  }
  QString Kommentar() { return qobject_cast<QLineEdit*>(form.Steuer(Bedienelement::SudKommentarEd))->text(); }
  Einzeilig::Ziffern Brett() {
    Einzeilig::Ziffern r{};
    for (int i = 0; i < 81; ++i)
      r[std::size_t(i)] = uint8_t(form.Kern().Spielbrett.Setzungen[i / 9 + 1][i % 9 + 1]);
    return r;
  }

  TestForm form;
};
}  // namespace

TEST_F(NeuesRaetselTest, StrgNLaedtEinRaetselDerGewaehltenStufe) {
  const QString vorher = Kommentar();
  Antwort antwort(1, true, true);
  StrgN();
  ASSERT_TRUE(antwort.Gefragt);
  Gitterlupe& g = form.Kern();
  const QString kommentar = Kommentar();
  ASSERT_TRUE(kommentar.startsWith("Erzeugtes Rätsel, 2. Stufe, symmetrisch, Saat "))
      << kommentar.toStdString();
  // The seed of the comment makes the same puzzle again.
  const uint64_t saat = kommentar.section("Saat ", 1).section(' ', 0, 0).toULongLong();
  Erzeuger erzeuger;
  const Einzeilig::Ziffern raetsel = Brett();
  EXPECT_EQ(erzeuger.Erzeuge({2, true, saat}).Raetsel, raetsel);
  EXPECT_EQ(erzeuger.Stufe(raetsel), 2);
  // Loaded as "Öffnen" loads: black start values, start-value entry ended.
  int vorgaben = 0;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (g.Spielbrett.Setzungen[z][s] != 0) {
        ++vorgaben;
        EXPECT_EQ(g.Spielbrett.ClZiffer[z][s], Farben::Schwarz);
      }
  EXPECT_GE(vorgaben, 17);
  EXPECT_LT(vorgaben, 81);
  EXPECT_EQ(g.Spielbrett.SetzungenStart, g.Spielbrett.Setzungen);
  EXPECT_FALSE(g.Merker.EingabeStartwerte);
  EXPECT_EQ(qobject_cast<QPushButton*>(form.Steuer(Bedienelement::NeuBt))->text(), "Neu");
  EXPECT_TRUE(form.Meldungen.empty());

  // One undo step takes the whole new puzzle back, comment line included.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_Z,
                  Qt::ControlModifier);
  EXPECT_EQ(Brett(), Einzeilig::Ziffern{});
  EXPECT_EQ(Kommentar(), vorher);
}

TEST_F(NeuesRaetselTest, AbbrechenLaesstDasBrettStehen) {
  const QString vorher = Kommentar();
  {
    Antwort antwort(0, false, false);
    StrgN();
    ASSERT_TRUE(antwort.Gefragt);
  }
  EXPECT_EQ(Kommentar(), vorher);
  EXPECT_EQ(Brett(), Einzeilig::Ziffern{});
  // Stopped while making: the progress window is up at once here.
  Antwort antwort(4, false, true, true);
  NeuesRaetsel(form, std::chrono::milliseconds(0));
  EXPECT_TRUE(antwort.Fortschritt);
  EXPECT_EQ(Kommentar(), vorher);
  EXPECT_EQ(Brett(), Einzeilig::Ziffern{});
  EXPECT_TRUE(form.Meldungen.empty());
  EXPECT_EQ(form.findChild<QProgressDialog*>(), nullptr);
}
