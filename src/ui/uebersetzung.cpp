#include "uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* QtAufDeutsch() {
  auto* uebersetzer = new QTranslator(QCoreApplication::instance());
  if (!uebersetzer->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(uebersetzer)) {
    delete uebersetzer;
    return nullptr;
  }
  return uebersetzer;
}
