// Arrow keys, deletion keys, shortcuts, the clipboard, the grid's context menu and printing, each
// through the real events a user causes.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "fenster_hilfe.h"
#include "hilfeerz.h"
#include "hilfeform.h"
#include "sudokuform.h"
#include "zwischenablage_druck.h"

namespace {

constexpr const char* kRaetsel =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

class NotizForm : public TSudokuForm {
 public:
  std::vector<std::string> Hinweise, Meldungen;
  void HinweisDialog(const std::string& titel, const std::string& text, const std::string&) override {
    Hinweise.push_back(titel + "|" + text);
  }
  void Meldung(const std::string& text) override { Meldungen.push_back(text); }
};

class Gewohnheiten : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZeigeAktiv(form));
    bild = form.Steuer("SImage");
    kommentar = qobject_cast<QLineEdit*>(form.Steuer("SudKommentarEd"));
  }
  Gitterlupe& K() { return form.Kern(); }
  // The pixel of the middle of cell (z, s).
  QPoint Zelle(int z, int s) const { return QPoint(31 + (s - 1) * 45 + 20, 31 + (z - 1) * 45 + 20); }
  void Klick(int z, int s, Qt::MouseButton knopf = Qt::LeftButton) {
    QTest::mouseClick(bild, knopf, {}, Zelle(z, s));
  }
  void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = {}) {
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QTest::keyClick(ziel, taste, mod);
  }
  std::pair<int, int> Aktiv() { return {K().B.Aktive_Zeile, K().B.Aktive_Spalte}; }

  NotizForm form;
  QWidget* bild = nullptr;
  QLineEdit* kommentar = nullptr;
};

TEST_F(Gewohnheiten, PfeileBewegenDasAktiveFeldEntfUndRuecktasteLoeschen) {
  form.Steuer("NeuBt")->setFocus();  // a button: the arrows would move the focus on
  Taste(Qt::Key_Right);
  EXPECT_EQ(Aktiv(), std::pair(1, 1)) << "no active cell: the first becomes active";
  Taste(Qt::Key_Right);
  Taste(Qt::Key_Down);
  Taste(Qt::Key_Down);
  Taste(Qt::Key_Left);
  Taste(Qt::Key_Up);
  EXPECT_EQ(Aktiv(), std::pair(2, 1));
  EXPECT_EQ(QApplication::focusWidget(), form.Steuer("NeuBt"));
  QTest::keyClick(QApplication::focusWidget(), '7');
  ASSERT_EQ(K().B.Setzungen[2][1], 7);
  Taste(Qt::Key_Delete);
  EXPECT_EQ(K().B.Setzungen[2][1], 0);
  QTest::keyClick(QApplication::focusWidget(), '6');
  Taste(Qt::Key_Backspace);
  EXPECT_EQ(K().B.Setzungen[2][1], 0);
  EXPECT_EQ(K().B.Takt, 0);
  EXPECT_TRUE(form.Meldungen.empty());

  // In the comment line the keys keep their meaning there.
  kommentar->setFocus();
  kommentar->setText("abc");
  Taste(Qt::Key_Left);
  Taste(Qt::Key_Backspace);
  EXPECT_EQ(kommentar->text(), "ac");
  EXPECT_EQ(Aktiv(), std::pair(2, 1));
}

TEST_F(Gewohnheiten, RueckgaengigUndWiederholenAuchAusDerKommentarzeile) {
  Klick(3, 3);
  QTest::keyClick(QApplication::focusWidget(), '4');
  Klick(3, 4);
  QTest::keyClick(QApplication::focusWidget(), '5');
  kommentar->setFocus();
  const QString text = kommentar->text();
  Taste(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(K().B.Setzungen[3][4], 0);
  EXPECT_EQ(K().B.Setzungen[3][3], 4);
  Taste(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(K().B.Setzungen[3][3], 0);
  Taste(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(K().B.Setzungen[3][3], 4);
  Taste(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(K().B.Setzungen[3][4], 5);
  EXPECT_EQ(kommentar->text(), text) << "the shortcut never reaches the edit";
  EXPECT_EQ(qobject_cast<QLineEdit*>(form.Steuer("FreieOptionenEd"))->text().toStdString(),
            std::to_string(K().B.ZaehleOptionen()));
}

TEST_F(Gewohnheiten, KopierenUndEinfuegenUeberDieZwischenablage) {
  QClipboard* ablage = QGuiApplication::clipboard();
  std::string block;
  for (int z = 0; z < 9; ++z) block += std::string(kRaetsel).substr(std::size_t(z) * 9, 9) + "\n";
  ablage->setText(QString::fromStdString(block));
  Taste(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(K().B.Setzungen[1][1], 5);
  EXPECT_EQ(K().B.ClZiffer[1][1], Farben::Schwarz);
  EXPECT_TRUE(kommentar->text().startsWith("Aus der Zwischenablage eingefügt "));

  ablage->clear();
  kommentar->setFocus();
  Taste(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ablage->text(), QString(kRaetsel).replace('0', '.'));

  ablage->setText("kein Rätsel");
  Taste(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(form.Hinweise.size(), 1u);
  EXPECT_TRUE(form.Hinweise[0].starts_with("Rätsel einfügen|Die Zwischenablage enthält kein Rätsel."));
  EXPECT_EQ(K().B.Setzungen[1][1], 5);
  EXPECT_TRUE(kommentar->text().startsWith("Aus der Zwischenablage eingefügt ")) << "not pasted as text";
}

TEST_F(Gewohnheiten, KontextmenueDesGitters) {
  Klick(4, 6, Qt::RightButton);
  EXPECT_EQ(Aktiv(), std::pair(4, 6));
  QContextMenuEvent rechts(QContextMenuEvent::Mouse, Zelle(4, 6), bild->mapToGlobal(Zelle(4, 6)));
  QApplication::sendEvent(bild, &rechts);
  auto* menue = bild->findChild<QMenu*>("GitterMenue");
  ASSERT_NE(menue, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menue));
  QStringList eintraege;
  for (QAction* a : menue->actions())
    if (!a->isSeparator()) eintraege << a->text() + " " + a->shortcut().toString(QKeySequence::PortableText);
  EXPECT_EQ(eintraege, QStringList({"Rückgängig Ctrl+Z", "Wiederholen Ctrl+Shift+Z", "Rätsel kopieren Ctrl+C",
                                    "Rätsel einfügen Ctrl+V", "Drucken … Ctrl+P", "Nächster Schritt Ctrl+H",
                                    "Fehler zeigen Ctrl+F", "Lösungsweg … Ctrl+L", "Neues Rätsel … Ctrl+N",
                                    "Tasten und Kürzel … "}));

  QGuiApplication::clipboard()->setText(kRaetsel);
  QAction* einfuegen = menue->actions()[3];
  QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(einfuegen).center());
  EXPECT_EQ(K().B.Setzungen[1][2], 3);
  EXPECT_FALSE(menue->isVisible());

  // The last entry lists the keys in a help window of their own.
  QApplication::sendEvent(bild, &rechts);
  QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(menue->actions().back()).center());
  const int fenster = HfNummer("Hilfe - Tasten und Kürzel");
  ASSERT_GE(fenster, 0);
  const QStringList& text = HfVersionForm[std::size_t(fenster)]->HfText;
  EXPECT_EQ(text.value(0), "Tasten und Kürzel");
  for (const char* zeile : {"Strg+Z   Rückgängig", "Strg+Umschalt+Z   Wiederholen", "Strg+Y   Wiederholen",
                            "Strg+C   Rätsel kopieren", "Strg+V   Rätsel einfügen", "Strg+P   Drucken …",
                            "Strg+H   Nächster Schritt", "Strg+F   Fehler zeigen", "Strg+L   Lösungsweg …"})
    EXPECT_TRUE(text.contains(zeile)) << zeile;
}

// The page as the PDF printer writes it: the heading above a grid as wide as the page allows.
TEST_F(Gewohnheiten, DruckenInEinePdfDatei) {
  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  ASSERT_FALSE(pdftoppm.isEmpty()) << "poppler-utils renders the page";
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath("gitter.pdf");
  kommentar->setText("Zum Drucken");
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(pfad);
  Drucke(form, drucker);
  QFile pdf(pfad);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  EXPECT_TRUE(form.Meldungen.empty());

  QProcess::execute(pdftoppm, {"-r", "50", "-png", "-singlefile", pfad, ordner.filePath("seite")});
  QImage seite(ordner.filePath("seite.png"));
  ASSERT_FALSE(seite.isNull());
  // The red lines of the grid: their box must be square, fill most of the page's width, and
  // carry the four box lines across it.
  QRect rot;
  for (int y = 0; y < seite.height(); ++y)
    for (int x = 0; x < seite.width(); ++x) {
      const QColor c = seite.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) rot |= QRect(x, y, 1, 1);
    }
  ASSERT_FALSE(rot.isEmpty());
  EXPECT_NEAR(rot.width(), rot.height(), 3);
  EXPECT_GT(rot.width(), seite.width() * 3 / 4);
  int roteZeilen = 0;
  for (int y = rot.top(); y <= rot.bottom(); ++y) {
    int n = 0;
    for (int x = rot.left(); x <= rot.right(); ++x)
      n += seite.pixelColor(x, y).red() > 200 && seite.pixelColor(x, y).green() < 80;
    roteZeilen += n > rot.width() * 9 / 10;
  }
  EXPECT_GE(roteZeilen, 4);
  // The heading: dark pixels above the grid.
  int dunkel = 0;
  for (int y = 0; y < rot.top(); ++y)
    for (int x = 0; x < seite.width(); ++x) dunkel += qGray(seite.pixel(x, y)) < 100;
  EXPECT_GT(dunkel, 20);
  // The picture on screen is untouched by drawing the page.
  EXPECT_EQ(form.Leinwand().Bild().size(), QSize(465, 465));
}

}  // namespace
