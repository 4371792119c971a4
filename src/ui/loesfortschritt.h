#pragma once
// Progress of a running solve, with a way for the user to stop it. After about a second of
// solving a modal progress window shows the solutions found so far and offers "Abbrechen".

#include <functional>

class QWidget;

// Called now and then while a solve runs, and once with a negative count when it has ended
// (which closes the window). False when the user asked to stop. zwischenstand, when given, shows
// the solve's state in the window a few times a second.
bool LoesFortschrittAnzeigen(QWidget* eltern, long anzLoesungen,
                             const std::function<void()>& zwischenstand = {});
