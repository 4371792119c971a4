#include <QApplication>

#include "hilfeerz.h"
#include "hilfeform.h"
#include "infoform.h"
#include "sudokuform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const HilfeFensterBesitzer hilfeFenster;
  TSudokuForm form;
  ErzeugeInfoForm();
  // Every help topic opens a window of its own; this first instance is never shown.
  THilfeForm hilfe;
  form.show();
  return app.exec();
}
