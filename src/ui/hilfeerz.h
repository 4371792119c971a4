#pragma once
// The help topics and their windows: one window per topic, created on the first press of its
// button and only shown again afterwards.

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

class THilfeForm;

// Opens the help topic behind the button of that name; false when the button has no topic.
bool HilfeThema(const QString& knopfName);

// The lines of the topic being built; the first one is the heading.
extern QStringList HfErzText;
// Every help window created so far, in the order of creation; it only grows.
extern std::vector<THilfeForm*> HfVersionForm;

// The help windows have no parent, so that each stands on its own beside the main window. Their
// owner frees them all when it goes; whoever creates the QApplication holds one inside its lifetime.
class HilfeFensterBesitzer {
 public:
  HilfeFensterBesitzer() = default;
  HilfeFensterBesitzer(const HilfeFensterBesitzer&) = delete;
  HilfeFensterBesitzer& operator=(const HilfeFensterBesitzer&) = delete;
  ~HilfeFensterBesitzer();
};

// Empties the shared buffer before a topic fills it.
void HilfeErzInit();
// Appends lines to the shared buffer ("" is an empty line).
void HfZeilen(std::initializer_list<const char*> zeilen);
// Shows the window of that title, creating and drawing it from the buffer the first time.
void HfErz(const QString& UeText);
// Index in HfVersionForm of the last window with exactly that title; -1 if there is none.
int HfNummer(const QString& UeText);

// The topics, one per help button.
void HilfeBtClick();
void ESUDBtClick();
void HilfePrBtnClick();
void HilfeFaBtnClick();
void HilfeALBtnClick();
void HilfeTrfBtnClick();
void HilfeZwSpBtnClick();
void LoesKommBerPanelHilfeBtnClick();
// Every key and shortcut, from the menu bar's "Hilfe" and the grid's context menu.
void TastenHilfe();
// The techniques past the fourteen checks, each family with a small example board.
void WeitereVerfahrenHilfe();
