#include "gitterbild.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "display/markierung.h"
#include "gitterlupe.h"
#include "kernfenster.h"
#include "qtleinwand.h"

TGitterBild::TGitterBild(Kernfenster& fenster, QtLeinwand& leinwand, QWidget* eltern)
    : QWidget(eltern), fenster_(fenster), leinwand_(leinwand) {
  setFixedSize(kSeite, kSeite);
  // A click on the grid takes the keyboard back from whatever edit had it.
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

qreal TGitterBild::Massstab() const {
  return qreal(width()) / kSeite;
}

void TGitterBild::Markiere(int ziffer) {
  markiert_ = ziffer == markiert_ ? 0 : ziffer;
  update();
}

void TGitterBild::paintEvent(QPaintEvent*) {
  // Moved to a screen of another ratio: the twin starts there from the picture and is sharp
  // again from the next drawing on.
  leinwand_.SetzeAufloesung(devicePixelRatioF() * Massstab());
  QPainter p(this);
  p.drawImage(rect(), leinwand_.Anzeige());
  // Multiplied onto the picture: white turns yellow, blue and black digits stay dark and legible.
  p.setCompositionMode(QPainter::CompositionMode_Multiply);
  p.scale(Massstab(), Massstab());
  const Gitterlupe& kern = fenster_.Kern();
  for (const Markierung& m : ZiffernMarkierungen(kern.Spielbrett, kern.Notizbuch, kern.Raster, markiert_))
    p.fillRect(QRect(QPoint(m.x1, m.y1), QPoint(m.x2 - 1, m.y2 - 1)),
               m.Zelle ? QColor(255, 236, 140) : QColor(255, 190, 60));
}

void TGitterBild::resizeEvent(QResizeEvent* ereignis) {
  // Grown or shrunk with the window: the picture is drawn again at the new resolution, as sharp
  // as at its own size.
  if (Massstab() != 1.0 || (ereignis->oldSize().isValid() && ereignis->oldSize() != size())) {
    leinwand_.SetzeAufloesung(devicePixelRatioF() * Massstab());
    fenster_.Kern().ZeichneGanzNeu();
  }
  QWidget::resizeEvent(ereignis);
}

void TGitterBild::mousePressEvent(QMouseEvent* ereignis) {
  const QPoint p = (ereignis->position() / Massstab()).toPoint();
  fenster_.Kern().Eingabe.SImageMouseDown(p.x(), p.y(), ereignis->button() == Qt::LeftButton);
  fenster_.Spiegeln();
}

void TGitterBild::mouseDoubleClickEvent(QMouseEvent*) {
  fenster_.Kern().Eingabe.SImageDblClick();
  fenster_.Spiegeln();
}
