#pragma once
// The colours of the player's notes in the grid's context menu: one submenu colours the cell
// that the right click made active, the other the mark it landed on (in the notes mode).

#include <QObject>
#include <QPoint>

class Kernfenster;
class QMenu;
class QWidget;

class Farbmenue : public QObject {
 public:
  // Adds the submenus to the grid's context menu, which must exist.
  Farbmenue(Kernfenster& fenster, QWidget& gitter);

 protected:
  // Notes where the context menu was asked for, before the menu opens.
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void Vorbereiten();

  Kernfenster& fenster_;
  QPoint stelle_;
  QMenu* zelle_ = nullptr;
  QMenu* notiz_ = nullptr;
  int ziffer_ = 0;
};
