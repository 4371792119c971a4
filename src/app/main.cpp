#include <QApplication>

#include "anwendung.h"
#include "hilfeerz.h"
#include "hilfeform.h"
#include "infoform.h"
#include "sudokuform.h"
#include "uebersetzung.h"

int main(int argc, char** argv) {
  if (const auto ende = BeantworteOhneFenster(argc, argv)) return *ende;
  QApplication app(argc, argv);
  if (const auto ende = MeldeUebrigeArgumente()) return *ende;
  const QString datei = LiesBefehlszeile(QCoreApplication::arguments()).datei;
  SetzeAnwendungsIdentitaet();
  // Before any window exists, so that every dialog of Qt speaks German.
  QtAufDeutsch();
  const HilfeFensterBesitzer hilfeFenster;
  TSudokuForm form;
  ErzeugeInfoForm();
  // Every help topic opens a window of its own; this first instance is never shown.
  THilfeForm hilfe;
  form.show();
  // After the first activation, which would otherwise put the date behind the file's comment.
  if (!datei.isEmpty()) form.Oeffne(datei.toStdString());
  return app.exec();
}
