#include "gitterbild.h"

#include <QMouseEvent>
#include <QPainter>

#include "display/markierung.h"
#include "eingabeweg.h"
#include "sudokuform.h"

TGitterBild::TGitterBild(TSudokuForm& form, QWidget* eltern) : QWidget(eltern), form_(form) {
  AlsSteuer(this, Bedienelement::SImage);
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
  QtLeinwand& leinwand = form_.Leinwand();
  // Moved to a screen of another ratio: the twin starts there from the picture and is sharp
  // again from the next drawing on.
  leinwand.SetzeAufloesung(devicePixelRatioF() * Massstab());
  QPainter p(this);
  p.drawImage(rect(), leinwand.Anzeige());
  // Multiplied onto the picture: white turns yellow, blue and black digits stay dark and legible.
  p.setCompositionMode(QPainter::CompositionMode_Multiply);
  p.scale(Massstab(), Massstab());
  const Gitterlupe& kern = form_.Kern();
  for (const Markierung& m : ZiffernMarkierungen(kern.B, kern.N, kern.G, markiert_))
    p.fillRect(QRect(QPoint(m.x1, m.y1), QPoint(m.x2 - 1, m.y2 - 1)),
               m.Zelle ? QColor(255, 236, 140) : QColor(255, 190, 60));
}

void TGitterBild::mousePressEvent(QMouseEvent* ereignis) {
  const QPoint p = (ereignis->position() / Massstab()).toPoint();
  form_.Kern().EG.SImageMouseDown(p.x(), p.y(), ereignis->button() == Qt::LeftButton);
  form_.Spiegeln();
}

void TGitterBild::mouseDoubleClickEvent(QMouseEvent*) {
  form_.Kern().EG.SImageDblClick();
  form_.Spiegeln();
}
