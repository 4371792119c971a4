#pragma once
// The menu bar above the window's surface and the grid's context menu, both built from the one
// table of commands and keys, so that they always offer the same commands under the same names.

#include <QObject>
#include <functional>
#include <utility>
#include <vector>

#include "eingabe/tasten.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class Gitterlupe;

class Menues {
 public:
  // Fills the menu bar and opens the context menu on a right click into the grid picture (the
  // click itself still makes the cell active); an entry runs its command through ausfuehren.
  Menues(QMenuBar& leiste, QWidget& gitter, std::function<void(Kuerzel)> ausfuehren);

  // Undo and redo are offered only when there is something to take back or bring again.
  void Spiegeln(const Gitterlupe& kern);

 private:
  void Fuelle(QMenu& menue, bool nurKontext, Menue welches);

  std::function<void(Kuerzel)> ausfuehren_;
  std::vector<std::pair<QAction*, Kuerzel>> aktionen_;
};
