/*
 * Hands out one shared, writable path that starts empty.
 */
#include "letzterordner.h"

QString& LetzterOrdner() {
  static QString ordner;
  return ordner;
}
