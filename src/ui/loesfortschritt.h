#pragma once
// Progress of a running solve, with a way for the user to stop it.

class QWidget;

// Called now and then while a solve runs; false when the user asked to stop.
bool LoesFortschrittAnzeigen(QWidget* eltern, long anzLoesungen);
