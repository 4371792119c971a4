// Qt's own dialogs speak German once the translation is loaded.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTranslator>

#include "uebersetzung.h"

// Loads the German translation, builds a save dialog and compares its button texts and the
// overwrite question with the German wording.
TEST(Uebersetzung, DateidialogAufDeutsch) {
  QTranslator* uebersetzer = QtAufDeutsch();
  ASSERT_NE(uebersetzer, nullptr) << "qt6-translations-l10n missing";
  QFileDialog dialog(nullptr);
  // A native dialog would leave no Qt button box to search.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList knoepfe;
  // The ampersand marks the shortcut letter; without removing it, "&Speichern" would not equal
  // "Speichern".
  for (auto* knopf : dialog.findChild<QDialogButtonBox*>()->buttons()) knoepfe << knopf->text().remove('&');
  EXPECT_TRUE(knoepfe.contains("Abbrechen")) << knoepfe.join(',').toStdString();
  EXPECT_TRUE(knoepfe.contains("Speichern")) << knoepfe.join(',').toStdString();
  // The question before a file is replaced.
  EXPECT_TRUE(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                  .contains("existiert bereits"));
  // Translators apply to the whole application, so later tests would otherwise still get German
  // texts.
  QCoreApplication::removeTranslator(uebersetzer);
  delete uebersetzer;
}
