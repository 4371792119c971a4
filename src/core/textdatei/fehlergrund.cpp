/*
 * Turns error numbers into German phrases, which GrundZeile wraps into a line to append to a
 * notice. The phrases carry no closing full stop, because GrundZeile adds it.
 */
#include "textdatei/fehlergrund.h"

#include <cerrno>
#include <cstring>

namespace Textdatei {

std::string Fehlergrund(int fehlernummer) {
  switch (fehlernummer) {
    // The system's error numbers are positive, so this -1 can share the switch with them without a
    // clash.
    case kKeineGewoehnlicheDatei:
      return "Keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)";
    case EFBIG:
      return "Datei zu groß";
    case EISDIR:
      return "Ist ein Ordner";
    case EACCES:
    case EPERM:
      return "Zugriff verweigert";
    case ENOENT:
      return "Datei oder Ordner nicht gefunden";
    case ENOTDIR:
      return "Ein Teil des Pfads ist kein Ordner";
    case ENOSPC:
      return "Kein Platz mehr auf dem Datenträger";
    case EDQUOT:
      return "Speicherkontingent erschöpft";
    case EROFS:
      return "Dateisystem nur lesbar";
    case EIO:
      return "Ein-/Ausgabefehler";
    case ENAMETOOLONG:
      return "Dateiname zu lang";
    case ELOOP:
      return "Zu viele symbolische Verknüpfungen";
    case EMFILE:
    case ENFILE:
      return "Zu viele offene Dateien";
    case ETXTBSY:
      return "Datei wird gerade ausgeführt";
    case EBUSY:
      return "Datei ist belegt";
    case EXDEV:
      return "Ziel liegt auf einem anderen Dateisystem";
  }
  // Rare numbers keep the system's own words, so that nothing is hidden.
  return "Systemfehler " + std::to_string(fehlernummer) + " (" + std::strerror(fehlernummer) + ")";
}

std::string GrundZeile(int fehlernummer) {
  // The empty result lets callers append the line without a check of their own; Fehlergrund has no
  // case for 0 and would report it as a system error.
  if (fehlernummer == 0) return {};
  return "\rGrund: " + Fehlergrund(fehlernummer) + ".";
}

}  // namespace Textdatei
