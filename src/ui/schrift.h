#pragma once
// The window's own font: one family at one pixel size on every desktop, so that each caption fits
// the place the design gives it whatever font, font DPI or theme the desktop sets. The family comes
// with the program's dependencies (Debian: fonts-dejavu-core).

#include <QFont>

QFont Entwurfsschrift();
