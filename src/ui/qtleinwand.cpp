#include "qtleinwand.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <cmath>
#include <vector>

QColor AlsQColor(Farbe f) {
  if (f.IstSystem()) return QGuiApplication::palette().color(QPalette::WindowText);
  return QColor(f.Rot(), f.Gruen(), f.Blau());
}

namespace {
// Snaps picture coordinates to the device pixels of an image: an edge at x lies at device pixel
// round(x·d), and a line of width w is round(w·d) device pixels wide, at least one. At d = 1
// everything stays where it is.
struct Raster {
  qreal d;
  explicit Raster(const QImage& bild) : d(bild.devicePixelRatio()) {}
  qreal Kante(int x) const { return std::round(x * d) / d; }
  qreal Dicke(int w) const { return std::max(1.0, std::round(w * d)) / d; }
  // The area [x1, x2) × [y1, y2) of the picture.
  QRectF Flaeche(int x1, int y1, int x2, int y2) const {
    return QRectF(QPointF(Kante(x1), Kante(y1)), QPointF(Kante(x2), Kante(y2)));
  }
};
}  // namespace

QtLeinwand::QtLeinwand(int breite, int hoehe) : bild_(breite, hoehe, QImage::Format_RGB32) {
  // A new picture is not white; the reset's flood fill makes it so.
  bild_.fill(Qt::black);
  font_.setPointSize(10);
}

void QtLeinwand::SetzeAufloesung(qreal verhaeltnis) {
  if (verhaeltnis <= 1.0) {
    scharf_ = QImage();
    return;
  }
  if (!scharf_.isNull() && qFuzzyCompare(scharf_.devicePixelRatio(), verhaeltnis)) return;
  const QSize groesse(qRound(bild_.width() * verhaeltnis), qRound(bild_.height() * verhaeltnis));
  scharf_ = bild_.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
  scharf_.setDevicePixelRatio(verhaeltnis);
}

void QtLeinwand::SchriftGroesse(int punkte) {
  font_.setPointSize(punkte > 0 ? punkte : 1);
}

void QtLeinwand::SchriftFett(bool fett) {
  font_.setBold(fett);
}

void QtLeinwand::Rechteck(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  Rechteck(bild_, x1, y1, x2, y2);
  if (!scharf_.isNull()) Rechteck(scharf_, x1, y1, x2, y2);
}

// Pixels are covered from (x1, y1) to (x2 - 1, y2 - 1), the outline of width w centred on that
// border as a Windows-style canvas draws it: its outer edge lies (w - 1) / 2 beyond the area,
// rounded down, and a thin pen draws nothing around an empty area.
void QtLeinwand::Rechteck(QImage& bild, int x1, int y1, int x2, int y2) const {
  const Raster r(bild);
  QPainter p(&bild);
  if (voll_ && x2 > x1 && y2 > y1) p.fillRect(r.Flaeche(x1, y1, x2, y2), AlsQColor(pinsel_));
  if (breite_ <= 1 && (x2 - x1 < 1 || y2 - y1 < 1)) return;
  const int w = std::max(breite_, 1), aussen = w - w / 2 - 1;
  const QRectF a = r.Flaeche(x1 - aussen, y1 - aussen, x2 + aussen, y2 + aussen);
  const qreal t = r.Dicke(w);
  const QColor c = AlsQColor(stift_);
  p.fillRect(QRectF(a.left(), a.top(), a.width(), t), c);
  p.fillRect(QRectF(a.left(), a.bottom() - t, a.width(), t), c);
  p.fillRect(QRectF(a.left(), a.top(), t, a.height()), c);
  p.fillRect(QRectF(a.right() - t, a.top(), t, a.height()), c);
}

void QtLeinwand::LinieZu(int x, int y) {
  const QPoint ziel(x, y);
  Linie(bild_, pos_, ziel);
  if (!scharf_.isNull()) Linie(scharf_, pos_, ziel);
  pos_ = ziel;
}

void QtLeinwand::Linie(QImage& bild, QPoint von, QPoint bis) const {
  QPainter p(&bild);
  const QColor c = AlsQColor(stift_);
  const bool achse = von.x() == bis.x() || von.y() == bis.y();
  if (bild.devicePixelRatio() == 1.0 || !achse) {
    QPen pen(c, breite_);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.drawLine(von, bis);
    return;
  }
  // A grid line: the band of pixels that the square-capped pen covers at ratio 1, snapped.
  const Raster r(bild);
  const int w = std::max(breite_, 1), vor = w / 2;
  const int links = std::min(von.x(), bis.x()) - vor, oben = std::min(von.y(), bis.y()) - vor;
  const int rechts = std::max(von.x(), bis.x()) - vor, unten = std::max(von.y(), bis.y()) - vor;
  const QRectF a = r.Flaeche(links, oben, rechts, unten);
  p.fillRect(QRectF(a.topLeft(), QSizeF(a.width() + r.Dicke(w), a.height() + r.Dicke(w))), c);
}

void QtLeinwand::TextAus(int x, int y, const std::string& text) {
  const QString t = QString::fromStdString(text);
  Text(bild_, x, y, t);
  if (!scharf_.isNull()) Text(scharf_, x, y, t);
}

void QtLeinwand::Text(QImage& bild, int x, int y, const QString& text) const {
  const Raster r(bild);
  QPainter p(&bild);
  p.setFont(font_);
  const QFontMetrics fm(font_);
  if (voll_) p.fillRect(r.Flaeche(x, y, x + fm.horizontalAdvance(text), y + fm.height()), AlsQColor(pinsel_));
  p.setPen(AlsQColor(schrift_));
  p.drawText(QPoint(x, y + fm.ascent()), text);
}

int QtLeinwand::TextBreite(const std::string& text) {
  return QFontMetrics(font_).horizontalAdvance(QString::fromStdString(text));
}

int QtLeinwand::TextHoehe(const std::string& text) {
  return text.empty() ? 0 : QFontMetrics(font_).height();
}

void QtLeinwand::Fuellen(int x, int y, Farbe grenze) {
  const QRgb rand = AlsQColor(grenze).rgb();
  Fuellen(bild_, x, y, rand);
  if (!scharf_.isNull()) {
    const qreal d = scharf_.devicePixelRatio();
    Fuellen(scharf_, qRound(x * d), qRound(y * d), rand);
  }
}

// (x, y) in the image's own pixels.
void QtLeinwand::Fuellen(QImage& bild, int x, int y, QRgb rand) const {
  const int w = bild.width(), h = bild.height();
  if (x < 0 || y < 0 || x >= w || y >= h || bild.pixel(x, y) == rand) return;
  const QRgb neu = AlsQColor(pinsel_).rgb();
  std::vector<QPoint> offen{QPoint(x, y)};
  std::vector<bool> gesehen(std::size_t(w) * std::size_t(h), false);
  while (!offen.empty()) {
    const QPoint q = offen.back();
    offen.pop_back();
    const std::size_t i = std::size_t(q.y()) * std::size_t(w) + std::size_t(q.x());
    if (gesehen[i] || bild.pixel(q) == rand) continue;
    gesehen[i] = true;
    bild.setPixel(q, neu);
    if (q.x() > 0) offen.emplace_back(q.x() - 1, q.y());
    if (q.x() + 1 < w) offen.emplace_back(q.x() + 1, q.y());
    if (q.y() > 0) offen.emplace_back(q.x(), q.y() - 1);
    if (q.y() + 1 < h) offen.emplace_back(q.x(), q.y() + 1);
  }
}
