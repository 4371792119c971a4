#include "qtleinwand.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <vector>

QColor AlsQColor(Farbe f) {
  if (f.IstSystem()) return QGuiApplication::palette().color(QPalette::WindowText);
  return QColor(f.Rot(), f.Gruen(), f.Blau());
}

QtLeinwand::QtLeinwand(int breite, int hoehe) : bild_(breite, hoehe, QImage::Format_RGB32) {
  // A new picture is not white; the reset's flood fill makes it so.
  bild_.fill(Qt::black);
  font_.setPointSize(10);
}

void QtLeinwand::SchriftGroesse(int punkte) {
  font_.setPointSize(punkte > 0 ? punkte : 1);
}

void QtLeinwand::SchriftFett(bool fett) {
  font_.setBold(fett);
}

// Pixels are covered from (x1, y1) to (x2 - 1, y2 - 1), the outline of width w centred on that
// border as a Windows-style canvas draws it.
void QtLeinwand::Rechteck(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  QPainter p(&bild_);
  if (voll_ && x2 > x1 && y2 > y1) p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), AlsQColor(pinsel_));
  if (breite_ <= 1) {
    p.setPen(QPen(AlsQColor(stift_), 1));
    p.setBrush(Qt::NoBrush);
    if (x2 - x1 >= 1 && y2 - y1 >= 1) p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    return;
  }
  const int innen = breite_ / 2, aussen = breite_ - innen - 1;
  const QColor c = AlsQColor(stift_);
  const int l = x1 - aussen, t = y1 - aussen, r = x2 - 1 + aussen, b = y2 - 1 + aussen;
  p.fillRect(QRect(QPoint(l, t), QPoint(r, t + breite_ - 1)), c);
  p.fillRect(QRect(QPoint(l, b - breite_ + 1), QPoint(r, b)), c);
  p.fillRect(QRect(QPoint(l, t), QPoint(l + breite_ - 1, b)), c);
  p.fillRect(QRect(QPoint(r - breite_ + 1, t), QPoint(r, b)), c);
}

void QtLeinwand::LinieZu(int x, int y) {
  QPainter p(&bild_);
  QPen pen(AlsQColor(stift_), breite_);
  pen.setCapStyle(Qt::SquareCap);
  p.setPen(pen);
  p.drawLine(pos_, QPoint(x, y));
  pos_ = QPoint(x, y);
}

void QtLeinwand::TextAus(int x, int y, const std::string& text) {
  QPainter p(&bild_);
  p.setFont(font_);
  const QString t = QString::fromStdString(text);
  const QFontMetrics fm(font_);
  if (voll_) p.fillRect(QRect(x, y, fm.horizontalAdvance(t), fm.height()), AlsQColor(pinsel_));
  p.setPen(AlsQColor(schrift_));
  p.drawText(QPoint(x, y + fm.ascent()), t);
}

int QtLeinwand::TextBreite(const std::string& text) {
  return QFontMetrics(font_).horizontalAdvance(QString::fromStdString(text));
}

int QtLeinwand::TextHoehe(const std::string& text) {
  return text.empty() ? 0 : QFontMetrics(font_).height();
}

void QtLeinwand::Fuellen(int x, int y, Farbe grenze) {
  const QRgb rand = AlsQColor(grenze).rgb();
  const int w = bild_.width(), h = bild_.height();
  if (x < 0 || y < 0 || x >= w || y >= h || bild_.pixel(x, y) == rand) return;
  const QRgb neu = AlsQColor(pinsel_).rgb();
  std::vector<QPoint> offen{QPoint(x, y)};
  std::vector<bool> gesehen(std::size_t(w) * std::size_t(h), false);
  while (!offen.empty()) {
    const QPoint q = offen.back();
    offen.pop_back();
    const std::size_t i = std::size_t(q.y()) * std::size_t(w) + std::size_t(q.x());
    if (gesehen[i] || bild_.pixel(q) == rand) continue;
    gesehen[i] = true;
    bild_.setPixel(q, neu);
    if (q.x() > 0) offen.emplace_back(q.x() - 1, q.y());
    if (q.x() + 1 < w) offen.emplace_back(q.x() + 1, q.y());
    if (q.y() > 0) offen.emplace_back(q.x(), q.y() - 1);
    if (q.y() + 1 < h) offen.emplace_back(q.x(), q.y() + 1);
  }
}
