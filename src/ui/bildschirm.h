#pragma once
// Windows that fit the screens people have: a window never grows beyond the screen's available
// area (task bars excluded), its decoration included; what does not fit scrolls inside it.

#include <QSize>

class QWidget;

// The largest client size up to wunsch that fits, with its frame, into the available area of
// the screen that w is (or will be) shown on.
QSize Eingepasst(QSize wunsch, const QWidget& w);
