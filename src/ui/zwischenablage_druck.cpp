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

#include "sudokuform.h"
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
  LetzteArt() = loesen->isChecked() ? Blattart::ZumLoesen : Blattart::Stand;
  return LetzteArt();
}

// Printing to a file, the dialog proposes the comment line as the name, in the folder last used.
void SchlageDateinamenVor(TSudokuForm& form, QPrinter& drucker) {
  const QString name =
      QString::fromStdString(DateinameAus(form.Kern().E[Bedienelement::SudKommentarEd].Text));
  drucker.setDocName(name);
  if (!LetzterOrdner().isEmpty()) drucker.setOutputFileName(QDir(LetzterOrdner()).filePath(name + ".pdf"));
}
}  // namespace

void KopiereRaetsel(TSudokuForm& form) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(form.Kern().NB.Kopieren()));
}

void FuegeRaetselEin(TSudokuForm& form) {
  form.Kern().NB.Einfuegen(QGuiApplication::clipboard()->text().toStdString());
  form.Spiegeln();
}

void DruckeSeite(TSudokuForm& form, QPainter& maler, const QRect& seite, Blattart art) {
  const QString ueberschrift = QString::fromStdString(form.Kern().E[Bedienelement::SudKommentarEd].Text);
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
  maler.save();
  maler.translate(seite.left() + (seite.width() - seitenlaenge) / 2, kopf.bottom() + abstand);
  maler.scale(qreal(seitenlaenge) / kGitter, qreal(seitenlaenge) / kGitter);
  VektorLeinwand blatt(maler);
  form.ZeichneAuf(blatt, [&form, art] { ZeichneBlatt(form.Kern(), art); });
  maler.restore();
}

void Drucke(TSudokuForm& form, QPrinter& drucker, Blattart art) {
  QPainter maler;
  if (maler.begin(&drucker)) {
    // The painter's origin is the top left corner of the printable area.
    DruckeSeite(form, maler,
                QRect(QPoint(0, 0), drucker.pageLayout().paintRectPixels(drucker.resolution()).size()), art);
    if (maler.end()) return;
  }
  form.Meldung("Das Gitter konnte nicht gedruckt werden.");
}

void DruckeMitDialog(TSudokuForm& form) {
  const auto art = FrageArt(&form);
  if (!art) return;
  QPrinter drucker(QPrinter::HighResolution);
  SchlageDateinamenVor(form, drucker);
  QPrintDialog dialog(&drucker, &form);
  if (dialog.exec() == QDialog::Accepted) Drucke(form, drucker, *art);
}
