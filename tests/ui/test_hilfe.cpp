// The help windows: one window per topic, sized to its text and never larger.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "hilfeerz.h"
#include "hilfeform.h"
#include "sudokuform.h"

namespace {

// One row of the table: the button's object name, the window title it must open, the expected
// first text line, and the line count including that heading.
struct Thema {
  const char* knopf;
  const char* titel;
  const char* ueberschrift;
  int zeilen;
};

// The first two rows carry the same title, so two buttons must lead to one window. The strings
// hold umlauts and are therefore read with fromUtf8 in the tests.
const Thema kThemen[] = {
    {"HilfeBt", "Hilfe - allgemein", "Informationen zu Zelvoria", 58},
    {"HilfeLoesBtn", "Hilfe - allgemein", "Informationen zu Zelvoria", 58},
    {"ESUDBt", "Hilfe - Wie man ein eigenes SUDOKU erzeugt", "Das eigene SUDOKU", 21},
    {"HilfePrBtn", "Hilfe - Beschreibung der Prüfbedingungen",
     "Gitterlupe   Hilfen zum Verständnis der Lösung", 54},
    {"HilfeFaBtn", "Hilfe - Die Farben der SUDOKU-Ziffern",
     "Gitterlupe   Hilfen zu den Farben der SUDOKU-Ziffern", 28},
    {"HilfeALBtn", "Hilfe - Automatisches Lösen", "Das automatische Lösen", 60},
    {"HilfeTrfBtn", "Hilfe - Die Transformationen", "Die Transformationen", 39},
    {"HilfeZwSpBtn", "Hilfe - Beschreibung des Speicherns von Zwischenwerten",
     "Gitterlupe   Hilfe beim Speichern von Zwischenwerten", 22},
    {"LoesKommBerPanelHilfeBtn", "Hilfe - Beschreibung der Navigation durch automatische Lösungen",
     "Gitterlupe   Hilfe beim Anschauen der automatischen Lösungen", 21},
};

// Looks a window up by its exact title. A negative index means no such window, which comes back as
// nullptr instead of being used as a subscript.
THilfeForm* Fenster(const QString& titel) {
  const int n = HfNummer(titel);
  return n < 0 ? nullptr : HfVersionForm[std::size_t(n)];
}

// Measures against a small image rather than the screen, so the widths follow an image's
// resolution and can be compared with the size of Bild().
int Breite(const QString& zeile, int punkte, bool fett) {
  QFont schrift = QApplication::font();
  schrift.setPointSize(punkte);
  schrift.setBold(fett);
  const QImage geraet(1, 1, QImage::Format_RGB32);
  return QFontMetrics(schrift, &geraet).horizontalAdvance(zeile);
}

// The widest line as the window measures it: the heading large and bold, the rest small.
int Textbreite(const QStringList& zeilen) {
  // Needs at least one line, since front() is read unconditionally. The heading is measured
  // separately because a short heading at 16 points bold can still be wider than a longer line at
  // 9.
  int breite = Breite(zeilen.front(), 16, true);
  for (int i = 1; i < zeilen.size(); ++i) breite = std::max(breite, Breite(zeilen[i], 9, false));
  return breite;
}

QStringList Probetext(int anzahl, const QString& langeZeile) {
  QStringList zeilen{"Überschrift"};
  for (int i = 2; i <= anzahl; ++i) zeilen << (i == anzahl / 2 ? langeZeile : QString("Zeile %1").arg(i));
  return zeilen;
}

// Searches rows y0 up to but not including y1. One strongly blue pixel is enough, so pale pixels
// at the smoothed edges of letters don't matter.
bool HatBlau(const QImage& bild, int y0, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < bild.width(); ++x) {
      const QRgb p = bild.pixel(x, y);
      if (qBlue(p) > 200 && qRed(p) < 100 && qGreen(p) < 100) return true;
    }
  return false;
}

// QRect's bottom() and right() are the last row and column inside the rectangle, hence <= here,
// unlike the half-open range in HatBlau.
bool IstWeiss(const QImage& bild, const QRect& flaeche) {
  for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
    for (int x = flaeche.left(); x <= flaeche.right(); ++x)
      if (bild.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

QRect Bildschirm() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

// A help window is as large as its picture, but never beyond the available area less a frame.
QSize Passend(QSize bild) {
  // boundedTo takes the smaller value for width and height separately. With 800 x 600 available
  // the limit is 784 x 560, so a picture of 500 x 973 gives a window of 500 x 560.
  return bild.boundedTo(Bildschirm().size() - QSize(16, 40));
}

}  // namespace

TEST(Hilfe, JederKnopfZeigtSeinThemaInDerGroesseSeinerZeilen) {
  for (const Thema& t : kThemen) {
    SCOPED_TRACE(t.knopf);
    ASSERT_TRUE(HilfeThema(t.knopf));
    // HilfeThema has just filled HfErzText. A wrong count stops the test here, before front() is
    // read and before the height is worked out from the same number.
    ASSERT_EQ(HfErzText.size(), t.zeilen);
    EXPECT_EQ(HfErzText.front(), QString::fromUtf8(t.ueberschrift));
    THilfeForm* f = Fenster(QString::fromUtf8(t.titel));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->HfText, HfErzText);
    EXPECT_EQ(f->Bild().size(), QSize(60 + Textbreite(f->HfText), 88 + 15 * (t.zeilen - 1)));
    EXPECT_EQ(f->size(), Passend(f->Bild().size()));
  }
}

TEST(Hilfe, KeinHilfeknopfOeffnetKeinFenster) {
  // The list is shared by the whole program and may already hold windows from other tests, so only
  // its change in size is checked.
  const std::size_t vorher = HfVersionForm.size();
  for (const char* name : {"NeuBt", "Hilfe", "hilfebt", "HilfeBtClick", ""})
    EXPECT_FALSE(HilfeThema(name)) << name;
  EXPECT_EQ(HfVersionForm.size(), vorher);
  // Opening the window first makes sure the title exists, so the -1 below comes from the different
  // case and not from an absent window.
  ASSERT_TRUE(HilfeThema("HilfeBt"));
  EXPECT_EQ(HfNummer("hilfe - allgemein"), -1);
}

TEST(Hilfe, ZweitesDrueckenHoltDasselbeFensterUnveraendertZurueck) {
  ASSERT_TRUE(HilfeThema("ESUDBt"));
  const QString titel = "Hilfe - Wie man ein eigenes SUDOKU erzeugt";
  THilfeForm* f = Fenster(titel);
  ASSERT_NE(f, nullptr);
  const std::size_t anzahl = HfVersionForm.size();
  // A copy of its own, so the comparison at the end is against the picture as it was before the
  // second press.
  const QImage bild = f->Bild();
  f->close();
  EXPECT_FALSE(f->isVisible());

  ASSERT_TRUE(HilfeThema("ESUDBt"));
  EXPECT_EQ(HfVersionForm.size(), anzahl);
  EXPECT_EQ(Fenster(titel), f);
  EXPECT_TRUE(f->isVisible());

  // Another text in the buffer does not redraw a window that already exists.
  HilfeErzInit();
  HfZeilen({"Etwas ganz anderes", "", "noch eine Zeile"});
  HfErz(titel);
  EXPECT_EQ(HfVersionForm.size(), anzahl);
  EXPECT_EQ(f->Bild(), bild);
  EXPECT_EQ(f->HfText.size(), 21);
}

TEST(Hilfe, HilfeUndFragezeichenAufLoesenTeilenEinFenster) {
  ASSERT_TRUE(HilfeThema("HilfeBt"));
  THilfeForm* f = Fenster("Hilfe - allgemein");
  const std::size_t anzahl = HfVersionForm.size();
  // Hidden first, otherwise the visibility check at the end would pass without the second button
  // having done anything.
  f->hide();
  ASSERT_TRUE(HilfeThema("HilfeLoesBtn"));
  EXPECT_EQ(Fenster("Hilfe - allgemein"), f);
  EXPECT_EQ(HfVersionForm.size(), anzahl);
  EXPECT_TRUE(f->isVisible());
}

TEST(Hilfe, ZeilenzahlBestimmtHoeheBreiteUndLage) {
  // 88 + 15 * 20 = 388 and 88 + 15 * 59 = 973. A single line is the heading alone, and then
  // Probetext leaves out the long line, so the heading sets the width.
  const struct { int zeilen, hoehe; } faelle[] = {{21, 388}, {60, 973}, {1, 88}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.zeilen);
    THilfeForm f;
    f.HfText = Probetext(fall.zeilen, "Eine deutlich längere Zeile, die die Breite des Fensters bestimmt.");
    f.Schreiben("Probe");
    EXPECT_EQ(f.windowTitle(), "Probe");
    EXPECT_EQ(f.Bild().size(), QSize(60 + Textbreite(f.HfText), fall.hoehe));
    EXPECT_EQ(f.size(), Passend(f.Bild().size()));
    const QRect schirm = Bildschirm();
    const int oben = (schirm.height() - f.height()) / 2;
    const int links = (schirm.width() - f.width()) / 2;
    // The centred offset is counted from the corner of the available area, which need not lie at
    // 0, 0.
    EXPECT_EQ(f.pos(), schirm.topLeft() + QPoint(links < 0 ? 30 : links, oben < 0 ? 30 : oben));
  }
}

// A topic larger than the screen gets a window that fits the available area; its text scrolls.
TEST(Hilfe, FensterNieGroesserAlsDerBildschirm) {
  const QRect schirm = Bildschirm();
  THilfeForm f;
  // At 15 pixels a line this exceeds any screen height: 600 gives 50 lines and a picture 88 + 15 *
  // 49 = 823 high. The row of W is wider than the screen once a W takes more than 4 pixels.
  f.HfText = Probetext(schirm.height() / 15 + 10, QString(schirm.width() / 4, 'W'));
  f.Schreiben("Riesig");
  f.show();
  ASSERT_GT(f.Bild().width(), schirm.width());
  ASSERT_GT(f.Bild().height(), schirm.height());
  // frameGeometry includes the title bar and borders, which is what the 16 x 40 allowance in
  // Passend leaves room for.
  EXPECT_TRUE(schirm.contains(f.frameGeometry()));
  auto* rollen = f.findChild<QScrollArea*>();
  ASSERT_NE(rollen, nullptr);
  EXPECT_GT(rollen->verticalScrollBar()->maximum(), 0);
  EXPECT_GT(rollen->horizontalScrollBar()->maximum(), 0);
}

TEST(Hilfe, UeberschriftGrossUndZeilenBlauMitWeissemRand) {
  THilfeForm f;
  f.HfText = QStringList{"Überschrift", "", "erste Zeile", "zweite Zeile"};
  f.Schreiben("Bild");
  const QImage& bild = f.Bild();
  ASSERT_EQ(bild.size(), QSize(f.width(), 88 + 15 * 3));
  // The heading's band ends at 58 and each small line adds 15 rows. The empty line must keep its
  // band, or the lines after it would move up.
  EXPECT_TRUE(HatBlau(bild, 30, 58));   // heading
  EXPECT_FALSE(HatBlau(bild, 58, 73));  // the empty line
  EXPECT_TRUE(HatBlau(bild, 73, 88));   // first small line
  EXPECT_TRUE(HatBlau(bild, 88, 103));  // second small line
  EXPECT_TRUE(IstWeiss(bild, QRect(0, 0, bild.width(), 26)));
  EXPECT_TRUE(IstWeiss(bild, QRect(0, 0, 26, bild.height())));
  EXPECT_TRUE(IstWeiss(bild, QRect(0, bild.height() - 20, bild.width(), 20)));
}

TEST(Hilfe, FensterLaesstSichVerkleinernAberNichtUeberDenTextVergroessern) {
  ASSERT_TRUE(HilfeThema("HilfeFaBtn"));
  THilfeForm* f = Fenster("Hilfe - Die Farben der SUDOKU-Ziffern");
  ASSERT_NE(f, nullptr);
  const QSize voll(f->HfBMax, f->HfHMax);
  // The steps below need the window to start at its full size, so the test stops here on a screen
  // too small for the whole picture.
  ASSERT_EQ(f->size(), voll);
  auto* rollbereich = f->findChild<QScrollArea*>();
  ASSERT_NE(rollbereich, nullptr);

  f->resize(voll + QSize(300, 200));
  EXPECT_EQ(f->size(), voll);
  // Scroll bar ranges follow the new size only after pending layout events have run, so these are
  // processed before the ranges are read.
  QApplication::processEvents();
  EXPECT_EQ(rollbereich->verticalScrollBar()->maximum(), 0);

  // A smaller window keeps the whole picture reachable by scrolling.
  f->resize(200, 150);
  EXPECT_EQ(f->size(), QSize(200, 150));
  QApplication::processEvents();
  EXPECT_GT(rollbereich->verticalScrollBar()->maximum(), 0);
  EXPECT_GT(rollbereich->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(f->Bild().size(), voll);

  f->resize(voll + QSize(1, 1));
  EXPECT_EQ(f->size(), voll);
}

TEST(Hilfe, HilfeknoepfeDesHauptfenstersOeffnenFreieFenster) {
  TSudokuForm form;
  for (const Thema& t : kThemen) {
    SCOPED_TRACE(t.knopf);
    const QString titel = QString::fromUtf8(t.titel);
    // Windows outlive the click that opened them, and the first two rows share one, so it is
    // hidden to make each click prove itself.
    if (THilfeForm* offen = Fenster(titel)) offen->hide();
    auto* knopf = qobject_cast<QPushButton*>(form.Steuer(t.knopf));
    ASSERT_NE(knopf, nullptr);
    knopf->click();
    THilfeForm* f = Fenster(titel);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    // Without a parent the help window is not destroyed along with the main form.
    EXPECT_EQ(f->parentWidget(), nullptr);
    EXPECT_EQ(f->windowModality(), Qt::NonModal);
  }
}

// "Weitere Verfahren": a part per family of techniques, and the rows of each example board line
// up cell under cell in the help window's own font.
TEST(Hilfe, WeitereVerfahrenMitBeispielbrettern) {
  HilfeFensterBesitzer besitzer;
  WeitereVerfahrenHilfe();
  const int nr = HfNummer("Hilfe - Weitere Verfahren");
  ASSERT_GE(nr, 0);
  const QStringList& text = HfVersionForm[std::size_t(nr)]->HfText;
  EXPECT_EQ(text.value(0), "Weitere Verfahren");
  for (const char* teil :
       {"Block-Zeilen-Sperre (15)", "Flügel und entfernte Paare (16 bis 19)",
        "Muster einer Ziffer (20 bis 23)", "Färbung (24, 25)", "Eindeutigkeit (26 bis 28)",
        "Fische mit Flosse (29, 30)", "Ketten (31 bis 34)",
        "Fast gesperrte Mengen und Sue de Coq (35 bis 38)", "Erzwingende Ketten und Netze (39, 40)"})
    EXPECT_TRUE(text.contains(teil)) << teil;
  QFont schrift = QApplication::font();
  schrift.setPointSize(HfVersionForm[std::size_t(nr)]->HfBstHochKl);
  const QFontMetrics fm(schrift);
  int bretter = 0;
  for (int i = 1; i < text.size(); ++i) {
    const QRegularExpression brettzeile("^    Zeile \\d:  ");
    // Picks only the first row of each board: this line matches and the one before does not.
    // Starting at 1 keeps text[i - 1] valid.
    if (!brettzeile.match(text[i]).hasMatch() || brettzeile.match(text[i - 1]).hasMatch()) continue;
    ++bretter;
    // Every row of the board as wide as the first, and each cell starting where the first row's does.
    for (int k = i + 1; k < text.size() && brettzeile.match(text[k]).hasMatch(); ++k) {
      ASSERT_EQ(text[k].size(), text[i].size()) << text[k].toStdString();
      // Equal character counts don't mean equal widths in a proportional font, so the width of
      // each prefix is compared. Going up to c == size() includes the end of the row.
      for (int c = 0; c <= text[i].size(); ++c)
        EXPECT_EQ(fm.horizontalAdvance(text[k].left(c)), fm.horizontalAdvance(text[i].left(c)))
            << text[k].toStdString() << " at " << c;
    }
  }
  // Without this count the test would also pass if the pattern matched no line at all.
  EXPECT_GE(bretter, 4);
}
