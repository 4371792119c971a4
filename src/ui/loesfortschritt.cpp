#include "loesfortschritt.h"

bool LoesFortschrittAnzeigen(QWidget*, long) { return true; }
