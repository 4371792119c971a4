#include "schrift.h"

QFont Entwurfsschrift() {
  QFont f("DejaVu Sans");
  f.setPixelSize(12);
  // Every property set, so that nothing of the desktop's font (a bold or italic default, a
  // class font of a theme) is inherited through the parts left open.
  f.setWeight(QFont::Normal);
  f.setStyle(QFont::StyleNormal);
  f.setStretch(QFont::Unstretched);
  f.setUnderline(false);
  f.setStrikeOut(false);
  f.setLetterSpacing(QFont::PercentageSpacing, 100);
  f.setWordSpacing(0);
  f.setCapitalization(QFont::MixedCase);
  f.setStyleHint(QFont::SansSerif);
  return f;
}
