#pragma once
// The drawing primitives of a retained picture, as the grid and the dialogs use them.
// Pen, brush and font are state of the canvas, set before the shapes that use them.

#include <string>

#include "oberflaeche/farbe.h"

class Leinwand {
 public:
  virtual ~Leinwand() = default;

  // false for a canvas that shows nothing: the grid then skips its full redraws, which cost
  // thousands of calls and would dominate headless solving.
  virtual bool Zeichnet() const { return true; }

  virtual void StiftFarbe(Farbe f) = 0;
  virtual void StiftBreite(int breite) = 0;
  virtual int StiftBreite() const = 0;
  // Lines drawn dashed until switched off again: the weak links of a chain.
  virtual void StiftGestrichelt(bool gestrichelt) = 0;
  virtual void PinselFarbe(Farbe f) = 0;
  // true: shapes are filled and text gets the brush as background; false: clear.
  virtual void PinselVoll(bool voll) = 0;
  virtual void SchriftGroesse(int punkte) = 0;
  virtual void SchriftFett(bool fett) = 0;
  virtual void SchriftFarbe(Farbe f) = 0;

  // Outline with the pen, interior with the brush; the right and bottom edge are exclusive.
  virtual void Rechteck(int x1, int y1, int x2, int y2) = 0;
  virtual void BewegeZu(int x, int y) = 0;
  virtual void LinieZu(int x, int y) = 0;
  // (x, y) is the top-left corner of the text.
  virtual void TextAus(int x, int y, const std::string& text) = 0;
  virtual int TextBreite(const std::string& text) = 0;
  virtual int TextHoehe(const std::string& text) = 0;
  // Fills from (x, y) outward until pixels of the colour grenze.
  virtual void Fuellen(int x, int y, Farbe grenze) = 0;
};
