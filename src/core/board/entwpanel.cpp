// The developer panel: note pad file, full redraw, record count of the store.

#include "board/entwpanel.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "files/textdatei.h"
#include "gitterlupe.h"

namespace {

// The memo file with its directory, so that a message says which folder was meant.
std::string VollerName() {
  std::error_code fehler;
  const auto pfad = std::filesystem::absolute(EntwPanelBefehle::kMemoDatei, fehler);
  return fehler ? std::string(EntwPanelBefehle::kMemoDatei) : pfad.string();
}

}  // namespace

void EntwPanelBefehle::Registriere() {
  g_.Befehle["Test"] = [this] { TestClick(); };
  g_.Befehle["ZZBtn"] = [this] { ZZBtnClick(); };
  g_.Befehle["ZwWBtn"] = [this] { ZwWBtnClick(); };
  g_.Befehle["EntwMLesBtn"] = [this] { EntwMLesBtnClick(); };
  g_.Befehle["EntwMSpBtn"] = [this] { EntwMSpBtnClick(); };
}

void EntwPanelBefehle::MemoLaden() {
  Lesen(false);
}

void EntwPanelBefehle::MemoSpeichern() {
  if (g_.F.WebVersion) return;
  if (const auto e = g_.DZ.Schreiben(kMemoDatei, g_.E["EntwMemo"].Zeilen); e.Gescheitert())
    g_.O.Meldung(Textdatei::SchreibfehlerText(VollerName(), e));
}

void EntwPanelBefehle::Lesen(bool fehlendMelden) {
  if (g_.F.WebVersion) return;
  std::error_code fehler;
  const bool da = std::filesystem::exists(kMemoDatei, fehler);
  if (!da && !fehler) {
    if (fehlendMelden)
      g_.O.Meldung("Die Datei " + VollerName() + "\rgibt es nicht.\rDas Memo behält seinen Text.");
    return;
  }
  auto zeilen = g_.DZ.Lesen(kMemoDatei);
  if (!zeilen) {
    g_.O.Meldung("Die Datei " + VollerName() +
                 "\rkonnte nicht gelesen werden.\rDas Memo behält seinen Text.");
    return;
  }
  g_.E["EntwMemo"].Zeilen = std::move(*zeilen);
}

// Room for the developer's experiments; it deliberately leaves the puzzle alone.
void EntwPanelBefehle::TestClick() {}

void EntwPanelBefehle::ZZBtnClick() {
  g_.ZeichneGanzNeu();
}

void EntwPanelBefehle::ZwWBtnClick() {
  g_.O.Meldung("Anzahl der Zwischenwertrecords " + std::to_string(g_.ZW.AnzZW()));
}

void EntwPanelBefehle::EntwMLesBtnClick() {
  Lesen(true);
}

void EntwPanelBefehle::EntwMSpBtnClick() {
  MemoSpeichern();
}
