// "Lösungsweg …" under real hands: Ctrl+L opens the list of steps, moving through it shows each
// step's board and frames on the grid, and closing the window gives the board back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <bit>
#include <functional>

#include "fenster_hilfe.h"
#include "hinweise/weiterweg.h"
#include "sudokuform.h"

namespace {
constexpr const char* kRaetsel =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

constexpr const char* kWeiter =
    "060170000000248005400000001147020068090000002050060070000756000615080000080000000";

void Taste(QWidget* ziel, Qt::Key taste, Qt::KeyboardModifiers mod = {}) {
  ASSERT_NE(ziel, nullptr);
  QTest::keyClick(ziel, taste, mod);
}

// Opens "Lösungsweg …" with Ctrl+L and, once its modal loop runs, hands the window and its list
// to tun; then Escape closes it, and whatever failed in tun, the window closes, so that the test
// cannot hang.
void MitWegfenster(const std::function<void(QWidget& fenster, QPlainTextEdit& text)>& tun) {
  QTimer takt;
  QObject::connect(&takt, &QTimer::timeout, [&] {
    auto* fenster = QApplication::activeModalWidget();
    if (!fenster || fenster->objectName() != "LoesungswegForm") return;
    takt.stop();
    tun(*fenster, *fenster->findChild<QPlainTextEdit*>("WegText"));
    Taste(fenster->focusWidget(), Qt::Key_Escape);
    if (fenster->isVisible()) fenster->close();
  });
  takt.start(10);
  Taste(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
}
}  // namespace

TEST(LoesungswegFenster, ZeigtJedenSchrittUndGibtDasBrettZurueck) {
  TSudokuForm form;
  ASSERT_TRUE(ZeigeAktiv(form));
  Gitterlupe& k = form.Kern();
  QGuiApplication::clipboard()->setText(kRaetsel);
  Taste(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(k.Spielbrett.Setzungen[1][1], 5);
  const Brett vorher = k.Spielbrett;

  int zeilen = 0;
  bool wieVorher = false, spaeterWeniger = false;
  QRgb rahmen = 0;
  MitWegfenster([&](QWidget& fenster, QPlainTextEdit& text) {
    zeilen = text.document()->blockCount();
    // The first line: the board as it stands, and the unit of the hint's first step framed in
    // blue: row 5, whose cell (5,5) has one candidate left.
    wieVorher = k.Spielbrett.Setzungen == vorher.Setzungen && k.Spielbrett.Opt == vorher.Opt;
    // The top edge of the frame of row 5, over cell (5,4), which no cell frame of the step covers.
    rahmen = form.Leinwand().Bild().pixel(188, 209);
    // The keys go to the window's focus widget, the list, as a user's keys would.
    QWidget* fokus = fenster.focusWidget();
    EXPECT_EQ(fokus, &text);
    for (int i = 0; i < 30; ++i) Taste(fokus, Qt::Key_Down);
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s)
        if (k.Spielbrett.Setzungen[z][s] == 0) spaeterWeniger |= k.Spielbrett.Opt[z][s] != vorher.Opt[z][s];
  });
  EXPECT_GT(zeilen, 30);
  EXPECT_TRUE(wieVorher);
  EXPECT_TRUE(spaeterWeniger);
  EXPECT_EQ(rahmen, qRgb(0, 0, 255));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(k.Spielbrett.Setzungen, vorher.Setzungen);
  EXPECT_EQ(k.Spielbrett.Opt, vorher.Opt);
  EXPECT_EQ(k.Spielbrett.ClZiffer, vorher.ClZiffer);
  EXPECT_NE(form.Leinwand().Bild().pixel(188, 209), qRgb(0, 0, 255)) << "the frames are gone";
}

// Digits without a solution that no check sees through: the path ends in saying so, not in a cell
// to guess.
TEST(LoesungswegFenster, OhneLoesungKeinRaten) {
  TSudokuForm form;
  ASSERT_TRUE(ZeigeAktiv(form));
  QGuiApplication::clipboard()->setText(
      "........713...5.6.7...1...8..58.....4....6..98.739.1......73..5.......1....5..3.6");
  Taste(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(form.Kern().Spielbrett.Setzungen[2][1], 1);
  QString weg;
  MitWegfenster([&](QWidget&, QPlainTextEdit& text) { weg = text.toPlainText(); });
  // The hint's steps lead into a cell without a candidate, and the line says why.
  EXPECT_TRUE(
      QRegularExpression("\\n\\d+\\. Widerspruch: in Zeile \\d, Spalte \\d bleibt keine Option\\. Die "
                         "Startwerte haben keine Lösung\\.$")
          .match(weg)
          .hasMatch())
      << weg.toStdString();
  EXPECT_FALSE(weg.contains("Raten: keine Prüfung kommt weiter")) << weg.toStdString();
}

// A puzzle that the ladder leaves to guessing and the further techniques settle: the path goes on
// past the fourteen to the end, and the line of a further step shows the board before it, with
// the candidate it strikes, and the next line the board after.
TEST(LoesungswegFenster, GehtUeberDieVierzehnHinaus) {
  TSudokuForm form;
  ASSERT_TRUE(ZeigeAktiv(form));
  Gitterlupe& k = form.Kern();
  QGuiApplication::clipboard()->setText(kWeiter);
  Taste(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(k.Spielbrett.Setzungen[1][2], 6);
  // The hint's first further step on the board, and one candidate it strikes.
  const Hinweisweg w = BerechneHinweisweg(k.Spielbrett, {true});
  const auto erster = std::find_if(w.Schritte.begin(), w.Schritte.end(),
                                   [](const Weiterfund& f) { return f.Verfahren != 0; });
  ASSERT_NE(erster, w.Schritte.end());
  int z0 = 0, s0 = 0, n0 = 0;
  for (int z = 1; z <= 9 && n0 == 0; ++z)
    for (int s = 1; s <= 9 && n0 == 0; ++s)
      if (const Maske m = erster->Gestrichen[z][s]) {
        z0 = z;
        s0 = s;
        n0 = std::countr_zero(unsigned(m));
      }
  ASSERT_NE(n0, 0);

  QString weg;
  bool davor = false, danach = true;
  MitWegfenster([&](QWidget& fenster, QPlainTextEdit& text) {
    weg = text.toPlainText();
    const int zeile = int(weg.left(weg.indexOf(". Weiteres Verfahren")).count('\n'));
    QWidget* fokus = fenster.focusWidget();
    // Long lines wrap: a step may take more than one press of the arrow key.
    const auto bis = [&](int block) {
      for (int i = 0; i < 200 && text.textCursor().blockNumber() < block; ++i) Taste(fokus, Qt::Key_Down);
    };
    bis(zeile);
    davor = k.Spielbrett.Optionen(z0, s0, n0);
    bis(zeile + 1);
    danach = k.Spielbrett.Optionen(z0, s0, n0);
  });
  EXPECT_TRUE(weg.contains(". Weiteres Verfahren · ")) << weg.toStdString();
  EXPECT_FALSE(weg.contains("Raten:")) << weg.toStdString();
  EXPECT_TRUE(davor);
  EXPECT_FALSE(danach);
}

// On a dark palette the current line keeps dark text on its light band, and a line of struck
// candidates writes them apart.
TEST(LoesungswegFenster, LesbarAufDunklerPalette) {
  const QPalette vorher = QApplication::palette();
  QPalette dunkel = vorher;
  dunkel.setColor(QPalette::Base, QColor(30, 30, 30));
  dunkel.setColor(QPalette::Text, QColor(235, 235, 235));
  dunkel.setColor(QPalette::Window, QColor(40, 40, 40));
  dunkel.setColor(QPalette::WindowText, QColor(235, 235, 235));
  QApplication::setPalette(dunkel);
  TSudokuForm form;
  ASSERT_TRUE(ZeigeAktiv(form));
  QGuiApplication::clipboard()->setText(kWeiter);
  Taste(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  int dunkleImBand = -1;
  QString weg;
  MitWegfenster([&](QWidget&, QPlainTextEdit& text) {
    weg = text.toPlainText();
    const QImage bild = text.viewport()->grab().toImage();
    const QRect band = text.cursorRect().adjusted(0, 1, 0, -1);
    dunkleImBand = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
      for (int x = 0; x < bild.width(); ++x)
        if (qGray(bild.pixel(x, y)) < 90) ++dunkleImBand;
  });
  QApplication::setPalette(vorher);
  EXPECT_GT(dunkleImBand, 20) << "the current line's text is dark on its light band";
  EXPECT_TRUE(QRegularExpression("gestrichen \\d, \\d").match(weg).hasMatch()) << weg.toStdString();
}
