#include <QApplication>

#include "sudokuform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TSudokuForm form;
  form.show();
  return app.exec();
}
