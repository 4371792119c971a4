#include "hilfeerz.h"

bool HilfeThema(const QString&) { return false; }
