/*
 * Writes the solver's list of variants to a text file as numbered blocks under a heading, and
 * appends the blocks of such a file to the list. Reading parses the whole file first, then asks
 * whether the old variants go, and only then moves the new ones in one by one under fresh numbers.
 * Both commands move the list's current position: saving leaves no variant current, reading makes
 * the last one current and shows it.
 */
#include "fenster/loesdatei_fenster.h"

#include <iterator>
#include <string>
#include <vector>

#include "fenster/bedienung.h"
#include "fenster/loesfenster.h"
#include "oberflaeche/auffrischung.h"
#include "oberflaeche/oberflaeche.h"
#include "solver/loesdatei.h"
#include "solver/loeser.h"
#include "textdatei/dateizugriff.h"
#include "textdatei/protokolldatei.h"
#include "textdatei/textdatei.h"

namespace {
constexpr const char* kTitelEinlesen = "Lösungen des SUDOKUs";
constexpr const char* kTitelSpeichern = "Lösungen speichern";
constexpr const char* kNichtsEingelesen = "Es wurden keine Lösungen eingelesen.";
}  // namespace

void LoesDatei::LoesSpBtnClick() {
  LoesListe& L = l_.Loesungen;
  if (L.Leer()) {
    o_.HinweisDialog(kTitelSpeichern, "Es liegen keine Lösungen vor.\rAbbruch.", "weiter");
    return;
  }
  L.BestimmeLoesLetzt();
  // The count is needed before the walk, because each block is told whether it is the last one.
  const std::size_t anzahl = L.Anzahl();
  std::vector<std::string> zeilen{"Sicherung der Lösungen   -   " + o_.DatumZeit()};
  // One heading line plus a fixed number of lines per variant, so the vector does not have to grow
  // during the walk.
  zeilen.reserve(1 + LoesDateiFormat::kBlockZeilen * anzahl);
  std::size_t p = 1;
  for (auto v = L.LoesAnker(); v != L.Keiner(); v = L.LoesNachf(v), ++p) {
    // p counts from 1: of three variants the block with p = 3 is written as the last.
    std::vector<std::string> b = LoesDateiFormat::Block(*v, p, p == anzahl);
    std::move(b.begin(), b.end(), std::back_inserter(zeilen));
  }
  // This happens whether or not a file is chosen afterwards. The stepping commands of the window
  // then start afresh, backwards at the first variant and forwards at the last.
  L.LoesAktuell = L.Keiner();
  // Without a path nothing is written and no message appears.
  if (const auto pfad = o_.DateiZumSpeichern())
    if (const auto e = dz_.Schreiben(*pfad, zeilen); e.Gescheitert())
      o_.HinweisDialog(kTitelSpeichern,
                       "Die Lösungen wurden nicht gespeichert.\r" + Textdatei::SchreibfehlerText(*pfad, e),
                       "weiter");
  o_.ZustandGeaendert();
}

void LoesDatei::LoesEinlBtnClick() {
  const auto datei = ProtokollEinlesen(o_, dz_, kTitelEinlesen, kNichtsEingelesen,
                                       "Es wurden Lösungen eingelesen.", LoesDateiFormat::kMinZeilen);
  // No result means that nothing was read; the list has not been touched at this point.
  if (!datei) return;
  const std::string& pfad = datei->Pfad;
  const std::vector<std::string>& zeilen = datei->Zeilen;
  const std::string anzahl = std::to_string(zeilen.size());
  // Everything is read before the list changes.
  std::vector<TLoes> neu = LoesDateiFormat::Bloecke(zeilen);
  LoesListe& L = l_.Loesungen;
  // An empty list skips the question. If the user declines, the old variants stay and the new ones
  // are added behind them.
  if (L.Leer() || o_.FrageDialog(kTitelEinlesen,
                                 "Einlesen eines alten Protokolls von Lösungen:\rSollen die bisherigen "
                                 "Lösungen gelöscht werden?"))
    L.DisposeLoesAlle();
  o_.HinweisDialog(kTitelEinlesen,
                   "Es werden neue Lösungen eingelesen.\rUrsprungsdatei ist " + pfad +
                       "\rDie Datei umfasst " + anzahl + " Zeilen.\rInformationszeilen:\r" +
                       Textdatei::Gekuerzt(zeilen[0]),
                   "weiter");
  Element& fortschritt = e_[Bedienelement::Label14];
  const std::string nn = std::to_string(neu.size());
  fortschritt.Caption = "Beginn Einlesen von " + nn + " Varianten";
  fortschritt.Visible = true;
  o_.ZustandGeaendert();
  std::size_t k = 1;
  for (TLoes& v : neu) {
    // The predecessor is looked up before the new record exists, since afterwards the end of the
    // list would be the new record itself. An empty list has no last element to step back to,
    // hence the separate case.
    const LoesListe::LoesZeiger vorg = L.Leer() ? L.Keiner() : std::prev(L.Keiner());
    const LoesListe::LoesZeiger p = L.NeuerDatensatz();
    *p = std::move(v);
    // The number is assigned after the move and replaces whatever came with the block. Behind a
    // variant 12 the first new one becomes 13; in an empty list it becomes 1.
    p->LoesNummer = vorg == L.Keiner() ? 1 : vorg->LoesNummer + 1;
    fortschritt.Caption = "Einlesen Variante " + std::to_string(p->LoesNummer) + " (" + nn + ") - " +
                          std::to_string(k + 1) + ".." + std::to_string(k + 202);
    o_.ZustandGeaendert();
    L.LoesLetzt = p;
    k += LoesDateiFormat::kBlockZeilen;
  }
  fortschritt.Visible = false;
  L.BestimmeLoesLetzt();
  // LoesZeichnen shows the variant that LoesAktuell points to, so the position has to be set
  // before the call.
  L.LoesAktuell = L.LoesLetzt;
  w_.LoesZeichnen();
  r_.AnzOptBer();
}
