// The whole program under the conditions a desktop, a profile or a sandbox sets: a file size
// limit, a file name that is no UTF-8, a home whose config folder it must leave alone.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <fstream>
#include <string_view>

#include "echtes_programm.h"

namespace {

constexpr const char* kRaetsel =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

std::string AlsZeile() {
  return QString(kRaetsel).replace('0', '.').toStdString();
}

// By bytes, so that a name that is no UTF-8 arrives on disk as it is.
void LegeRaetselAn(const std::string& pfad) {
  std::ofstream f(pfad, std::ios::binary);
  f << "Ein leichtes\r\n";
  for (int z = 0; z < 9; ++z) f << std::string_view(kRaetsel).substr(std::size_t(z) * 9, 9) << "\r\n";
}

QStringList Dateien(const QString& ordner) {
  QStringList alle;
  QDirIterator it(ordner, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) alle << QDir(ordner).relativeFilePath(it.next());
  return alle;
}

// A save past the limit fails with a notice that names the file and the reason; the program goes
// on with its board, and the folder holds no half-written file.
TEST(EchtesProgramm, DateigroessengrenzeBeendetDasFensterNicht) {
  QTemporaryDir zuhause, ordner;
  LegeRaetselAn(ordner.filePath("raetsel.txt").toStdString());
  const std::string bild = ordner.filePath("gitter.png").toStdString();
  const echt::Lauf l =
      echt::Starte("datei " + bild + "; klick Bildsp; kopieren; ende",
                   "'" + ordner.filePath("raetsel.txt").toStdString() + "'", zuhause, "ulimit -f 2;");
  EXPECT_EQ(l.status, 0) << l.aus;
  EXPECT_NE(l.aus.find("MELDUNG: Das Bild wurde nicht gespeichert.\nDie Datei " + bild +
                       "\nkonnte nicht geschrieben werden"),
            std::string::npos)
      << l.aus;
  EXPECT_NE(l.aus.find("\nGrund: Datei zu groß.\n"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("RAETSEL: " + AlsZeile() + "\n"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("ENDE"), std::string::npos) << l.aus;
  EXPECT_EQ(Dateien(ordner.path()), QStringList{"raetsel.txt"});
}

// A name in another encoding than UTF-8 (Latin-1 "rätsel.txt"), as old archives and USB sticks
// hold them, opens as any other.
TEST(EchtesProgramm, OeffnetEinenNamenDerKeinUtf8Ist) {
  QTemporaryDir zuhause, ordner;
  const std::string name = ordner.path().toStdString() + "/r\xe4tsel.txt";
  LegeRaetselAn(name);
  ASSERT_TRUE(echt::fs::exists(name));
  const echt::Lauf l = echt::Starte("kopieren; kommentar; ende", "'" + name + "'", zuhause);
  EXPECT_EQ(l.status, 0) << l.aus;
  EXPECT_EQ(l.aus.find("MELDUNG"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("RAETSEL: " + AlsZeile() + "\n"), std::string::npos) << l.aus;
}

// A name that cannot be opened: the notice says why, as the system gives the reason.
TEST(EchtesProgramm, OeffnenNenntDenGrund) {
  QTemporaryDir zuhause, ordner;
  const echt::Lauf l = echt::Starte("ende", "'" + ordner.path().toStdString() + "'", zuhause);
  EXPECT_EQ(l.status, 0) << l.aus;
  EXPECT_NE(l.aus.find("MELDUNG: Die Datei " + ordner.path().toStdString() +
                       "\nkonnte nicht geöffnet werden.\nGrund: Ist ein Ordner.\n"),
            std::string::npos)
      << l.aus;
}

// The file dialogs remember the last folder for this run only: a run leaves nothing in the home.
TEST(EchtesProgramm, HinterlaesstNichtsImKonfigurationsordner) {
  QTemporaryDir zuhause, ordner;
  const std::string ziel = ordner.filePath("gespeichert.txt").toStdString();
  const echt::Lauf l = echt::Starte("datei " + ziel + "; klick SpeichernBt; ende", "", zuhause);
  EXPECT_EQ(l.status, 0) << l.aus;
  EXPECT_TRUE(echt::fs::exists(ziel)) << l.aus;
  QStringList spuren;
  for (const QString& d : Dateien(zuhause.path()))
    if (!d.startsWith(".cache/")) spuren << d;
  EXPECT_TRUE(spuren.isEmpty()) << spuren.join(", ").toStdString();
}

}  // namespace
