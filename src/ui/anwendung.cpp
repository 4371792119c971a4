#include "anwendung.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

namespace {

constexpr const char* kHilfe =
    R"(Aufruf: gitterlupe [OPTION]

Assistent zum Analysieren und Lösen von 9×9-Sudokus. Ohne Option öffnet sich das
Programmfenster; Rätsel ohne Fenster löst gitterlupe-batch.

Optionen:
  -h, --help      diese Hilfe
  -v, --version   die Versionsnummer
Dazu die Optionen, die Qt jedem Fensterprogramm gibt, etwa -platform NAME oder -style NAME.
)";

void Schreibe(std::FILE* wohin, const QString& text) {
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
  const bool gelesen = parser.parse(argumente);
  if (parser.isSet(hilfe)) return {Befehlszeile::Art::Hilfe, kHilfe};
  if (parser.isSet(version)) return {Befehlszeile::Art::Version, "gitterlupe " GITTERLUPE_VERSION "\n"};
  QString fehler;
  if (!gelesen && !parser.unknownOptionNames().isEmpty()) {
    fehler = QString("unbekannte Option „%1“").arg(parser.unknownOptionNames().constFirst());
  } else if (!gelesen) {
    fehler = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    fehler = QString("unerwartetes Argument „%1“").arg(parser.positionalArguments().constFirst());
  } else {
    return {};
  }
  return {Befehlszeile::Art::Fehler, "gitterlupe: " + fehler + "\nMehr mit: gitterlupe --help\n"};
}

std::optional<int> BeantworteOhneFenster(int argc, char** argv) {
  QStringList argumente;
  for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
  const auto zeile = LiesBefehlszeile(argumente);
  if (zeile.art != Befehlszeile::Art::Hilfe && zeile.art != Befehlszeile::Art::Version) return std::nullopt;
  Schreibe(stdout, zeile.text);
  return 0;
}

std::optional<int> MeldeUebrigeArgumente() {
  const auto zeile = LiesBefehlszeile(QCoreApplication::arguments());
  if (zeile.art != Befehlszeile::Art::Fehler) return std::nullopt;
  Schreibe(stderr, zeile.text);
  return 2;
}

QIcon ProgrammSymbol() {
  return QIcon(":/gitterlupe.svg");
}

void SetzeAnwendungsIdentitaet() {
  QCoreApplication::setApplicationName("gitterlupe");
  QCoreApplication::setApplicationVersion(GITTERLUPE_VERSION);
  // Lets a Wayland desktop match the windows to the menu entry and its icon.
  QGuiApplication::setDesktopFileName(GITTERLUPE_APP_ID);
  QApplication::setWindowIcon(ProgrammSymbol());
}
