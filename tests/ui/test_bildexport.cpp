// The grid picture as the window encodes it for "Bild speichern".

#include <gtest/gtest.h>

#include <QImage>

#include "sudokuform.h"

namespace {

TEST(Bildexport, KodiertDasGitterbildImFormatDerEndung) {
  TSudokuForm form;
  for (const char* format : {"png", "bmp", "jpg"}) {
    SCOPED_TRACE(format);
    const auto daten = form.BildDaten(format);
    ASSERT_TRUE(daten);
    const QImage bild = QImage::fromData(QByteArray::fromStdString(*daten), format);
    EXPECT_EQ(bild.size(), form.Leinwand().Bild().size());
  }
  EXPECT_EQ(form.BildDaten("png")->substr(0, 4), "\x89PNG");
  EXPECT_FALSE(form.BildDaten("xyz"));
  EXPECT_FALSE(form.BildDaten(""));
}

}  // namespace
