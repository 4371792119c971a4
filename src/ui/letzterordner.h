#pragma once
// The folder of the last file chosen in this run: every file dialog starts there, and the print
// dialog proposes its file there.

#include <QString>

QString& LetzterOrdner();
