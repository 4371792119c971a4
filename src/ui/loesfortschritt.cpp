/*
 * Thins out the reports of a running solve and turns them into a window with a way to cancel. One
 * Lauf serves all calls: the first starts the clocks, later ones act only once 50 ms have passed,
 * and a negative count ends the run. Without that last call the next solve would inherit the old
 * clocks and window.
 */
#include "loesfortschritt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

namespace {
// A short solve stays free of any window; a long one gets it after this long.
constexpr qint64 kZeigenNachMs = 1000;
// Between two looks at the window's events; the solve runs on in between.
constexpr qint64 kTaktMs = 50;

struct Lauf {
  bool aktiv = false;
  QElapsedTimer seitStart;
  QElapsedTimer seitTakt;
  QPointer<QProgressDialog> fenster;
};

Lauf& Aktueller() {
  static Lauf lauf;
  return lauf;
}
}  // namespace

bool LoesFortschrittAnzeigen(QWidget* eltern, long anzLoesungen, const std::function<void()>& zwischenstand) {
  Lauf& l = Aktueller();
  if (anzLoesungen < 0) {
    delete l.fenster;
    l.aktiv = false;
    return true;
  }
  if (!l.aktiv) {
    l.aktiv = true;
    l.seitStart.start();
    l.seitTakt.start();
    return true;
  }
  // Stands before the time check, so a cancelled run is answered with false at each further call.
  if (l.fenster && l.fenster->wasCanceled()) return false;
  if (l.seitTakt.elapsed() < kTaktMs) return true;
  l.seitTakt.restart();
  if (zwischenstand) zwischenstand();
  if (!l.fenster) {
    if (l.seitStart.elapsed() < kZeigenNachMs) return true;
    l.fenster = new QProgressDialog(eltern);
    l.fenster->setObjectName("LoesFortschrittDlg");
    l.fenster->setWindowTitle("Automatisches Lösen");
    l.fenster->setWindowModality(Qt::ApplicationModal);
    l.fenster->setCancelButtonText("Abbrechen");
    l.fenster->setRange(0, 0);
    l.fenster->setMinimumDuration(0);
    l.fenster->setAutoClose(false);
    l.fenster->setAutoReset(false);
    l.fenster->show();
  }
  l.fenster->setLabelText(QString("Bisher gefundene Lösungen: %1").arg(anzLoesungen));
  QApplication::processEvents();
  // Handling events can destroy the dialog along with its parent; the QPointer is then null and
  // the solve goes on.
  return !l.fenster || !l.fenster->wasCanceled();
}
