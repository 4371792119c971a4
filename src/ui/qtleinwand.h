#pragma once
// The canvases of the grid on Qt: the retained QImage of the window, and any painter, such as a
// printer's, that draws the grid as vectors.
//
// The picture proper is 465×465 pixels, the one that is saved and whose pixels the tests read. On
// a screen with a device pixel ratio other than 1 every call also paints a sharp twin at that
// ratio (an image whose devicePixelRatio is set, painted through a scaled painter), which the grid
// shows instead of blowing the small picture up. Lines and frames of the twin are snapped to whole
// device pixels so that every line of one width keeps the same weight at 1.25 or 1.5 as well.
//
// Font sizes are points of a 96-dpi picture on every device, so that the grid looks the same
// whatever font DPI the desktop sets and however large a page it is printed on.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>

#include "oberflaeche/leinwand.h"

class QPainter;

QColor AlsQColor(Farbe f);

// The state of a canvas and its shapes on a painter; the painter's coordinates are the picture's.
// d is the device pixels per picture pixel that edges are snapped to; 0 draws exact vectors.
class MalerLeinwand : public Leinwand {
 public:
  MalerLeinwand();

  void StiftFarbe(Farbe f) override { stift_ = f; }
  void StiftBreite(int breite) override { breite_ = breite; }
  int StiftBreite() const override { return breite_; }
  void StiftGestrichelt(bool gestrichelt) override { gestrichelt_ = gestrichelt; }
  void PinselFarbe(Farbe f) override { pinsel_ = f; }
  void PinselVoll(bool voll) override { voll_ = voll; }
  void SchriftGroesse(int punkte) override;
  void SchriftFett(bool fett) override;
  void SchriftFarbe(Farbe f) override { schrift_ = f; }
  void BewegeZu(int x, int y) override { pos_ = QPoint(x, y); }
  int TextBreite(const std::string& text) override;
  int TextHoehe(const std::string& text) override;

 protected:
  void Rechteck(QPainter& p, qreal d, int x1, int y1, int x2, int y2) const;
  void Linie(QPainter& p, qreal d, QPoint von, QPoint bis) const;
  void Text(QPainter& p, qreal d, int x, int y, const QString& text) const;

  QFont font_;
  Farbe stift_ = Farben::Schwarz, pinsel_ = Farben::Weiss, schrift_ = Farben::Schwarz;
  int breite_ = 1;
  bool voll_ = true;
  bool gestrichelt_ = false;
  QPoint pos_;
};

class QtLeinwand : public MalerLeinwand {
 public:
  QtLeinwand(int breite, int hoehe);

  const QImage& Bild() const { return bild_; }
  QImage& Bild() { return bild_; }
  // The picture as a screen of that ratio shows it: the sharp twin, or the picture itself at 1.
  const QImage& Anzeige() const { return scharf_.isNull() ? bild_ : scharf_; }
  qreal Aufloesung() const { return scharf_.isNull() ? 1.0 : scharf_.devicePixelRatio(); }
  // Starts the twin at a new ratio from the picture as it is; the next drawing makes it sharp.
  void SetzeAufloesung(qreal verhaeltnis);

  void Rechteck(int x1, int y1, int x2, int y2) override;
  void LinieZu(int x, int y) override;
  void TextAus(int x, int y, const std::string& text) override;
  void Fuellen(int x, int y, Farbe grenze) override;

 private:
  void Fuellen(QImage& bild, int x, int y, QRgb rand) const;

  QImage bild_;
  QImage scharf_;  // null at ratio 1
};

// Draws onto a painter whose transformation maps the 465×465 picture onto the device, as vectors.
// There is nothing to flood-fill there: the page starts white.
class VektorLeinwand : public MalerLeinwand {
 public:
  explicit VektorLeinwand(QPainter& maler) : maler_(maler) {}

  void Rechteck(int x1, int y1, int x2, int y2) override;
  void LinieZu(int x, int y) override;
  void TextAus(int x, int y, const std::string& text) override;
  void Fuellen(int, int, Farbe) override {}

 private:
  QPainter& maler_;
};
