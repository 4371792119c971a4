#pragma once
// Key and mouse routing of the main window. Every click and key of the window passes here first:
// a click is credited to the named control it landed in (also when it hit an inner part such as a
// memo's viewport), and a key is classified once (core: Tastenweg) and sent to the grid, the store
// memo or the focused control.

#include <QObject>

#include "fenster/bedienelemente.h"

class Kernfenster;
class QKeyEvent;
class QMouseEvent;
class QWidget;
class TGitterBild;

// Gives a widget its control name and marks it as one of the window's controls, the units to
// which clicks and keys are credited.
void AlsSteuer(QWidget* w, Bedienelement b);
// The object name of a control's widget.
QString SteuerName(Bedienelement b);
bool IstSteuer(const QWidget* w);
// The control that w is part of: w itself or its nearest marked ancestor; nullptr when none.
QWidget* SteuerVon(QWidget* w);

class Eingabeweg : public QObject {
 public:
  // Watches every event of the application for the window; gitter is its grid picture, speicher
  // the memo of the store.
  Eingabeweg(Kernfenster& fenster, TGitterBild& gitter, QWidget& speicher);
  ~Eingabeweg() override;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void Mausdruck(QWidget* getroffen, const QMouseEvent& ereignis);
  bool Tastendruck(QKeyEvent& ereignis, QWidget* fokus, const std::string& fokusName);

  Kernfenster& fenster_;
  TGitterBild& gitter_;
  QWidget& speicher_;
};
