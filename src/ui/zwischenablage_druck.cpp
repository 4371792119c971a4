#include "zwischenablage_druck.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "sudokuform.h"

namespace {
// The grid's own size in the core's drawing units.
constexpr int kGitter = 465;
// Beyond this the picture of the grid only grows in memory, not in sharpness: a cell is then
// about 200 device pixels wide.
constexpr int kHoechsteDruckaufloesung = 600;
}  // namespace

void KopiereRaetsel(TSudokuForm& form) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(form.Kern().RT.Kopieren()));
}

void FuegeRaetselEin(TSudokuForm& form) {
  form.Kern().RT.Einfuegen(QGuiApplication::clipboard()->text().toStdString());
  form.Spiegeln();
}

void DruckeSeite(TSudokuForm& form, QPainter& maler, const QRect& seite) {
  const QString ueberschrift = QString::fromStdString(form.Kern().E["SudKommentarEd"].Text);
  QFont schrift = maler.font();
  schrift.setPointSize(12);
  schrift.setBold(true);
  maler.setFont(schrift);
  const QRect kopf = maler.boundingRect(seite, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, ueberschrift);
  maler.setPen(Qt::black);
  maler.drawText(seite, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, ueberschrift);

  const int abstand = kopf.height() / 2;
  const int seitenlaenge = std::min(seite.width(), seite.height() - kopf.height() - abstand);
  if (seitenlaenge <= 0) return;
  // The core draws in its own units onto a canvas of its own whose sharp picture has the device's
  // pixels; the picture on screen stays as it is, highlights included.
  QtLeinwand druck(kGitter, kGitter);
  druck.Bild().fill(Qt::white);
  druck.SetzeAufloesung(double(seitenlaenge) / kGitter);
  std::swap(form.Leinwand(), druck);
  form.Kern().ZeichneGanzNeu();
  std::swap(form.Leinwand(), druck);
  QImage bild = druck.Anzeige();
  bild.setDevicePixelRatio(1);
  const QPoint links(seite.left() + (seite.width() - seitenlaenge) / 2, kopf.bottom() + abstand);
  maler.drawImage(QRect(links, QSize(seitenlaenge, seitenlaenge)), bild);
}

void Drucke(TSudokuForm& form, QPrinter& drucker) {
  if (drucker.resolution() > kHoechsteDruckaufloesung) drucker.setResolution(kHoechsteDruckaufloesung);
  QPainter maler;
  if (maler.begin(&drucker)) {
    // The painter's origin is the top left corner of the printable area.
    DruckeSeite(form, maler,
                QRect(QPoint(0, 0), drucker.pageLayout().paintRectPixels(drucker.resolution()).size()));
    if (maler.end()) return;
  }
  form.Meldung("Das Gitter konnte nicht gedruckt werden.");
}

void DruckeMitDialog(TSudokuForm& form) {
  QPrinter drucker(QPrinter::HighResolution);
  QPrintDialog dialog(&drucker, &form);
  if (dialog.exec() == QDialog::Accepted) Drucke(form, drucker);
}
