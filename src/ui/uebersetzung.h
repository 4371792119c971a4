#pragma once
// Qt's own texts (file dialogs, their buttons and questions, context menus of edits) in German,
// whatever the system's locale: the program speaks German only. Our own question dialogs get their
// German buttons here as well.

class QTranslator;

// Installs Qt's German translation on the application; nullptr when it is not installed on this
// machine (the texts then stay Qt's English ones). The translator belongs to the application.
QTranslator* QtAufDeutsch();

class QDialog;
class QDialogButtonBox;
class QString;

// The buttons of a question dialog of our own: the answer that goes on (its caption names what
// follows) and "Abbrechen", wired to accept and reject the dialog.
QDialogButtonBox* WeiterOderAbbrechen(QDialog& dialog, const QString& weiter);
