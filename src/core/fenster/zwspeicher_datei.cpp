// The store's buttons "Sp" and "Einl": the whole store to a text file and entries back from one.

#include <algorithm>
#include <iterator>
#include <string_view>

#include "fenster/zwspeicher.h"
#include "oberflaeche/oberflaeche.h"
#include "store/zwdatei.h"
#include "textdatei/dateizugriff.h"
#include "textdatei/protokolldatei.h"
#include "textdatei/textdatei.h"

namespace {
// Saves the whole store as one list of lines and appends entries read from such a file. Writing
// puts a dated title line before the blocks that ZwDatei makes of the entries. Reading parses all
// blocks first, then optionally empties the store, and finally passes each entry to Anhaengen,
// which numbers it.
constexpr const char* kTitelDatei = "Zwischenstände des SUDOKUs";
constexpr const char* kNichtsEingelesen = "Es wurden keine neuen Zwischenstände eingelesen.";
}  // namespace

void ZwSpeicher::DatenZWSpClick() {
  if (liste_.empty()) {
    o_.HinweisDialog(kTitelDatei, "Es gibt keine Zwischenstände zu Speichern", "weiter");
    return;
  }
  std::vector<std::string> zeilen{"Zwischenwertsicherung vom " + o_.DatumZeit()};
  zeilen.reserve(1 + ZwDatei::kBlockZeilen * liste_.size());
  for (const TZwWert& w : liste_) {
    std::vector<std::string> b = ZwDatei::Block(w);
    std::move(b.begin(), b.end(), std::back_inserter(zeilen));
  }
  // No chosen path means nothing is written and no notice appears.
  if (const auto pfad = o_.DateiZumSpeichern())
    if (const auto e = dz_.Schreiben(*pfad, zeilen); e.Gescheitert())
      o_.HinweisDialog(
          kTitelDatei,
          "Die Zwischenstände wurden nicht gespeichert.\r" + Textdatei::SchreibfehlerText(*pfad, e),
          "weiter");
  AnzZWAnz();
}

void ZwSpeicher::DatenZWEinlClick() {
  const auto datei = ProtokollEinlesen(o_, dz_, kTitelDatei, kNichtsEingelesen,
                                       "Es wurden neue Zwischenstände eingelesen.", ZwDatei::kMinZeilen);
  // Without a result the store, the memo and the label stay as they are.
  if (!datei) return;
  const std::string& pfad = datei->Pfad;
  const std::vector<std::string>& zeilen = datei->Zeilen;
  const std::string anzahl = std::to_string(zeilen.size());
  // Everything is read before the store changes.
  std::vector<TZwWert> neu = ZwDatei::Bloecke(zeilen);
  // The question is asked only when there is something to delete. If the user declines, the
  // entries read are added behind the existing ones.
  if (!liste_.empty() &&
      o_.FrageDialog(
          kTitelDatei,
          "Einlesen eines alten Protokolls von Zwischenständen:\rSollen die bisherigen Zwischenstände "
          "gelöscht werden?")) {
    while (!liste_.empty()) DatenLoeClick();
    StartdatenNeu();
  }
  o_.HinweisDialog(kTitelDatei,
                   "Es werden neue Zwischenstände eingelesen.\rUrsprungsdatei ist " + pfad +
                       "\rDie Datei umfasst " + anzahl + " Zeilen.\rInformationszeilen:\r" +
                       Textdatei::Gekuerzt(zeilen[0]) + "\r" + Textdatei::Gekuerzt(zeilen[2]),
                   "weiter");
  // Anhaengen replaces the number of each entry: if the last one kept is 4, the first one read
  // becomes 5.
  for (TZwWert& w : neu) Anhaengen(std::move(w));
  // Anhaengen has moved the cursor to the last entry but does not touch the memo; Zeige fills it.
  Zeige(std::prev(liste_.end()));
  AnzZWAnz();
}
