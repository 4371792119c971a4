// How the window looks on the desktops people have: a dark palette, small and HiDPI screens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "qtleinwand.h"
#include "sudokuform.h"

namespace {
// The darkest pixel of what the widget shows.
int Dunkelstes(QWidget* w) {
  const QImage bild = w->grab().toImage();
  int minimum = 255;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) minimum = std::min(minimum, qGray(bild.pixel(x, y)));
  return minimum;
}

// Sets a dark palette on the application for the life of the object.
class DunklerDesktop {
 public:
  DunklerDesktop() : alt_(QApplication::palette()) {
    QPalette dunkel;
    for (auto rolle : {QPalette::Window, QPalette::Base, QPalette::Button})
      dunkel.setColor(rolle, QColor(40, 40, 40));
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      dunkel.setColor(rolle, QColor(235, 235, 235));
    QApplication::setPalette(dunkel);
  }
  ~DunklerDesktop() { QApplication::setPalette(alt_); }

 private:
  QPalette alt_;
};
}  // namespace

// Where the window fixes a light background, its text stays dark on a dark desktop.
TEST(Darstellung, FesteHintergruendeMitDunklerSchrift) {
  const DunklerDesktop dunkel;
  TSudokuForm form;
  form.show();
  auto* memo = qobject_cast<QPlainTextEdit*>(form.Steuer(Bedienelement::Startdaten));
  ASSERT_NE(memo, nullptr);
  EXPECT_LT(Dunkelstes(memo->viewport()), 80);
  int beschriftet = 0;
  for (auto* etikett : form.Steuer(Bedienelement::LoesKommBer)->findChildren<QLabel*>()) {
    if (etikett->text().isEmpty() || !etikett->isVisible()) continue;
    ++beschriftet;
    EXPECT_LT(Dunkelstes(etikett), 80) << etikett->objectName().toStdString();
  }
  EXPECT_GT(beschriftet, 0);
}

namespace {
// Widths of the runs of the colour along the device pixel row y of the image.
std::vector<int> Laeufe(const QImage& bild, int y, QRgb farbe) {
  std::vector<int> l;
  for (int x = 0, lauf = 0; x <= bild.width(); ++x) {
    if (x < bild.width() && (bild.pixel(x, y) & 0xFFFFFF) == farbe) {
      ++lauf;
    } else if (lauf) {
      l.push_back(lauf);
      lauf = 0;
    }
  }
  return l;
}

// A window whose grid is drawn for a screen of ratio d, after a click on cell (2,2) and a 7.
struct GitterBei {
  TSudokuForm form;
  explicit GitterBei(qreal d) {
    form.show();
    form.Leinwand().SetzeAufloesung(d);
    form.Kern().ZeichneGanzNeu();
    QTest::mouseClick(form.Steuer(Bedienelement::SImage), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::keyClick(form.Steuer(Bedienelement::SImage), '7');
  }
};
}  // namespace

// At ratio 2 the grid is painted at 930×930 device pixels, not blown up from 465×465, and the
// saved picture stays the 465×465 one.
TEST(Darstellung, ScharfesGitterBeiVerhaeltnisZwei) {
  GitterBei einfach(1);
  GitterBei doppelt(2);
  QImage anzeige = doppelt.form.Leinwand().Anzeige();
  EXPECT_EQ(anzeige.size(), QSize(930, 930));
  EXPECT_EQ(anzeige.devicePixelRatio(), 2.0);
  anzeige.setDevicePixelRatio(1);
  EXPECT_NE(anzeige, einfach.form.Leinwand().Bild().scaled(930, 930));
  EXPECT_EQ(doppelt.form.Leinwand().Bild(), einfach.form.Leinwand().Bild());
  EXPECT_EQ(doppelt.form.Leinwand().Bild().size(), QSize(465, 465));
  // The thin outline of cell (1,1) at x = 31 is two device pixels wide, its neighbours white.
  EXPECT_EQ(Laeufe(anzeige.copy(56, 0, 12, 930), 80, 0x0000FF), std::vector<int>{2});
}

// Lines of one width keep one weight wherever they lie, also at fractional ratios.
TEST(Darstellung, GleicheLinienstaerkeBeiJedemVerhaeltnis) {
  for (const qreal d : {1.25, 1.5, 2.0, 3.0}) {
    SCOPED_TRACE(d);
    QtLeinwand c(465, 465);
    c.SetzeAufloesung(d);
    c.PinselFarbe(Farben::Weiss);
    c.StiftFarbe(Farben::Weiss);
    c.Rechteck(0, 0, 465, 465);
    c.StiftFarbe(Farben::Blau);
    c.StiftBreite(1);
    for (int k = 0; k < 9; ++k) {
      c.BewegeZu(31 + 45 * k + k % 3, 10);
      c.LinieZu(31 + 45 * k + k % 3, 60);
    }
    c.StiftFarbe(Farben::Rot);
    c.StiftBreite(3);
    c.PinselVoll(false);
    for (int k = 0; k < 4; ++k) c.Rechteck(20 + 101 * k, 100, 80 + 101 * k, 200);
    const QImage& a = c.Anzeige();
    EXPECT_EQ(Laeufe(a, qRound(40 * d), 0x0000FF), std::vector<int>(9, std::max(1, qRound(d))));
    EXPECT_EQ(Laeufe(a, qRound(150 * d), 0xFF0000), std::vector<int>(8, qRound(3 * d)));
  }
}

// The test screen is smaller than the window's design: the window fits into the available area,
// and the controls beyond the visible part can be scrolled to and clicked.
TEST(Darstellung, KleinerBildschirmRolltStattAbzuschneiden) {
  TSudokuForm form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QRect platz = form.screen()->availableGeometry();
  ASSERT_TRUE(platz.width() < 1008 || platz.height() < 791);
  EXPECT_TRUE(platz.contains(form.frameGeometry()));
  // The user may enlarge it up to the design, with room for a scroll bar.
  EXPECT_GE(form.maximumSize().width(), 1008);
  EXPECT_GE(form.maximumSize().height(), 791);

  auto* rollen = form.findChild<QScrollArea*>();
  ASSERT_NE(rollen, nullptr);
  // The last check box at the bottom left and the store's help button at the right.
  for (Bedienelement name : {Bedienelement::EUeberPr, Bedienelement::HilfeZwSpBtn}) {
    SCOPED_TRACE(std::string(Name(name)));
    QWidget* w = form.Steuer(name);
    ASSERT_NE(w, nullptr);
    auto sichtbar = [&] {
      return rollen->viewport()->rect().contains(
          QRect(w->mapTo(rollen->viewport(), QPoint(0, 0)), w->size()));
    };
    rollen->verticalScrollBar()->setValue(0);
    rollen->horizontalScrollBar()->setValue(0);
    rollen->ensureWidgetVisible(w, 0, 0);
    EXPECT_TRUE(sichtbar());
  }
  EXPECT_FALSE(rollen->horizontalScrollBar()->maximum() == 0 && rollen->verticalScrollBar()->maximum() == 0);
  auto* box = qobject_cast<QCheckBox*>(form.Steuer(Bedienelement::EUeberPr));
  rollen->ensureWidgetVisible(box);
  ASSERT_TRUE(box->isChecked());
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(form.Kern().Elemente[Bedienelement::EUeberPr].Checked);
}

// Flood fill stops at the border colour: a new picture, all of one colour, fills wholly; a frame
// keeps the fill inside, and the picture outside stays as it was.
TEST(Darstellung, FuellenBisZumRand) {
  QtLeinwand neu(465, 465);
  neu.PinselFarbe(Farben::Weiss);
  neu.Fuellen(1, 1, Farben::Weiss);
  QImage weiss(465, 465, QImage::Format_RGB32);
  weiss.fill(Qt::white);
  EXPECT_EQ(neu.Bild(), weiss);

  QtLeinwand gerahmt(60, 60);
  gerahmt.PinselVoll(false);
  gerahmt.StiftFarbe(Farben::Blau);
  gerahmt.Rechteck(10, 10, 50, 50);
  gerahmt.PinselVoll(true);
  gerahmt.PinselFarbe(Farben::Gelb);
  gerahmt.Fuellen(20, 20, Farben::Blau);
  const QImage& b = gerahmt.Bild();
  EXPECT_EQ(b.pixel(20, 20), AlsQColor(Farben::Gelb).rgb());
  EXPECT_EQ(b.pixel(48, 48), AlsQColor(Farben::Gelb).rgb());
  EXPECT_EQ(b.pixel(10, 30), AlsQColor(Farben::Blau).rgb());
  EXPECT_EQ(b.pixel(5, 5), qRgb(0, 0, 0));
  EXPECT_EQ(b.pixel(55, 30), qRgb(0, 0, 0));
}
