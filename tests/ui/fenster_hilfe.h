#pragma once
// Showing a window as a user finds it: on screen and active, so that keys reach its focus widget.

#include <QTest>
#include <QWidget>

inline bool ZeigeAktiv(QWidget& fenster) {
  fenster.show();
  fenster.activateWindow();
  return QTest::qWaitForWindowActive(&fenster);
}
