// Files as a desktop user handles them: a file named on the command line or by the file manager,
// and the save dialogs' defaults, each through the real dialog or the path the program takes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "fenster_hilfe.h"
#include "sudokuform.h"
#include "textdatei/einzeilig.h"

namespace {

constexpr const char* kRaetsel =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

class NotizForm : public TSudokuForm {
 public:
  std::vector<std::string> Meldungen;
  void Meldung(const std::string& text) override { Meldungen.push_back(text); }
};

void Schreibe(const QString& pfad, const QByteArray& inhalt) {
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(inhalt);
}

// A file named from outside opens as "Öffnen" opens it, a relative name standing for the full
// one; the grid that "Feld speichern" writes is one of them.
TEST(DateiVonAussen, OeffnetWieOeffnen) {
  QTemporaryDir ordner;
  QByteArray gitter;
  for (int z = 0; z < 9; ++z) gitter += QByteArray(kRaetsel).mid(z * 9, 9) + "\r\n";
  Schreibe(ordner.filePath("feld.txt"), gitter);
  Schreibe(ordner.filePath("eigen.txt"), "Ein leichtes\r\n" + gitter);

  NotizForm form;
  ASSERT_TRUE(ZeigeAktiv(form));
  const QString vorher = QDir::currentPath();
  QDir::setCurrent(ordner.path());
  form.Oeffne("feld.txt");
  QDir::setCurrent(vorher);
  EXPECT_EQ(Einzeilig::Schreibe(form.Kern().Spielbrett.Setzungen),
            QString(kRaetsel).replace('0', '.').toStdString());
  const QString kommentar = qobject_cast<QLineEdit*>(form.Steuer(Bedienelement::SudKommentarEd))->text();
  EXPECT_TRUE(kommentar.startsWith("Eingelesene Startwerte von Datei " + ordner.filePath("feld.txt") + " "))
      << kommentar.toStdString();
  EXPECT_EQ(qobject_cast<QPushButton*>(form.Steuer(Bedienelement::NeuBt))->text(), "Neu");

  form.Oeffne(ordner.filePath("eigen.txt").toStdString());
  EXPECT_TRUE(qobject_cast<QLineEdit*>(form.Steuer(Bedienelement::SudKommentarEd))
                  ->text()
                  .startsWith("Ein leichtes - Eingelesene Startwerte von Datei "));
  form.Oeffne(ordner.filePath("fehlt.txt").toStdString());
  ASSERT_EQ(form.Meldungen.size(), 1u);
  EXPECT_TRUE(
      form.Meldungen[0].ends_with("konnte nicht geöffnet werden.\rGrund: Datei oder Ordner nicht gefunden."))
      << form.Meldungen[0];
  EXPECT_EQ(form.Kern().Spielbrett.Setzungen[1][1], 5) << "the board stays";
}

// What the save dialog offers when it opens, and the name it gives back after the user typed one.
struct Antwort {
  QStringList filter;
  QString ordner;
};

// Answers the next save dialog with a name typed into it and Return.
void Antworte(Antwort& antwort, const QString& name) {
  QTimer::singleShot(0, [&antwort, name] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    antwort = {dialog->nameFilters(), dialog->directory().absolutePath()};
    auto* feld = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(feld, nullptr);
    feld->setText(name);
    QTest::keyClick(feld, Qt::Key_Return);
  });
}

// Text files first, ".txt" added to a bare name, and the next dialog starts where the last ended.
TEST(Speicherdialog, TextdateienEndungUndLetzterOrdner) {
  QTemporaryDir ordner;
  NotizForm form;
  ASSERT_TRUE(ZeigeAktiv(form));
  Antwort a;
  Antworte(a, ordner.filePath("raetsel"));
  QTest::mouseClick(form.Steuer(Bedienelement::SpeichernBt), Qt::LeftButton);
  EXPECT_EQ(a.filter.value(0), "Textdateien (*.txt)");
  EXPECT_TRUE(QFile::exists(ordner.filePath("raetsel.txt")));

  Antworte(a, "feld.sud");
  QTest::mouseClick(form.Steuer(Bedienelement::DatMenSp), Qt::LeftButton);
  EXPECT_EQ(a.ordner, QDir(ordner.path()).absolutePath());
  EXPECT_TRUE(QFile::exists(ordner.filePath("feld.sud"))) << "a name with an extension stays as typed";

  Antworte(a, "gitter");
  QTest::mouseClick(form.Steuer(Bedienelement::Bildsp), Qt::LeftButton);
  EXPECT_EQ(a.filter.value(0), "PNG-Bilder (*.png)");
  EXPECT_TRUE(QFile::exists(ordner.filePath("gitter.png")));
  EXPECT_TRUE(form.Meldungen.empty());
}

}  // namespace
