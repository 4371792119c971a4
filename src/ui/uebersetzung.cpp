/*
 * Loads Qt's German texts into the running application and builds the two-button row for question
 * dialogs. Both captions of that row are set by hand, so they do not depend on the translation
 * having been loaded.
 */
#include "uebersetzung.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

QTranslator* QtAufDeutsch() {
  auto* uebersetzer = new QTranslator(QCoreApplication::instance());
  if (!uebersetzer->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(uebersetzer)) {
    // Loading or installing can fail; deleting here keeps a useless translator from staying a
    // child of the application.
    delete uebersetzer;
    return nullptr;
  }
  return uebersetzer;
}

QDialogButtonBox* WeiterOderAbbrechen(QDialog& dialog, const QString& weiter) {
  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  knoepfe->button(QDialogButtonBox::Ok)->setText(weiter);
  knoepfe->button(QDialogButtonBox::Cancel)->setText("Abbrechen");
  QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return knoepfe;
}
