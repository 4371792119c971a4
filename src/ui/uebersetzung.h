#pragma once
// Qt's own texts (file dialogs, their buttons and questions, context menus of edits) in German,
// whatever the system's locale: the program speaks German only.

class QTranslator;

// Installs Qt's German translation on the application; nullptr when it is not installed on this
// machine (the texts then stay Qt's English ones). The translator belongs to the application.
QTranslator* QtAufDeutsch();
