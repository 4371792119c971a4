// The developer panel: note pad file, full redraw, record count of the store.

#include "fenster/entwpanel.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "fenster/bedienung.h"
#include "fenster/schalter.h"
#include "fenster/zwspeicher.h"
#include "oberflaeche/auffrischung.h"
#include "oberflaeche/oberflaeche.h"
#include "textdatei/dateizugriff.h"
#include "textdatei/fehlergrund.h"
#include "textdatei/textdatei.h"

namespace {

// The memo file with its directory, so that a message says which folder was meant.
std::string VollerName() {
  std::error_code fehler;
  const auto pfad = std::filesystem::absolute(EntwPanelBefehle::kMemoDatei, fehler);
  return fehler ? std::string(EntwPanelBefehle::kMemoDatei) : pfad.string();
}

}  // namespace

void EntwPanelBefehle::MemoLaden() {
  Lesen(false);
}

void EntwPanelBefehle::MemoSpeichern() {
  if (f_.WebVersion) return;
  if (const auto e = dz_.Schreiben(kMemoDatei, e_[Bedienelement::EntwMemo].Zeilen); e.Gescheitert())
    o_.Meldung(Textdatei::SchreibfehlerText(VollerName(), e));
}

void EntwPanelBefehle::Lesen(bool fehlendMelden) {
  if (f_.WebVersion) return;
  std::error_code fehler;
  const bool da = std::filesystem::exists(kMemoDatei, fehler);
  if (!da && !fehler) {
    if (fehlendMelden)
      o_.Meldung("Die Datei " + VollerName() + "\rgibt es nicht.\rDas Memo behält seinen Text.");
    return;
  }
  int fehlernummer = 0;
  auto zeilen = dz_.Lesen(kMemoDatei, &fehlernummer);
  if (!zeilen) {
    o_.Meldung("Die Datei " + VollerName() + "\rkonnte nicht gelesen werden.\rDas Memo behält seinen Text." +
               Textdatei::GrundZeile(fehlernummer));
    return;
  }
  e_[Bedienelement::EntwMemo].Zeilen = std::move(*zeilen);
}

// Room for the developer's experiments; it deliberately leaves the puzzle alone.
void EntwPanelBefehle::TestClick() {}

void EntwPanelBefehle::ZZBtnClick() {
  r_.ZeichneGanzNeu();
}

void EntwPanelBefehle::ZwWBtnClick() {
  o_.Meldung("Anzahl der Zwischenwertrecords " + std::to_string(zw_.AnzZW()));
}

void EntwPanelBefehle::EntwMLesBtnClick() {
  Lesen(true);
}

void EntwPanelBefehle::EntwMSpBtnClick() {
  MemoSpeichern();
}
