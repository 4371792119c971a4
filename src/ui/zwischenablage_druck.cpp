/*
 * Moves puzzles between the core and the system clipboard and prints the grid. Printing is a
 * chain: DruckeMitDialog asks for the kind of page, prepares the printer and shows Qt's print
 * dialog, Drucke opens a painter on the printer, and DruckeSeite lays out heading and grid in the
 * rectangle it is given. Cancelling either dialog ends the chain with nothing printed.
 */
#include "zwischenablage_druck.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "gitterlupe.h"
#include "kernfenster.h"
#include "letzterordner.h"
#include "qtleinwand.h"
#include "textdatei/dateiname.h"
#include "uebersetzung.h"

namespace {
// The grid's own size in the core's drawing units.
constexpr int kGitter = 465;

// The last choice is offered again, for the rest of the session.
Blattart& LetzteArt() {
  static Blattart art = Blattart::ZumLoesen;
  return art;
}

std::optional<Blattart> FrageArt(QWidget* eltern) {
  QDialog dialog(eltern);
  dialog.setObjectName("DruckartDlg");
  dialog.setWindowTitle("Drucken");
  auto* loesen = new QRadioButton("Rätsel zum Lösen: nur die Startwerte, ohne Optionen", &dialog);
  loesen->setObjectName("ZumLoesenRB");
  auto* stand = new QRadioButton("Aktueller Stand: alle Ziffern und Optionen wie im Fenster", &dialog);
  stand->setObjectName("StandRB");
  (LetzteArt() == Blattart::ZumLoesen ? loesen : stand)->setChecked(true);
  auto* knoepfe = WeiterOderAbbrechen(dialog, "Weiter …");
  auto* spalte = new QVBoxLayout(&dialog);
  spalte->addWidget(loesen);
  spalte->addWidget(stand);
  spalte->addWidget(knoepfe);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Reached only after accepting, so a cancelled dialog leaves the remembered choice as it was.
  LetzteArt() = loesen->isChecked() ? Blattart::ZumLoesen : Blattart::Stand;
  return LetzteArt();
}

// Printing to a file, the dialog proposes the comment line as the name, in the folder last used.
void SchlageDateinamenVor(const Gitterlupe& kern, QPrinter& drucker) {
  const QString name =
      QString::fromStdString(DateinameAus(kern.Elemente[Bedienelement::SudKommentarEd].Text));
  drucker.setDocName(name);
  // The .pdf ending also switches the QPrinter to PDF output; with no remembered folder the
  // printer's own output setting stays.
  if (!LetzterOrdner().isEmpty()) drucker.setOutputFileName(QDir(LetzterOrdner()).filePath(name + ".pdf"));
}
}  // namespace

void KopiereRaetsel(Gitterlupe& kern) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(kern.Notizwerk.Kopieren()));
}

// A clipboard without text hands the core an empty string.
void FuegeRaetselEin(Gitterlupe& kern) {
  kern.Notizwerk.Einfuegen(QGuiApplication::clipboard()->text().toStdString());
}

void DruckeSeite(Kernfenster& fenster, QPainter& maler, const QRect& seite, Blattart art) {
  Gitterlupe& kern = fenster.Kern();
  const QString ueberschrift = QString::fromStdString(kern.Elemente[Bedienelement::SudKommentarEd].Text);
  QFont schrift = maler.font();
  schrift.setPointSize(12);
  schrift.setBold(true);
  maler.setFont(schrift);
  // Measured with the same font, rectangle and flags as the drawing below, so a comment that wraps
  // pushes the grid down by its real height.
  const QRect kopf = maler.boundingRect(seite, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, ueberschrift);
  maler.setPen(Qt::black);
  maler.drawText(seite, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, ueberschrift);

  const int abstand = kopf.height() / 2;
  // A page of 6800 x 4800 with a heading 200 high leaves 4800 - 200 - 100 = 4500 for the square,
  // which is then indented by (6800 - 4500) / 2 = 1150.
  const int seitenlaenge = std::min(seite.width(), seite.height() - kopf.height() - abstand);
  if (seitenlaenge <= 0) return;
  maler.save();
  // Moving comes before scaling because the offsets are in page pixels; the other way round they
  // would be multiplied by the scale too.
  maler.translate(seite.left() + (seite.width() - seitenlaenge) / 2, kopf.bottom() + abstand);
  maler.scale(qreal(seitenlaenge) / kGitter, qreal(seitenlaenge) / kGitter);
  VektorLeinwand blatt(maler);
  fenster.ZeichneAuf(blatt, [&kern, art] { ZeichneBlatt(kern, art); });
  maler.restore();
}

void Drucke(Kernfenster& fenster, QPrinter& drucker, Blattart art) {
  QPainter maler;
  if (maler.begin(&drucker)) {
    // The painter's origin is the top left corner of the printable area.
    DruckeSeite(fenster, maler,
                QRect(QPoint(0, 0), drucker.pageLayout().paintRectPixels(drucker.resolution()).size()), art);
    // Errors may show only when the painter finishes the job, so a failed end leads to the same
    // message as a failed begin.
    if (maler.end()) return;
  }
  fenster.Kern().Flaeche.Meldung("Das Gitter konnte nicht gedruckt werden.");
}

void DruckeMitDialog(Kernfenster& fenster) {
  const auto art = FrageArt(&fenster.Fenster());
  if (!art) return;
  QPrinter drucker(QPrinter::HighResolution);
  // Must run before the dialog is shown, which takes its proposals from the printer.
  SchlageDateinamenVor(fenster.Kern(), drucker);
  QPrintDialog dialog(&drucker, &fenster.Fenster());
  if (dialog.exec() == QDialog::Accepted) Drucke(fenster, drucker, *art);
}
