#pragma once
// Why a file could not be opened or saved, in the words the window and the batch tool show: the
// system's error number told in German, so that a notice says more than "konnte nicht".

#include <string>

namespace Textdatei {

// Not an error number of the system: the name is a device, a pipe or a socket, which the program
// neither reads nor replaces.
inline constexpr int kKeineGewoehnlicheDatei = -1;

// The reason for the error number (errno or kKeineGewoehnlicheDatei), for example "Datei zu groß".
std::string Fehlergrund(int fehlernummer);

// "\rGrund: …." to go behind a notice; empty for 0, which means no reason is known.
std::string GrundZeile(int fehlernummer);

}  // namespace Textdatei
