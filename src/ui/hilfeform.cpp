/*
 * Lays out one help topic and paints it once into an image, which a label shows inside a scroll
 * area. Schreiben goes over HfText twice: ZHinzuDim measures, then ZHinzu draws once the image has
 * its size. Both passes advance HfHochAkt and read HfBold, so HfHochAkt must return to HfOben in
 * between and HfBold must be set before each line.
 */
#include "hilfeform.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "bildschirm.h"

int ZAbstand(int BstH) {
  // Multiplies before dividing, so only the result is rounded down: 9 points give 63 / 4 = 15
  // pixels, 16 points give 28.
  return BstH * 7 / 4;
}

// The font heights are declared before the advances, so their defaults are already set when
// ZAbstand reads them.
THilfeForm::THilfeForm()
    : HfZeilenAbstandGr(ZAbstand(HfBstHochGr)),
      HfZeilenAbstandKl(ZAbstand(HfBstHochKl)),
      bild_(1, 1, QImage::Format_RGB32),
      rollbereich_(new QScrollArea),
      HFImg(new QLabel) {
  setObjectName("HilfeForm");
  bild_.fill(Qt::white);
  HFImg->setObjectName("HFImg");
  // A topic taller than the screen can still be read: when the window is smaller than the
  // picture, scroll bars appear; at full size there are none.
  rollbereich_->setFrameShape(QFrame::NoFrame);
  rollbereich_->setWidget(HFImg);
  rollbereich_->setBackgroundRole(QPalette::Base);
  auto* rahmen = new QVBoxLayout(this);
  rahmen->setContentsMargins(0, 0, 0, 0);
  rahmen->addWidget(rollbereich_);
  // The window may be made smaller than its text, never larger.
  setMaximumSize(HfBMax, HfHMax);
}

int THilfeForm::SchriftSetzen(QFont& schrift) const {
  schrift = QApplication::font();
  schrift.setPointSize(HfBold ? HfBstHochGr : HfBstHochKl);
  schrift.setBold(HfBold);
  return HfBold ? HfZeilenAbstandGr : HfZeilenAbstandKl;
}

void THilfeForm::ZHinzuDim(const QString& Txt, int& TxtX, int& TxtY) {
  QFont schrift;
  const int vorschub = SchriftSetzen(schrift);
  TxtX = QFontMetrics(schrift, &bild_).horizontalAdvance(Txt);
  HfHochAkt += vorschub;
  TxtY = HfHochAkt;
}

void THilfeForm::ZHinzu(const QString& Txt) {
  QFont schrift;
  const int vorschub = SchriftSetzen(schrift);
  QPainter maler(&bild_);
  maler.setFont(schrift);
  maler.setPen(HfTextColor);
  // The position is the top left corner of the line, as on a canvas.
  maler.drawText(QPoint(HfLinks, HfHochAkt + QFontMetrics(schrift, &bild_).ascent()), Txt);
  HfHochAkt += vorschub;
}

void THilfeForm::Schreiben(const QString& UeText) {
  setWindowTitle(UeText);
  if (HfText.isEmpty()) return;

  int xMax = 0, yMax = 0;
  HfHochAkt = HfOben;
  for (int i = 0; i < HfText.size(); ++i) {
    HfBold = i == 0;
    int x = 0, y = 0;
    ZHinzuDim(HfText[i], x, y);
    xMax = std::max(xMax, x);
    yMax = std::max(yMax, y);
  }
  // yMax already contains the top margin, so adding HfOben leaves the same margin below: a heading
  // and two small lines reach 30 + 28 + 15 + 15 = 88 and give a height of 118.
  HfBMax = 2 * HfLinks + xMax;
  HfHMax = HfOben + yMax;
  // Must come before resize, because Qt clamps a resize to the maximum size still in force.
  setMaximumSize(HfBMax, HfHMax);
  resize(Eingepasst(QSize(HfBMax, HfHMax), *this));

  const QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect platz = schirm ? schirm->availableGeometry() : QRect(0, 0, 0, 0);
  int links = (platz.width() - width()) / 2;
  int oben = (platz.height() - height()) / 2;
  if (links < 0) links = HfLinks;
  if (oben < 0) oben = HfOben;
  move(platz.x() + links, platz.y() + oben);

  bild_ = QImage(HfBMax, HfHMax, QImage::Format_RGB32);
  bild_.fill(Qt::white);
  HfHochAkt = HfOben;
  for (int i = 0; i < HfText.size(); ++i) {
    HfBold = i == 0;
    ZHinzu(HfText[i]);
  }
  HfBold = false;
  HFImg->setPixmap(QPixmap::fromImage(bild_));
  // The scroll area does not size its widget by default, so the label must take the picture's size
  // itself.
  HFImg->resize(bild_.size());
}
