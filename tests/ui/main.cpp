// Qt tests run on the offscreen platform unless a display is asked for.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "hilfeerz.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt's dialogs write their history into the config folder: the tests use one of their own, not
  // the developer's.
  const QTemporaryDir konfiguration;
  setenv("XDG_CONFIG_HOME", konfiguration.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  const HilfeFensterBesitzer hilfeFenster;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
