// How clicks and keys travel: real events on the widgets a user hits, then where each key landed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "sudokuform.h"

namespace {
// The main window with its message boxes recorded instead of shown.
class MeldeForm : public TSudokuForm {
 public:
  std::vector<std::string> Meldungen;
  void Meldung(const std::string& text) override { Meldungen.push_back(text); }
};

class Eingabe : public testing::Test {
 protected:
  void Zeige(TSudokuForm& f) {
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  }
  static void Klick(QWidget* w, QPoint p = {}) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, p.isNull() ? QPoint(w->width() - 3, w->height() / 2) : p);
  }
  static void Taste(TSudokuForm& f, Qt::Key taste, char zeichen = 0) {
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
    if (zeichen)
      QTest::keyClick(ziel, zeichen);
    else
      QTest::keyClick(ziel, taste);
  }
  static void Tippe(TSudokuForm& f, const char* zeichen) {
    for (const char* c = zeichen; *c; ++c) Taste(f, Qt::Key_unknown, *c);
  }
  static QString Text(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    return {};
  }
};
}  // namespace

// A click into the green memo lets the user type there; a click on the grid takes the keys back.
TEST_F(Eingabe, KlickInDenSpeicherUndZurueckInsGitter) {
  MeldeForm form;
  Zeige(form);
  auto* memo = qobject_cast<QPlainTextEdit*>(form.Steuer(Bedienelement::Startdaten));
  ASSERT_NE(memo, nullptr);
  QWidget* bild = form.Steuer(Bedienelement::SImage);
  Klick(bild, QPoint(100, 100));  // cell (2,2)
  Tippe(form, "3");
  const QString vorher = memo->toPlainText();
  Klick(memo->viewport(), QPoint(memo->viewport()->width() - 3, memo->viewport()->height() - 3));
  EXPECT_TRUE(form.Kern().Merker.EingabeInSpeicher);
  EXPECT_FALSE(memo->isReadOnly());
  Tippe(form, "57");
  Taste(form, Qt::Key_Backspace);
  EXPECT_EQ(memo->toPlainText(), vorher + "5");
  EXPECT_EQ(form.Kern().Spielbrett.Setzungen[2][2], 3);
  EXPECT_EQ(form.Kern().Spielbrett.Takt, 1);

  Klick(bild, QPoint(100, 100));
  Tippe(form, "8");
  EXPECT_EQ(form.Kern().Spielbrett.Setzungen[2][2], 8);
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->toPlainText(), vorher + "5");
}

// For every kind of control: the focus starts in the comment line, the user clicks the control,
// types a digit, a letter and Backspace. Grid keys reach cell (2,2); an edit's keys its text.
TEST_F(Eingabe, JedeTasteLandetWoSieHingehoert) {
  enum class Ziel { Gitter, Text };
  const struct Fall {
    const char* steuer;
    Ziel ziel;
    const char* textDanach;  // for Ziel::Text: the edit's text, "*" standing for the text before
    std::function<void(MeldeForm&)> klick;  // a click on the control's right end when empty
    int blatt = 0;                          // the command page that shows the control
  } faelle[] = {
      {"SImage", Ziel::Gitter, "",
       [](MeldeForm& f) { Klick(f.Steuer(Bedienelement::SImage), QPoint(100, 100)); }},
      {"NeuZeichnenBtn", Ziel::Gitter, "", {}},
      {"QuadLoeschCB", Ziel::Gitter, "", {}},
      {"FreieOptionenEd", Ziel::Gitter, "", {}},
      {"BefehlePC", Ziel::Gitter, "",
       [](MeldeForm& f) {
         auto* leiste = qobject_cast<QTabWidget*>(f.Steuer(Bedienelement::BefehlePC))->tabBar();
         Klick(leiste, leiste->tabRect(0).center());
       }},
      {"SudKommentarEd", Ziel::Text, "*5", {}},
      {"MaxAnzLoesEd", Ziel::Text, "15", {}, 1},
      {"ZifPermutEd", Ziel::Text, "123,9875", {}, 2},
      // The cycle takes only 1 to 3: a refused key clears it and types 1.
      {"ZyklusEd", Ziel::Text, "", {}, 2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.steuer);
    MeldeForm form;
    Zeige(form);
    QWidget* steuer = form.Steuer(f.steuer);
    ASSERT_NE(steuer, nullptr);
    qobject_cast<QTabWidget*>(form.Steuer(Bedienelement::BefehlePC))->setCurrentIndex(f.blatt);
    Klick(form.Steuer(Bedienelement::SImage), QPoint(100, 100));
    Klick(form.Steuer(Bedienelement::SudKommentarEd));
    ASSERT_EQ(QApplication::focusWidget(), form.Steuer(Bedienelement::SudKommentarEd));
    const QString vorher = Text(steuer);
    if (f.klick)
      f.klick(form);
    else
      Klick(steuer);
    Tippe(form, "5x");
    const int getippt = form.Kern().Spielbrett.Setzungen[2][2];
    Taste(form, Qt::Key_Backspace);
    if (f.ziel == Ziel::Gitter) {
      EXPECT_EQ(getippt, 5);
      // Backspace deletes the active cell as "l" does.
      EXPECT_EQ(form.Kern().Spielbrett.Setzungen[2][2], 0);
      EXPECT_EQ(form.Meldungen,
                std::vector<std::string>{"Die Eingabe x ist in der aktiven Zelle (2,2) nicht möglich"});
      EXPECT_EQ(Text(form.Steuer(Bedienelement::FreieOptionenEd)),
                QString::number(form.Kern().Spielbrett.AnzOptionen[10][10]));
    } else {
      EXPECT_EQ(form.Kern().Spielbrett.Setzungen[2][2], 0);
      EXPECT_TRUE(form.Meldungen.empty());
      EXPECT_EQ(Text(steuer), QString(f.textDanach).replace("*", vorher));
    }
  }
}

// Each kind of modal window, closed without an answer, gives the keyboard back to the grid.
TEST_F(Eingabe, NachJedemModalenFensterGehtDieZifferInsGitter) {
  TSudokuForm form;
  Zeige(form);
  Klick(form.Steuer(Bedienelement::SImage), QPoint(100, 100));
  std::vector<std::string> geschlossen;
  // Closes every modal window that opens while the action runs, as Escape would.
  auto schliessend = [&](const std::function<void()>& tat) {
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        geschlossen.push_back(d->metaObject()->className());
        d->reject();
      }
    });
    wache.start(10);
    tat();
  };
  const struct Fall {
    const char* fenster;
    std::function<void()> tat;
  } faelle[] = {
      {"TInfoForm", [&] { Klick(form.Steuer(Bedienelement::KonsequenzBtn)); }},
      {"QMessageBox", [&] { Tippe(form, "x"); }},
      {"QFileDialog", [&] { Klick(form.Steuer(Bedienelement::OeffnenBt)); }},
      {"TInfoForm", [&] { form.FrageDialog("Frage", "Sollen die bisherigen Lösungen gelöscht werden?"); }},
  };
  char ziffer = '1';
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.fenster);
    geschlossen.clear();
    schliessend(f.tat);
    EXPECT_EQ(geschlossen, std::vector<std::string>{f.fenster});
    // Whatever the desktop does, the main window is active again once the modal one is gone.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    const char z[] = {++ziffer, 0};
    Tippe(form, z);
    EXPECT_EQ(form.Kern().Spielbrett.Setzungen[2][2], ziffer - '0');
  }
}
