// The menus "Datei", "Ansicht" and "Hilfe" under real keys: the saves and Öffnen run the buttons'
// commands, the print dialog proposes a name, and the window grows and shrinks as a whole.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>
#include <utility>

#include "ansicht.h"
#include "aufzeichnende_form.h"
#include "fenster_hilfe.h"
#include "hilfeerz.h"
#include "hilfeform.h"
#include "letzterordner.h"

namespace {

constexpr const char* kRaetsel =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

// Answers the file dialogs with a file of the test's folder and counts them.
class DateiForm : public AufzeichnendeForm {
 public:
  QString Pfad;
  int Gefragt = 0;
  std::optional<std::string> DateiZumOeffnen() override { return Antwort(); }
  std::optional<std::string> DateiZumSpeichern() override { return Antwort(); }

 private:
  std::optional<std::string> Antwort() {
    ++Gefragt;
    return Pfad.toStdString();
  }
};

class Ansicht_ : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZeigeAktiv(form));
    QGuiApplication::clipboard()->setText(kRaetsel);
    Taste(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(K().Spielbrett.Setzungen[1][1], 5);
  }
  void TearDown() override { SetzeAnsichtsgroesse(form, 100); }
  Gitterlupe& K() { return form.Kern(); }
  void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = {}) {
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QTest::keyClick(ziel, taste, mod);
  }
  // Opens menu `alt` with Alt and its letter, then the entry with its letter.
  void ImMenue(Qt::Key alt, Qt::Key eintrag) {
    Taste(alt, Qt::AltModifier);
    QWidget* menue = QApplication::activePopupWidget();
    ASSERT_NE(menue, nullptr);
    QTest::keyClick(menue, eintrag);
  }
  QWidget* W(const char* name) { return form.Steuer(name); }

  DateiForm form;
};

// "Öffnen …" and "Daten speichern …" ask for a file as the buttons do and do what they do.
TEST_F(Ansicht_, DateiMenueFuehrtDieKnoepfeAus) {
  QTemporaryDir ordner;
  form.Pfad = ordner.filePath("raetsel.txt");
  Taste(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(form.Gefragt, 1);
  QFile datei(form.Pfad);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(datei.readAll()).contains("\n530070000")) << "the button's format";

  QTest::mouseClick(W("NeuBt"), Qt::LeftButton);
  ASSERT_EQ(K().Spielbrett.Setzungen[1][1], 0);
  ImMenue(Qt::Key_D, Qt::Key_F);
  EXPECT_EQ(form.Gefragt, 2);
  EXPECT_EQ(K().Spielbrett.Setzungen[1][1], 5);
  EXPECT_TRUE(form.Meldungen.empty()) << form.Meldungen.front();

  // F1 opens the general help, as the button "Hilfe" does.
  Taste(Qt::Key_F1);
  EXPECT_GE(HfNummer("Hilfe - allgemein"), 0);
}

// The print dialog proposes the comment line as the file's name, in the folder last used.
TEST_F(Ansicht_, DruckdialogSchlaegtDenKommentarAlsNamenVor) {
  QTemporaryDir ordner;
  LetzterOrdner() = ordner.path();
  qobject_cast<QLineEdit*>(W("SudKommentarEd"))->setText("Stufe 5: aus der Zeitung");
  QString vorgeschlagen, name;
  QTimer takt;
  QObject::connect(&takt, &QTimer::timeout, [&] {
    QWidget* offen = QApplication::activeModalWidget();
    if (auto* druck = qobject_cast<QPrintDialog*>(offen)) {
      vorgeschlagen = druck->printer()->outputFileName();
      name = druck->printer()->docName();
      druck->reject();
    } else if (auto* art = qobject_cast<QDialog*>(offen)) {
      QTest::keyClick(art, Qt::Key_Return);
    }
  });
  takt.start(10);
  Taste(Qt::Key_P, Qt::ControlModifier);
  takt.stop();
  LetzterOrdner().clear();
  EXPECT_EQ(name, "Stufe 5 aus der Zeitung");
  EXPECT_EQ(vorgeschlagen, ordner.filePath("Stufe 5 aus der Zeitung.pdf"));
}

// Every caption whole in its control at the window's size: the same measures as the design's.
void ErwarteGanzeBeschriftungen(TSudokuForm& form) {
  int geprueft = 0;
  for (QWidget* w : form.findChildren<QWidget*>()) {
    const std::string name = w->objectName().toStdString();
    const QFontMetrics fm(w->font());
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      EXPECT_LE(fm.horizontalAdvance(b->text()) + 8, b->width()) << name;
      EXPECT_LE(fm.height(), b->height()) << name;
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      EXPECT_LE(w->sizeHint().width(), w->width()) << name;
    } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->objectName().isEmpty()) {
      if (l->wordWrap())
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << name;
      else
        EXPECT_LE(fm.horizontalAdvance(l->text()), l->width()) << name;
    } else {
      continue;
    }
    ++geprueft;
  }
  EXPECT_GT(geprueft, 100);
}

// Ctrl++ and Ctrl+- step the whole window between 100 % and 200 %; the grid grows with it and a
// click still hits the cell under the mouse; Ctrl+0 gives back the design, pixel for pixel.
TEST_F(Ansicht_, FensterWaechstAlsGanzesUndKehrtGenauZurueck) {
  QWidget* gitter = W("SImage");
  QWidget* neu = W("NeuBt");
  const QRect neuVorher = neu->geometry();
  const QSize fensterVorher = form.size();
  const int schriftVorher = neu->font().pixelSize();
  K().Spielbrett.Aktive_Zeile = K().Spielbrett.Aktive_Spalte = 0;
  K().ZeichneGanzNeu();
  const QImage bildVorher = gitter->grab().toImage();
  const QFont appVorher = QApplication::font();

  for (const int soll : {125, 150, 175, 200, 200}) {
    Taste(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(Ansichtsgroesse(form), soll);
    SCOPED_TRACE(soll);
    EXPECT_EQ(gitter->width(), qRound(465 * soll / 100.0));
    EXPECT_EQ(neu->width(), qRound(neuVorher.width() * soll / 100.0));
    EXPECT_EQ(neu->font().pixelSize(), qRound(schriftVorher * soll / 100.0));
    if (soll == 150 || soll == 200) ErwarteGanzeBeschriftungen(form);
  }
  EXPECT_GT(QFontInfo(QApplication::font()).pixelSize(), QFontInfo(appVorher).pixelSize())
      << "the notices grow as well";

  // At 200 % a click into the middle of cell (4, 6) makes it active and a digit lands there.
  const Geometrie& g = K().Raster;
  QTest::mouseClick(gitter, Qt::LeftButton, {}, QPoint((g.X0(6) + 20) * 2, (g.Y0(4) + 20) * 2));
  EXPECT_EQ(std::pair(K().Spielbrett.Aktive_Zeile, K().Spielbrett.Aktive_Spalte), std::pair(4, 6));
  QTest::keyClick(QApplication::focusWidget(), '1');
  EXPECT_EQ(K().Spielbrett.Setzungen[4][6], 1);
  Taste(Qt::Key_Z, Qt::ControlModifier);

  Taste(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(Ansichtsgroesse(form), 175);
  Taste(Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(Ansichtsgroesse(form), 100);
  EXPECT_EQ(neu->geometry(), neuVorher);
  EXPECT_EQ(form.size(), fensterVorher);
  EXPECT_EQ(QApplication::font(), appVorher);
  K().Spielbrett.Aktive_Zeile = K().Spielbrett.Aktive_Spalte = 0;
  K().ZeichneGanzNeu();
  EXPECT_EQ(gitter->grab().toImage(), bildVorher);
  Taste(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(Ansichtsgroesse(form), 100) << "100 % is the smallest";
}

// The window starts at the step the desktop's font asks for: its default size opens the design,
// a larger font a larger window.
TEST(AnsichtBeimStart, FolgtDerSchriftDesDesktops) {
  const QFont vorher = QApplication::font();
  struct Fall {
    int Pixel, Prozent;
  } faelle[] = {{12, 100}, {14, 100}, {17, 125}, {20, 150}, {27, 200}, {40, 200}};
  for (const Fall& f : faelle) {
    QFont s = vorher;
    s.setPixelSize(f.Pixel);
    QApplication::setFont(s);
    EXPECT_EQ(AnsichtNachDesktopschrift(), f.Prozent) << f.Pixel;
  }
  QApplication::setFont(vorher);
}

}  // namespace
