// The main window as a user meets it: clicks and keys on the real widgets, pixels of the grid.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "fenster_hilfe.h"
#include "sudokuform.h"

namespace {
// The main window with its dialogs recorded instead of shown.
class TestForm : public TSudokuForm {
 public:
  std::vector<std::string> Meldungen, Hinweise;
  void Meldung(const std::string& text) override { Meldungen.push_back(text); }
  // Kept as "title|text"; the third argument is dropped.
  void HinweisDialog(const std::string& titel, const std::string& text, const std::string&) override {
    Hinweise.push_back(titel + "|" + text);
  }
  // Answers no at once, so no test waits on a question.
  bool FrageDialog(const std::string&, const std::string&) override { return false; }
};

// googletest builds a new fixture for each test, so every test starts with its own window. Clicks
// go to bild and pixels are read from the canvas image, both in the same coordinates.
class Hauptfenster : public testing::Test {
 protected:
  void SetUp() override {
    // Keys are sent to the focus widget, which needs an active window; if this fails, the test
    // body does not run.
    ASSERT_TRUE(ZeigeAktiv(form));
    bild = form.Steuer(Bedienelement::SImage);
    ASSERT_NE(bild, nullptr);
  }
  // Masks off the alpha byte, so that opaque red, 0xFFFF0000, equals kRot.
  QRgb Pixel(int x, int y) { return form.Leinwand().Bild().pixel(x, y) & 0xFFFFFF; }
  void Klick(int x, int y) { QTest::mouseClick(bild, Qt::LeftButton, {}, QPoint(x, y)); }
  // Sends the key where the focus is, as typing would, and to the form if nothing has it. A test
  // that focuses an edit field therefore types into that field.
  void Taste(char c) {
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QTest::keyClick(ziel, c);
  }

  TestForm form;
  QWidget* bild = nullptr;
  static constexpr QRgb kRot = 0xFF0000, kBlau = 0x0000FF, kWeiss = 0xFFFFFF;
};
}  // namespace

TEST_F(Hauptfenster, StartzustandImFenster) {
  EXPECT_EQ(form.windowTitle(), "Gitterlupe");
  EXPECT_EQ(bild->parentWidget()->size(), QSize(1008, 791));
  EXPECT_EQ(bild->size(), QSize(465, 465));
  // On the empty grid all 81 cells have 9 options each, which makes 729.
  EXPECT_EQ(qobject_cast<QLineEdit*>(form.Steuer(Bedienelement::FreieOptionenEd))->text(), "729");
  EXPECT_EQ(qobject_cast<QPushButton*>(form.Steuer(Bedienelement::NeuBt))->text(), "Ende Eingabe Startwerte");
  EXPECT_TRUE(qobject_cast<QLineEdit*>(form.Steuer(Bedienelement::SudKommentarEd))
                  ->text()
                  .startsWith("Kommentar zum SUDOKU "));
}

TEST_F(Hauptfenster, GitterlinienUndZellen) {
  // The box lines stand 135 pixels apart, three cells of 45. Each value is checked as x of a
  // vertical and as y of a horizontal line.
  for (int k : {28, 163, 298, 433}) {
    EXPECT_EQ(Pixel(k, 100), kRot) << k;
    EXPECT_EQ(Pixel(100, k), kRot) << k;
  }
  EXPECT_EQ(Pixel(10, 200), kRot);  // outer frame
  EXPECT_EQ(Pixel(31, 50), kBlau);  // outline of cell (1,1)
  EXPECT_EQ(Pixel(71, 50), kBlau);
  EXPECT_EQ(Pixel(5, 5), kWeiss);
  EXPECT_EQ(Pixel(73, 50), kWeiss);  // the gap between two cells
}

TEST_F(Hauptfenster, KlicksAktivierenZellen) {
  // Left of and above the first box line at 28, yet the click still counts for cell (1,1).
  Klick(5, 5);
  EXPECT_EQ(form.Kern().Spielbrett.Aktive_Zeile, 1);
  EXPECT_EQ(form.Kern().Spielbrett.Aktive_Spalte, 1);
  EXPECT_EQ(Pixel(31, 50), kRot);
  // Past the last box line at 433 but inside the image: no cell is active, which row 0 stands for,
  // and the old cell's outline turns blue again.
  Klick(440, 100);
  EXPECT_EQ(form.Kern().Spielbrett.Aktive_Zeile, 0);
  EXPECT_EQ(Pixel(31, 50), kBlau);
  // x = 73 is the white gap after the outline at 71; it still belongs to column 1.
  Klick(73, 40);
  EXPECT_EQ(form.Kern().Spielbrett.Aktive_Spalte, 1);
}

TEST_F(Hauptfenster, TastenErreichenDasGitterAberNichtDieEdits) {
  Klick(100, 100);  // cell (2,2)
  Taste('7');
  EXPECT_EQ(form.Kern().Spielbrett.Setzungen[2][2], 7);
  EXPECT_NE(qobject_cast<QLineEdit*>(form.Steuer(Bedienelement::FreieOptionenEd))->text(), "729");
  Taste('x');
  // Exactly one message also shows that the valid 7 before it raised none.
  ASSERT_EQ(form.Meldungen.size(), 1u);
  EXPECT_EQ(form.Meldungen[0], "Die Eingabe x ist in der aktiven Zelle (2,2) nicht möglich");

  auto* kommentar = qobject_cast<QLineEdit*>(form.Steuer(Bedienelement::SudKommentarEd));
  kommentar->setFocus();
  kommentar->setText("Mein");
  Taste('5');
  EXPECT_EQ(kommentar->text(), "Mein5");
  // Typed text must reach the kernel's copy of the field as well as the widget.
  EXPECT_EQ(form.Kern().Elemente[Bedienelement::SudKommentarEd].Text, "Mein5");
  // Still 1 from the 7: the 5 typed into the comment made no entry on the board.
  EXPECT_EQ(form.Kern().Spielbrett.Takt, 1);
}

TEST_F(Hauptfenster, DoppelklickLoescht) {
  Klick(100, 100);
  Taste('7');
  QTest::mouseDClick(bild, Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(form.Kern().Spielbrett.Setzungen[2][2], 0);
  // Deleting takes the count back from 1 to 0.
  EXPECT_EQ(form.Kern().Spielbrett.Takt, 0);
}

TEST_F(Hauptfenster, HinweisrahmenImBild) {
  // These arguments frame the middle box, from 163 to 298 in both directions. The loop samples
  // both vertical edges at the corners and halfway down.
  form.Kern().ZeichneHinweis(3, 5);
  for (int y : {163, 230, 298}) {
    EXPECT_EQ(Pixel(163, y), kBlau) << y;
    EXPECT_EQ(Pixel(298, y), kBlau) << y;
  }
  EXPECT_EQ(Pixel(230, 163), kBlau);
  EXPECT_EQ(Pixel(28, 230), kRot);  // the other box lines stay red
  // Redrawing drops the frame, and the box line beneath is red again.
  form.Kern().Befehl(Bedienelement::NeuZeichnenBtn);
  EXPECT_EQ(Pixel(163, 230), kRot);
}

TEST_F(Hauptfenster, NurDasAktuelleBlattIstSichtbar) {
  auto* seiten = qobject_cast<QTabWidget*>(form.Steuer(Bedienelement::BefehlePC));
  ASSERT_NE(seiten, nullptr);
  form.Spiegeln();
  EXPECT_TRUE(form.Steuer(Bedienelement::LoesTS)->isVisible());
  EXPECT_FALSE(form.Steuer(Bedienelement::AutoLTS)->isVisible());
  EXPECT_FALSE(form.Steuer(Bedienelement::TransformatinsTS)->isVisible());
  // Page indexes start at 0, so this is the third page. Spiegeln runs before the visibility of the
  // pages is checked.
  seiten->setCurrentIndex(2);
  form.Spiegeln();
  EXPECT_FALSE(form.Steuer(Bedienelement::LoesTS)->isVisible());
  EXPECT_TRUE(form.Steuer(Bedienelement::TransformatinsTS)->isVisible());
}

TEST_F(Hauptfenster, KlickAufDieFreieFlaecheDesVariantenfeldsVerbirgtEs) {
  QWidget* feld = form.Steuer(Bedienelement::LoesKommBer);
  QWidget* etikett = form.Steuer(Bedienelement::LoesNum);
  ASSERT_TRUE(feld && etikett);
  ASSERT_TRUE(feld->isVisible());
  // A click on a child label must not act as a click on the panel around it.
  QTest::mouseClick(etikett, Qt::LeftButton, {}, QPoint(2, 2));  // a label inside: nothing
  EXPECT_TRUE(feld->isVisible());
  // Three pixels in from the bottom right corner, on the panel's own surface.
  QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(feld->width() - 3, feld->height() - 3));
  EXPECT_FALSE(feld->isVisible());
  // Hiding must be recorded in the kernel's Elemente too, not just in the widget.
  EXPECT_FALSE(form.Kern().Elemente[Bedienelement::LoesKommBer].Visible);
}

TEST_F(Hauptfenster, GruenesFeldZeigtDenSpeicherNachDenKnoepfen) {
  auto* label = qobject_cast<QLabel*>(form.Steuer(Bedienelement::Label15));
  auto* memo = qobject_cast<QPlainTextEdit*>(form.Steuer(Bedienelement::Startdaten));
  ASSERT_TRUE(label && memo);
  EXPECT_EQ(label->text(), "Kein Zwischenwert");
  Klick(100, 100);
  Taste('7');
  QTest::mouseClick(qobject_cast<QPushButton*>(form.Steuer(Bedienelement::DatenSp)), Qt::LeftButton);
  // Saving the unchanged board again still adds a second entry. The label gives the entry shown
  // and, in brackets, the total: "2 (2)" here, "1 (2)" after stepping back.
  QTest::mouseClick(qobject_cast<QPushButton*>(form.Steuer(Bedienelement::DatenSp)), Qt::LeftButton);
  EXPECT_EQ(label->text(), "Zwischenwert 2 (2)");
  // Splits at the line feed, character 10. Index 3 is the fourth line and holds row 2 of the grid,
  // with the 7 in column 2; value() gives an empty string if the memo is shorter, so the check
  // fails without a crash.
  EXPECT_EQ(memo->toPlainText().split(QChar(10)).value(3), QString("070 000 000"));
  QTest::mouseClick(qobject_cast<QPushButton*>(form.Steuer(Bedienelement::RSp)), Qt::LeftButton);
  EXPECT_EQ(label->text(), "Zwischenwert 1 (2)");
  QTest::mouseClick(qobject_cast<QPushButton*>(form.Steuer(Bedienelement::DatenLoe)), Qt::LeftButton);
  // Of the two saved entries one is left after the delete button.
  EXPECT_EQ(form.Kern().Zwischenstaende.AnzZW(), 1);
}
