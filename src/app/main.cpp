#include <QApplication>

#include "hilfeform.h"
#include "infoform.h"
#include "sudokuform.h"
#include "uebersetzung.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Before any window exists, so that every dialog of Qt speaks German.
  QtAufDeutsch();

  TSudokuForm form;
  ErzeugeInfoForm();
  // Every help topic opens a window of its own; this first instance is never shown.
  THilfeForm hilfe;
  form.show();
  return app.exec();
}
