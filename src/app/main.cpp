#include <QApplication>

#include "hilfeform.h"
#include "infoform.h"
#include "sudokuform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TSudokuForm form;
  ErzeugeInfoForm();
  // Every help topic opens a window of its own; this first instance is never shown.
  THilfeForm hilfe;
  form.show();
  return app.exec();
}
