#pragma once
// The main window as its features see it (key routing, the grid picture, shortcuts, menus, the
// path window, "Neues Rätsel", clipboard and printing): the core they drive, the window that
// parents their dialogs, the mirroring after a command and the drawing onto a page. The main
// window implements it and composes the features; none of them includes the main window.

#include <functional>

class Gitterlupe;
class Leinwand;
class QWidget;

class Kernfenster {
 public:
  virtual Gitterlupe& Kern() = 0;
  virtual QWidget& Fenster() = 0;
  // Writes the core's control state into the widgets (signals blocked).
  virtual void Spiegeln() = 0;
  // Lets the core draw onto another canvas (a printed page) for the time of zeichnen.
  virtual void ZeichneAuf(Leinwand& ziel, const std::function<void()>& zeichnen) = 0;

 protected:
  ~Kernfenster() = default;
};
