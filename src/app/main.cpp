#include <QApplication>
#include <csignal>

#include "ansicht.h"
#include "anwendung.h"
#include "hilfeerz.h"
#include "hilfeform.h"
#include "infoform.h"
#include "sudokuform.h"
#include "uebersetzung.h"

int main(int argc, char** argv) {
  // A file size limit (ulimit -f) would otherwise end the program in the middle of a save, with
  // the board and everything not yet saved; the write fails instead, and the notice says why.
  std::signal(SIGXFSZ, SIG_IGN);
  if (const auto ende = BeantworteOhneFenster(argc, argv)) return *ende;
  QApplication app(argc, argv);
  if (const auto ende = MeldeUebrigeArgumente()) return *ende;
  const std::optional<std::string> datei = DateiArgument(argc, argv);
  SetzeAnwendungsIdentitaet();
  const Sitzungseinstellungen nurDieseSitzung;
  // Before any window exists, so that every dialog of Qt speaks German.
  QtAufDeutsch();
  const HilfeFensterBesitzer hilfeFenster;
  TSudokuForm form;
  ErzeugeInfoForm();
  // Every help topic opens a window of its own; this first instance is never shown.
  THilfeForm hilfe;
  SetzeAnsichtsgroesse(form, AnsichtNachDesktopschrift());
  form.show();
  // After the first activation, which would otherwise put the date behind the file's comment.
  if (datei) form.Oeffne(*datei);
  return app.exec();
}
