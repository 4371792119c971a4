/*
 * Collects help text in a shared buffer and shows it in one window per title. A topic is written
 * by calling HilfeErzInit, then HfZeilen as often as needed, then HfErz with the title. HilfeThema
 * picks the function to run from a button's name.
 */
#include "hilfeerz.h"

#include <map>

#include "hilfeform.h"

QStringList HfErzText;
std::vector<THilfeForm*> HfVersionForm;

HilfeFensterBesitzer::~HilfeFensterBesitzer() {
  // The list owns its windows through plain pointers. As widgets they must be deleted before the
  // QApplication ends, so the owner object has to go first.
  for (THilfeForm* f : HfVersionForm) delete f;
  HfVersionForm.clear();
}

void HilfeErzInit() {
  HfErzText.clear();
}

void HfZeilen(std::initializer_list<const char*> zeilen) {
  for (const char* z : zeilen) HfErzText << QString::fromUtf8(z);
}

int HfNummer(const QString& UeText) {
  for (int i = int(HfVersionForm.size()) - 1; i >= 0; --i)
    if (HfVersionForm[std::size_t(i)]->windowTitle() == UeText) return i;
  return -1;
}

void HfErz(const QString& UeText) {
  // The title is the key: two topics with the same title would share the window of the first.
  const int n = HfNummer(UeText);
  THilfeForm* fenster = nullptr;
  if (n < 0) {
    fenster = new THilfeForm;
    HfVersionForm.push_back(fenster);
    fenster->HfText = HfErzText;
    fenster->Schreiben(UeText);
  } else {
    // Shown as first drawn: the refilled buffer does not matter any more.
    fenster = HfVersionForm[std::size_t(n)];
    if (fenster->isMinimized()) fenster->showNormal();
  }
  fenster->show();
  fenster->raise();
  fenster->activateWindow();
}

bool HilfeThema(const QString& knopfName) {
  static const std::map<QString, void (*)()> themen{
      {"HilfeBt", HilfeBtClick},
      {"HilfeLoesBtn", HilfeBtClick},
      {"ESUDBt", ESUDBtClick},
      {"HilfePrBtn", HilfePrBtnClick},
      {"HilfeFaBtn", HilfeFaBtnClick},
      {"HilfeALBtn", HilfeALBtnClick},
      {"HilfeTrfBtn", HilfeTrfBtnClick},
      {"HilfeZwSpBtn", HilfeZwSpBtnClick},
      {"LoesKommBerPanelHilfeBtn", LoesKommBerPanelHilfeBtnClick},
  };
  const auto it = themen.find(knopfName);
  // An unknown name runs nothing and gives false, so the caller can tell that the button has no
  // topic.
  if (it == themen.end()) return false;
  it->second();
  return true;
}
