#pragma once
// The canvas of a retained QImage: every call paints at once into the picture.
//
// The picture proper is 465×465 pixels, the one that is saved and whose pixels the tests read. On
// a screen with a device pixel ratio other than 1 every call also paints a sharp twin at that
// ratio (an image whose devicePixelRatio is set, painted through a scaled painter), which the grid
// shows instead of blowing the small picture up. Lines and frames of the twin are snapped to whole
// device pixels so that every line of one width keeps the same weight at 1.25 or 1.5 as well.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>

#include "leinwand.h"

QColor AlsQColor(Farbe f);

class QtLeinwand : public Leinwand {
 public:
  QtLeinwand(int breite, int hoehe);

  const QImage& Bild() const { return bild_; }
  QImage& Bild() { return bild_; }
  // The picture as a screen of that ratio shows it: the sharp twin, or the picture itself at 1.
  const QImage& Anzeige() const { return scharf_.isNull() ? bild_ : scharf_; }
  qreal Aufloesung() const { return scharf_.isNull() ? 1.0 : scharf_.devicePixelRatio(); }
  // Starts the twin at a new ratio from the picture as it is; the next drawing makes it sharp.
  void SetzeAufloesung(qreal verhaeltnis);

  void StiftFarbe(Farbe f) override { stift_ = f; }
  void StiftBreite(int breite) override { breite_ = breite; }
  int StiftBreite() const override { return breite_; }
  void PinselFarbe(Farbe f) override { pinsel_ = f; }
  void PinselVoll(bool voll) override { voll_ = voll; }
  void SchriftGroesse(int punkte) override;
  void SchriftFett(bool fett) override;
  void SchriftFarbe(Farbe f) override { schrift_ = f; }
  void Rechteck(int x1, int y1, int x2, int y2) override;
  void BewegeZu(int x, int y) override { pos_ = QPoint(x, y); }
  void LinieZu(int x, int y) override;
  void TextAus(int x, int y, const std::string& text) override;
  int TextBreite(const std::string& text) override;
  int TextHoehe(const std::string& text) override;
  void Fuellen(int x, int y, Farbe grenze) override;

 private:
  void Rechteck(QImage& bild, int x1, int y1, int x2, int y2) const;
  void Linie(QImage& bild, QPoint von, QPoint bis) const;
  void Text(QImage& bild, int x, int y, const QString& text) const;
  void Fuellen(QImage& bild, int x, int y, QRgb rand) const;

  QImage bild_;
  QImage scharf_;  // null at ratio 1
  QFont font_;
  Farbe stift_ = Farben::Schwarz, pinsel_ = Farben::Weiss, schrift_ = Farben::Schwarz;
  int breite_ = 1;
  bool voll_ = true;
  QPoint pos_;
};
