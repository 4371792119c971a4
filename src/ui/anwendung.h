#pragma once

// The program as the desktop and the terminal see it: its command line, name, version and icon.

#include <QIcon>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <string>

// What the command line asks for. The text is the help, the version line or the error message,
// each ending in a newline.
struct Befehlszeile {
  enum class Art { Starten, Hilfe, Version, Fehler };
  Art art = Art::Starten;
  QString text;
  QString datei;  // the puzzle to open at the start, when one is named
};

class QWidget;

// Reads the program's arguments (the program name first): --help, --version, or at most one file
// to open as "Öffnen" does (the desktop entry passes the file a file manager opens with it).
Befehlszeile LiesBefehlszeile(const QStringList& argumente);

// Before the application exists: prints the help or the version and gives the exit code, so that
// both answer without a display; nothing when the window is to open.
std::optional<int> BeantworteOhneFenster(int argc, char** argv);

// Once the application has taken Qt's own options (-platform, -style …) out of the arguments:
// reports what the window cannot use and gives the exit code; nothing when the window is to open.
std::optional<int> MeldeUebrigeArgumente();

// The file named on the command line, once the application has taken its own options out of argc
// and argv: its bytes as they came, so that a name that is no valid UTF-8 still opens.
std::optional<std::string> DateiArgument(int argc, char** argv);

// Qt's own dialogs keep their history (the folders visited, the view) in the user's config folder;
// this program keeps nothing between runs, so while one exists their settings go to a folder of
// its own that goes with it.
class Sitzungseinstellungen {
 public:
  Sitzungseinstellungen();

 private:
  QTemporaryDir ordner_;
};

// The icon of every window, from the program's resources.
QIcon ProgrammSymbol();

// Gives the running application its name, version, desktop entry and window icon.
void SetzeAnwendungsIdentitaet();

// "Über Gitterlupe …": name, version, purpose and licence.
void UeberGitterlupe(QWidget* eltern);
