// The program as the terminal and the desktop see it: which arguments open the window, print or
// fail, and the icon that every window carries.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include "anwendung.h"
#include "sudokuform.h"

namespace {

using Art = Befehlszeile::Art;

struct Fall {
  QStringList argumente;
  Art art;
  const char* imText;
  const char* datei = "";
};

TEST(Befehlszeile, ChoosesBetweenWindowHelpVersionAndError) {
  const Fall faelle[] = {
      {{}, Art::Starten, ""},
      {{"--help"}, Art::Hilfe, "Aufruf: gitterlupe [OPTION]"},
      {{"-h"}, Art::Hilfe, "-v, --version"},
      {{"--version"}, Art::Version, "gitterlupe " GITTERLUPE_VERSION "\n"},
      {{"-v"}, Art::Version, "gitterlupe " GITTERLUPE_VERSION},
      // Help wins over a mistake beside it, so that asking for help always gets it.
      {{"--versoin", "--help"}, Art::Hilfe, "Aufruf"},
      {{"--versoin"}, Art::Fehler, "gitterlupe: unbekannte Option „versoin“\n"},
      {{"-x"}, Art::Fehler, "„x“"},
      // One file opens in the window; Qt's own options may stand before it.
      {{"raetsel.txt"}, Art::Starten, "", "raetsel.txt"},
      {{"--", "-raetsel.txt"}, Art::Starten, "", "-raetsel.txt"},
      {{"a.txt", "b.txt"}, Art::Fehler, "gitterlupe: unerwartetes Argument „b.txt“\n"},
      // Before the application has taken them out, Qt's own options must not read as ours: "-reverse"
      // holds a "v" and "-platform" an "h".
      {{"-reverse", "-platform", "offscreen"}, Art::Fehler, "unbekannte Option „reverse“"},
  };
  for (const auto& fall : faelle) {
    const auto zeile = LiesBefehlszeile(QStringList{"gitterlupe"} + fall.argumente);
    SCOPED_TRACE(fall.argumente.join(' ').toStdString());
    EXPECT_EQ(zeile.art, fall.art);
    EXPECT_TRUE(zeile.text.contains(QString::fromUtf8(fall.imText))) << zeile.text.toStdString();
    EXPECT_EQ(zeile.text.endsWith('\n'), fall.art != Art::Starten);
    EXPECT_EQ(zeile.datei.toStdString(), fall.datei);
  }
}

// The icon comes from the compiled-in resource and needs Qt's SVG support at run time: a missing
// resource or plugin leaves an icon that paints nothing.
TEST(Programmsymbol, EveryWindowCarriesTheDrawnIcon) {
  SetzeAnwendungsIdentitaet();
  TSudokuForm form;
  ASSERT_FALSE(form.windowIcon().isNull());
  for (int seite : {16, 48, 256}) {
    const QImage bild = form.windowIcon().pixmap(seite, seite).toImage();
    ASSERT_EQ(bild.size(), QSize(seite, seite));
    // The handle's end at the bottom right is opaque, the corner beside it transparent.
    EXPECT_GT(qAlpha(bild.pixel(seite * 113 / 128, seite * 113 / 128)), 200) << seite;
    EXPECT_EQ(qAlpha(bild.pixel(seite - 1, 0)), 0) << seite;
  }
}

}  // namespace
