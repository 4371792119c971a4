#pragma once
// The canvas of a retained QImage: every call paints at once into the picture.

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
  QImage bild_;
  QFont font_;
  Farbe stift_ = Farben::Schwarz, pinsel_ = Farben::Weiss, schrift_ = Farben::Schwarz;
  int breite_ = 1;
  bool voll_ = true;
  QPoint pos_;
};
