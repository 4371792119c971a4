// How the window looks on the desktops people have: a dark palette, small and HiDPI screens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTest>

#include "sudokuform.h"

namespace {
// The darkest pixel of what the widget shows.
int Dunkelstes(QWidget* w) {
  const QImage bild = w->grab().toImage();
  int minimum = 255;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) minimum = std::min(minimum, qGray(bild.pixel(x, y)));
  return minimum;
}

// Sets a dark palette on the application for the life of the object.
class DunklerDesktop {
 public:
  DunklerDesktop() : alt_(QApplication::palette()) {
    QPalette dunkel;
    for (auto rolle : {QPalette::Window, QPalette::Base, QPalette::Button})
      dunkel.setColor(rolle, QColor(40, 40, 40));
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      dunkel.setColor(rolle, QColor(235, 235, 235));
    QApplication::setPalette(dunkel);
  }
  ~DunklerDesktop() { QApplication::setPalette(alt_); }

 private:
  QPalette alt_;
};
}  // namespace

// Where the window fixes a light background, its text stays dark on a dark desktop.
TEST(Darstellung, FesteHintergruendeMitDunklerSchrift) {
  const DunklerDesktop dunkel;
  TSudokuForm form;
  form.show();
  auto* memo = qobject_cast<QPlainTextEdit*>(form.Steuer("Startdaten"));
  ASSERT_NE(memo, nullptr);
  EXPECT_LT(Dunkelstes(memo->viewport()), 80);
  int beschriftet = 0;
  for (auto* etikett : form.Steuer("LoesKommBer")->findChildren<QLabel*>()) {
    if (etikett->text().isEmpty() || !etikett->isVisible()) continue;
    ++beschriftet;
    EXPECT_LT(Dunkelstes(etikett), 80) << etikett->objectName().toStdString();
  }
  EXPECT_GT(beschriftet, 0);
}
