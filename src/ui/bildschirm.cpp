#include "bildschirm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QSize Eingepasst(QSize wunsch, const QWidget& w) {
  const QScreen* schirm = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
  if (!schirm) return wunsch;
  // The frame is only known once the window is shown; until then allow for a usual title bar
  // and border.
  QSize rahmen = w.frameGeometry().size() - w.geometry().size();
  if (!w.isVisible() || rahmen.isEmpty()) rahmen = QSize(16, 40);
  const QSize platz = schirm->availableGeometry().size() - rahmen;
  return wunsch.boundedTo(platz).expandedTo(QSize(200, 150));
}
