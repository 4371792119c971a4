#include "gitterbild.h"

#include <QMouseEvent>
#include <QPainter>

#include "eingabeweg.h"
#include "sudokuform.h"

TGitterBild::TGitterBild(TSudokuForm& form, QWidget* eltern) : QWidget(eltern), form_(form) {
  AlsSteuer(this, "SImage");
  setFixedSize(465, 465);
  // A click on the grid takes the keyboard back from whatever edit had it.
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGitterBild::paintEvent(QPaintEvent*) {
  QtLeinwand& leinwand = form_.Leinwand();
  // Moved to a screen of another ratio: the twin starts there from the picture and is sharp
  // again from the next drawing on.
  leinwand.SetzeAufloesung(devicePixelRatioF());
  QPainter p(this);
  p.drawImage(rect(), leinwand.Anzeige());
}

void TGitterBild::mousePressEvent(QMouseEvent* ereignis) {
  const QPoint p = ereignis->position().toPoint();
  form_.Kern().SImageMouseDown(p.x(), p.y());
  form_.Spiegeln();
}

void TGitterBild::mouseDoubleClickEvent(QMouseEvent*) {
  form_.Kern().SImageDblClick();
  form_.Spiegeln();
}
