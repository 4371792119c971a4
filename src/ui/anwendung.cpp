/*
 * Reads the command line in two passes around the creation of the application and supplies the
 * program's identity and its about box. LiesBefehlszeile only classifies the arguments; the
 * callers print and choose the exit code. BeantworteOhneFenster runs first on the raw arguments,
 * while MeldeUebrigeArgumente and DateiArgument need the application, since they read its cleaned
 * list.
 */
#include "anwendung.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QSettings>
#include <cstdio>

namespace {

constexpr const char* kHilfe =
    R"(Aufruf: gitterlupe [OPTION] [DATEI]

Assistent zum Analysieren und Lösen von 9×9-Sudokus. Ohne Option öffnet sich das
Programmfenster; eine DATEI wird darin geöffnet wie mit „Öffnen“ (eine Rätseldatei,
eine Datei mit einem Rätsel je Zeile oder ein Block aus neun Zeilen). Rätsel ohne
Fenster löst gitterlupe-batch.

Optionen:
  -h, --help      diese Hilfe
  -v, --version   die Versionsnummer
Dazu die Optionen, die Qt jedem Fensterprogramm gibt, etwa -platform NAME oder -style NAME.
)";

void Schreibe(std::FILE* wohin, const QString& text) {
  // The temporary byte array lives until the end of the statement, so the pointer holds for the
  // whole call.
  std::fputs(text.toLocal8Bit().constData(), wohin);
}

}  // namespace

Befehlszeile LiesBefehlszeile(const QStringList& argumente) {
  QCommandLineParser parser;
  // Qt's own options are single-dash words (-platform, -reverse); read as bundles of letters, the
  // "v" in "-reverse" would ask for the version.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption hilfe(QStringList{"h", "help"});
  const QCommandLineOption version(QStringList{"v", "version"});
  parser.addOption(hilfe);
  parser.addOption(version);
  // parse only reports failure, it neither prints nor exits. The result is judged after help and
  // version, so "--help" is answered even beside an unknown option.
  const bool gelesen = parser.parse(argumente);
  if (parser.isSet(hilfe)) return {Befehlszeile::Art::Hilfe, kHilfe, {}};
  if (parser.isSet(version)) return {Befehlszeile::Art::Version, "gitterlupe " GITTERLUPE_VERSION "\n", {}};
  QString fehler;
  if (!gelesen && !parser.unknownOptionNames().isEmpty()) {
    fehler = QString("unbekannte Option „%1“").arg(parser.unknownOptionNames().constFirst());
  } else if (!gelesen) {
    fehler = parser.errorText();
  } else if (parser.positionalArguments().size() > 1) {
    fehler = QString("unerwartetes Argument „%1“").arg(parser.positionalArguments().at(1));
  } else {
    // Without a file, value(0) gives an empty string, which DateiArgument takes as no file.
    return {Befehlszeile::Art::Starten, QString(), parser.positionalArguments().value(0)};
  }
  return {Befehlszeile::Art::Fehler, "gitterlupe: " + fehler + "\nMehr mit: gitterlupe --help\n", {}};
}

std::optional<int> BeantworteOhneFenster(int argc, char** argv) {
  QStringList argumente;
  for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
  const auto zeile = LiesBefehlszeile(argumente);
  // Errors are passed over here: Qt's own options are still in the list, and "-platform xcb" would
  // count as unknown.
  if (zeile.art != Befehlszeile::Art::Hilfe && zeile.art != Befehlszeile::Art::Version) return std::nullopt;
  Schreibe(stdout, zeile.text);
  return 0;
}

std::optional<int> MeldeUebrigeArgumente() {
  const auto zeile = LiesBefehlszeile(QCoreApplication::arguments());
  if (zeile.art != Befehlszeile::Art::Fehler) return std::nullopt;
  Schreibe(stderr, zeile.text);
  // Exit code 2 marks a wrong call, against 0 for an answered help or version.
  return 2;
}

std::optional<std::string> DateiArgument(int argc, char** argv) {
  // An error result carries an empty datei, so this gives nothing for a command line that
  // MeldeUebrigeArgumente rejects.
  const QString datei = LiesBefehlszeile(QCoreApplication::arguments()).datei;
  if (datei.isEmpty()) return std::nullopt;
  // The decoded list replaces bytes that are no UTF-8, so the argument is found again among the
  // raw ones; the last match, since only a "--" can stand before it with the same text.
  for (int i = argc - 1; i > 0; --i)
    if (QString::fromLocal8Bit(argv[i]) == datei) return std::string(argv[i]);
  // Reached when no raw argument decodes to the same text; the name is then passed on as UTF-8.
  return datei.toStdString();
}

Sitzungseinstellungen::Sitzungseinstellungen() {
  // Both formats are redirected, because setPath covers just the one it is given. QSettings
  // objects that already exist keep their path, so this has to come before the first dialog that
  // stores anything.
  for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, ordner_.path());
}

QIcon ProgrammSymbol() {
  return QIcon(":/gitterlupe.svg");
}

void SetzeAnwendungsIdentitaet() {
  QCoreApplication::setApplicationName("gitterlupe");
  QCoreApplication::setApplicationVersion(GITTERLUPE_VERSION);
  // Lets a Wayland desktop match the windows to the menu entry and its icon.
  QGuiApplication::setDesktopFileName(GITTERLUPE_APP_ID);
  // Windows without an icon of their own take this one.
  QApplication::setWindowIcon(ProgrammSymbol());
}

void UeberGitterlupe(QWidget* eltern) {
  QMessageBox box(eltern);
  box.setObjectName("UeberDlg");
  box.setWindowTitle("Über Gitterlupe");
  box.setIconPixmap(ProgrammSymbol().pixmap(64, 64));
  box.setTextFormat(Qt::RichText);
  // GITTERLUPE_VERSION has to be a string literal, as it is joined to its neighbours at compile
  // time.
  box.setText("<b>Gitterlupe " GITTERLUPE_VERSION "</b>");
  box.setInformativeText(
      "Assistent zum Analysieren und Lösen von 9×9-SUDOKUs.<br><br>"
      "Lizenz: GNU General Public License, Version 3 oder (nach Ihrer Wahl) jede spätere Version "
      "(GPL-3.0-or-later).<br>Gitterlupe ist freie Software: Sie dürfen sie unter den Bedingungen "
      "dieser Lizenz weitergeben und verändern. Sie wird ohne jede Gewährleistung bereitgestellt.");
  // Blocks until the box is closed, so it can live on the stack.
  box.exec();
}
