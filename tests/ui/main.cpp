// Qt tests run on the offscreen platform unless a display is asked for.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "hilfeerz.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const HilfeFensterBesitzer hilfeFenster;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
