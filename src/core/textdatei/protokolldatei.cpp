/*
 * Leads from the choice of a file to its lines in memory, showing one notice on each way out: no
 * file chosen, failed read, too few lines, or success. Only success returns a value. Reading goes
 * through Dateizugriff, so that a later save can notice changes to the file.
 */
#include "textdatei/protokolldatei.h"

#include "oberflaeche/oberflaeche.h"
#include "textdatei/dateizugriff.h"
#include "textdatei/fehlergrund.h"

std::optional<EingeleseneDatei> ProtokollEinlesen(Oberflaeche& o, Dateizugriff& d, const std::string& titel,
                                                  const std::string& nichtsEingelesen,
                                                  const std::string& kopfAnfang, std::size_t minZeilen) {
  const auto pfad = o.DateiZumOeffnen();
  if (!pfad) {
    o.HinweisDialog(titel, nichtsEingelesen, "weiter");
    return std::nullopt;
  }
  int fehlernummer = 0;
  auto zeilen = d.Lesen(*pfad, &fehlernummer);
  if (!zeilen) {
    o.HinweisDialog(titel,
                    nichtsEingelesen + "\rDie Datei " + *pfad + "\rkonnte nicht geöffnet werden.\rAbbruch." +
                        Textdatei::GrundZeile(fehlernummer),
                    "weiter");
    return std::nullopt;
  }
  const std::string anzahl = std::to_string(zeilen->size());
  // Shared beginning of the two size notices; with 5 lines and minZeilen 12, "allerdings nur 5
  // Zeilen" follows.
  const std::string kopf = kopfAnfang + "\rUrsprungsdatei ist " + *pfad + "\rDie Datei umfasst ";
  // Exactly minZeilen lines are enough. An empty file has 0 lines and is refused for any minimum
  // above 0.
  if (zeilen->size() < minZeilen) {
    o.HinweisDialog(titel,
                    kopf + "allerdings nur " + anzahl +
                        " Zeilen.\rSie kann deshalb nicht weiter verarbeitet werden.\rAbbruch.",
                    "weiter");
    return std::nullopt;
  }
  o.HinweisDialog(titel, kopf + anzahl + " Zeilen.\rSie kann deshalb weiter verarbeitet werden.", "weiter");
  return EingeleseneDatei{*pfad, std::move(*zeilen)};
}
