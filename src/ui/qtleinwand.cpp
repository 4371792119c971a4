#include "qtleinwand.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <vector>

#include "schrift.h"

QColor AlsQColor(Farbe f) {
  if (f.IstSystem()) return QGuiApplication::palette().color(QPalette::WindowText);
  return QColor(f.Rot(), f.Gruen(), f.Blau());
}

namespace {
// The picture's own resolution, on which its font sizes in points are measured.
constexpr qreal kBildDpi = 96;

// Snaps picture coordinates to device pixels: an edge at x lies at device pixel round(x·d), and
// a line of width w is round(w·d) device pixels wide, at least one. At d = 1 everything stays
// where it is; d = 0 leaves every coordinate exact.
struct Raster {
  qreal d;
  qreal Kante(int x) const { return d > 0 ? std::round(x * d) / d : x; }
  qreal Dicke(int w) const { return d > 0 ? std::max(1.0, std::round(w * d)) / d : std::max(w, 1); }
  // The area [x1, x2) × [y1, y2) of the picture.
  QRectF Flaeche(int x1, int y1, int x2, int y2) const {
    return QRectF(QPointF(Kante(x1), Kante(y1)), QPointF(Kante(x2), Kante(y2)));
  }
};

// A font size in picture pixels, whatever the device's own resolution.
QFont AufGeraet(QFont f, const QPaintDevice* geraet) {
  f.setPointSizeF(f.pointSizeF() * kBildDpi / (geraet ? geraet->logicalDpiY() : kBildDpi));
  return f;
}

// Whether every pixel of the picture has the colour farbe.
bool Einfarbig(const QImage& bild, QRgb farbe) {
  for (int y = 0; y < bild.height(); ++y) {
    const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
    if (!std::all_of(zeile, zeile + bild.width(), [farbe](QRgb p) { return p == farbe; })) return false;
  }
  return true;
}

}  // namespace

MalerLeinwand::MalerLeinwand() : font_(Entwurfsschrift().family()) {
  font_.setPointSize(10);
}

void MalerLeinwand::SchriftGroesse(int punkte) {
  font_.setPointSize(punkte > 0 ? punkte : 1);
}

void MalerLeinwand::SchriftFett(bool fett) {
  font_.setBold(fett);
}

int MalerLeinwand::TextBreite(const std::string& text) {
  const QImage bild(1, 1, QImage::Format_RGB32);
  return QFontMetrics(AufGeraet(font_, &bild), &bild).horizontalAdvance(QString::fromStdString(text));
}

int MalerLeinwand::TextHoehe(const std::string& text) {
  const QImage bild(1, 1, QImage::Format_RGB32);
  return text.empty() ? 0 : QFontMetrics(AufGeraet(font_, &bild), &bild).height();
}

// Pixels are covered from (x1, y1) to (x2 - 1, y2 - 1), the outline of width w centred on that
// border as a Windows-style canvas draws it: its outer edge lies (w - 1) / 2 beyond the area,
// rounded down, and a thin pen draws nothing around an empty area.
void MalerLeinwand::Rechteck(QPainter& p, qreal d, int x1, int y1, int x2, int y2) const {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const Raster r{d};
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

void MalerLeinwand::Linie(QPainter& p, qreal d, QPoint von, QPoint bis) const {
  const QColor c = AlsQColor(stift_);
  const bool achse = von.x() == bis.x() || von.y() == bis.y();
  if (d == 1.0 || !achse || gestrichelt_) {
    QPen pen(c, breite_);
    pen.setCapStyle(Qt::SquareCap);
    // Dashes of three pen widths and gaps of two, cut square at their ends: a weak link at a
    // glance, apart from the solid strong one at any scale.
    if (gestrichelt_) {
      pen.setCapStyle(Qt::FlatCap);
      pen.setDashPattern({3, 2});
    }
    p.setPen(pen);
    p.drawLine(von, bis);
    return;
  }
  // A grid line: the band of pixels that the square-capped pen covers at ratio 1, snapped.
  const Raster r{d};
  const int w = std::max(breite_, 1), vor = w / 2;
  const int links = std::min(von.x(), bis.x()) - vor, oben = std::min(von.y(), bis.y()) - vor;
  const int rechts = std::max(von.x(), bis.x()) - vor, unten = std::max(von.y(), bis.y()) - vor;
  const QRectF a = r.Flaeche(links, oben, rechts, unten);
  p.fillRect(QRectF(a.topLeft(), QSizeF(a.width() + r.Dicke(w), a.height() + r.Dicke(w))), c);
}

void MalerLeinwand::Text(QPainter& p, qreal d, int x, int y, const QString& text) const {
  const Raster r{d};
  const QFont f = AufGeraet(font_, p.device());
  p.setFont(f);
  const QFontMetrics fm(f, p.device());
  if (voll_) p.fillRect(r.Flaeche(x, y, x + fm.horizontalAdvance(text), y + fm.height()), AlsQColor(pinsel_));
  p.setPen(AlsQColor(schrift_));
  p.drawText(QPoint(x, y + fm.ascent()), text);
}

QtLeinwand::QtLeinwand(int breite, int hoehe) : bild_(breite, hoehe, QImage::Format_RGB32) {
  // A new picture is not white; the reset's flood fill makes it so.
  bild_.fill(Qt::black);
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

void QtLeinwand::Rechteck(int x1, int y1, int x2, int y2) {
  for (QImage* bild : {&bild_, &scharf_}) {
    if (bild->isNull()) continue;
    QPainter p(bild);
    MalerLeinwand::Rechteck(p, bild->devicePixelRatio(), x1, y1, x2, y2);
  }
}

void QtLeinwand::LinieZu(int x, int y) {
  const QPoint ziel(x, y);
  for (QImage* bild : {&bild_, &scharf_}) {
    if (bild->isNull()) continue;
    QPainter p(bild);
    Linie(p, bild->devicePixelRatio(), pos_, ziel);
  }
  pos_ = ziel;
}

void QtLeinwand::TextAus(int x, int y, const std::string& text) {
  const QString t = QString::fromStdString(text);
  for (QImage* bild : {&bild_, &scharf_}) {
    if (bild->isNull()) continue;
    QPainter p(bild);
    Text(p, bild->devicePixelRatio(), x, y, t);
  }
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
  // A picture of one colour, such as a new one, is one region that reaches every pixel: filled
  // at once, with the same result as pixel by pixel.
  if (Einfarbig(bild, bild.pixel(x, y))) {
    bild.fill(neu);
    return;
  }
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

void VektorLeinwand::Rechteck(int x1, int y1, int x2, int y2) {
  MalerLeinwand::Rechteck(maler_, 0, x1, y1, x2, y2);
}

void VektorLeinwand::LinieZu(int x, int y) {
  const QPoint ziel(x, y);
  Linie(maler_, 0, pos_, ziel);
  pos_ = ziel;
}

void VektorLeinwand::TextAus(int x, int y, const std::string& text) {
  Text(maler_, 0, x, y, QString::fromStdString(text));
}
