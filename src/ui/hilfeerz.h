#pragma once
// The help topics and their windows.

#include <QString>

// Opens the help topic behind the button of that name; false when the button has no topic.
bool HilfeThema(const QString& knopfName);
