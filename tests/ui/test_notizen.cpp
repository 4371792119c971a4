// The player's own notes under real hands: the mode and its marks by key and click, the menu's
// commands, undo, the clipboard, colours and mistakes shown at once, each through the events a
// user causes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "aufzeichnende_form.h"
#include "fenster_hilfe.h"
#include "notizen/notiztext.h"
#include "sudokuform.h"

namespace {

constexpr const char* kRaetsel =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

class Notizen_ : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZeigeAktiv(form));
    bild = form.Steuer("SImage");
    QGuiApplication::clipboard()->setText(kRaetsel);
    Strg(Qt::Key_V);
    ASSERT_EQ(K().Spielbrett.Setzungen[1][1], 5);
  }
  Gitterlupe& K() { return form.Kern(); }
  const Geometrie& G() { return K().Raster; }
  QWidget* Fokus() { return QApplication::focusWidget() ? QApplication::focusWidget() : &form; }
  void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = {}) { QTest::keyClick(Fokus(), taste, mod); }
  void Strg(Qt::Key taste, Qt::KeyboardModifiers mod = {}) { Taste(taste, Qt::ControlModifier | mod); }
  void Tippe(char ziffer) { QTest::keyClick(Fokus(), ziffer); }
  // A click into the third of cell (z, s) where mark n stands.
  void KlickAufMarke(int z, int s, int n) {
    const int d = G().SUFG / 3;
    QTest::mouseClick(bild, Qt::LeftButton, {},
                      QPoint(G().X0(s) + (n - 1) % 3 * d + d / 2, G().Y0(z) + (n - 1) / 3 * d + d / 2));
  }
  void Klick(int z, int s) { KlickAufMarke(z, s, 5); }
  // Runs an entry of the menu "Rätsel" with the mouse.
  void ImMenue(const QString& text) {
    auto* leiste = form.findChild<QMenuBar*>("Menueleiste");
    QMenu* raetsel = leiste->actions()[2]->menu();
    Taste(Qt::Key_R, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), raetsel);
    for (QAction* a : raetsel->actions())
      if (a->text() == text) {
        QTest::mouseClick(raetsel, Qt::LeftButton, {}, raetsel->actionGeometry(a).center());
        return;
      }
    FAIL() << text.toStdString();
  }
  QColor Pixel(int x, int y) { return form.Leinwand().Bild().pixelColor(x, y); }

  AufzeichnendeForm form;
  QWidget* bild = nullptr;
};

TEST_F(Notizen_, MarkenPerTasteUndKlickFuellenLeerenUndRueckgaengig) {
  Klick(1, 3);
  Strg(Qt::Key_E);
  ASSERT_TRUE(K().Notizbuch.Modus);
  Tippe('7');
  Tippe('2');
  EXPECT_EQ(K().Notizbuch.Inhalt.Marken[1][3], Bit(7) | Bit(2));
  EXPECT_EQ(K().Spielbrett.Setzungen[1][3], 0) << "a digit in the mode is a mark, not an entry";
  KlickAufMarke(1, 3, 7);
  KlickAufMarke(1, 3, 9);
  EXPECT_EQ(K().Notizbuch.Inhalt.Marken[1][3], Bit(2) | Bit(9));
  // A click into another cell only makes it active.
  KlickAufMarke(2, 2, 4);
  EXPECT_EQ(K().Notizbuch.Inhalt.Marken[2][2], 0);

  // Leaving the mode shows the candidates again and keeps the marks; they are back on return.
  Strg(Qt::Key_E);
  EXPECT_FALSE(K().Notizbuch.Modus);
  Tippe('4');
  EXPECT_EQ(K().Spielbrett.Setzungen[2][2], 4);
  Strg(Qt::Key_E);
  EXPECT_EQ(K().Notizbuch.Inhalt.Marken[1][3], Bit(2) | Bit(9));

  Strg(Qt::Key_Z);
  EXPECT_EQ(K().Spielbrett.Setzungen[2][2], 0);
  Strg(Qt::Key_Z);
  EXPECT_EQ(K().Notizbuch.Inhalt.Marken[1][3], Bit(2)) << "the click on 9 was one step";
  Strg(Qt::Key_Z);
  EXPECT_EQ(K().Notizbuch.Inhalt.Marken[1][3], Bit(2) | Bit(7));
  Strg(Qt::Key_Y);
  Strg(Qt::Key_Y);
  EXPECT_EQ(K().Notizbuch.Inhalt.Marken[1][3], Bit(2) | Bit(9));

  ImMenue("Notizen f&üllen");
  EXPECT_EQ(K().Notizbuch.Inhalt.Marken[1][3], K().Spielbrett.Opt[1][3]);
  EXPECT_EQ(K().Notizbuch.Inhalt.Marken[9][1], K().Spielbrett.Opt[9][1]);
  ImMenue("Notizen lee&ren");
  EXPECT_EQ(K().Notizbuch.Inhalt, Notizinhalt{});
  Strg(Qt::Key_Z);
  EXPECT_EQ(K().Notizbuch.Inhalt.Marken[9][1], K().Spielbrett.Opt[9][1]);

  // An entered digit leaves the marks of its peers, unless the box says otherwise.
  Strg(Qt::Key_E);
  Klick(3, 1);
  Tippe('1');
  EXPECT_FALSE(K().Notizbuch.Marke(3, 3, 1) || K().Notizbuch.Marke(9, 1, 1));
  Strg(Qt::Key_Z);
  ImMenue("&Ziffer streicht Notizen");
  EXPECT_FALSE(K().Notizbuch.ZifferStreicht);
  Tippe('1');
  EXPECT_TRUE(K().Notizbuch.Marke(9, 1, 1));
}

// Mark 7 of cell (1, 3) is a pale tint under a blue digit only in the mode; the picture without
// notes is the same as before them.
TEST_F(Notizen_, DasBildZeigtMarkenNurImModusUndSonstWieImmer) {
  Klick(5, 5);
  const QImage vorher = form.Leinwand().Bild();
  Klick(1, 3);
  Strg(Qt::Key_E);
  const int d = G().SUKLZD;
  const QRect sieben(G().X0(3) + G().SUKLZ1, G().Y0(1) + G().SUKLZ1 + 2 * d - G().SUKLZG / 2, d - 3, d - 3);
  const auto blau = [&](const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (Pixel(x, y).blue() > 150 && Pixel(x, y).red() < 120) return true;
    return false;
  };
  EXPECT_FALSE(blau(sieben));
  Tippe('7');
  EXPECT_TRUE(blau(sieben));
  Taste(Qt::Key_2, Qt::AltModifier);
  const QColor grund = Pixel(G().X0(3) + G().SUFG - 3, G().Y0(1) + G().SUFG - 3);
  EXPECT_EQ(grund, QColor(0xF8, 0xCF, 0x9A)) << "Alt+2 colours the active cell";
  Tippe('7');
  Taste(Qt::Key_0, Qt::AltModifier);
  Strg(Qt::Key_E);
  Klick(5, 5);
  EXPECT_EQ(form.Leinwand().Bild(), vorher);
}

TEST_F(Notizen_, ZwischenablageHinUndZurueck) {
  QClipboard* ablage = QGuiApplication::clipboard();
  Strg(Qt::Key_E);
  ImMenue("Notizen f&üllen");
  Klick(1, 3);
  Tippe('1');
  const Notizinhalt notiert = K().Notizbuch.Inhalt;
  Strg(Qt::Key_C);
  const QString text = ablage->text();
  EXPECT_TRUE(text.contains("| 5 ")) << text.toStdString();
  ImMenue("Notizen lee&ren");
  Strg(Qt::Key_V);
  EXPECT_EQ(K().Notizbuch.Inhalt, notiert);
  EXPECT_TRUE(form.Hinweise.empty());

  // Written by hand, loosely spaced, into an empty grid: the digits become the start values.
  QTest::mouseClick(form.Steuer("NeuBt"), Qt::LeftButton);
  ASSERT_EQ(K().Spielbrett.Setzungen[1][1], 0);
  ablage->setText(
      "5  3 12 | . 7 .  | . . .\n"
      "6 . . |1   9 5| . . .\n"
      ". 9  8 | . . . | . 6 .\n"
      "------+-------+------\n"
      "8 . . | . 6 . | . . 3\n"
      "4 . . | 8 . 3 | . . 1\n"
      "7 . . | . 2 . | . . 6\n"
      "------+-------+------\n"
      ". 6 . | . . . | 2 8 .\n"
      ". . . | 4 1 9 | . . 5\n"
      ". . . | . 8 . | . 7 9\n");
  Strg(Qt::Key_V);
  EXPECT_EQ(K().Spielbrett.Setzungen[1][1], 5);
  EXPECT_EQ(K().Spielbrett.Setzungen[2][4], 1);
  EXPECT_EQ(K().Spielbrett.Setzungen[1][3], 0);
  EXPECT_EQ(K().Notizbuch.Inhalt.Marken[1][3], Bit(1) | Bit(2));

  // Malformed, or made for another puzzle: a notice saying why, and nothing changes.
  const Notizinhalt vorher = K().Notizbuch.Inhalt;
  const auto setzungen = K().Spielbrett.Setzungen;
  const std::size_t schritte = K().Historie.AnzRueckgaengig();
  std::string fremd = Notiztext::Schreibe(K().Spielbrett, K().Notizbuch.Inhalt);
  fremd.replace(fremd.find("| 5 "), 4, "| 4 ");
  for (const std::string& schlecht : {std::string("5 3 12 | . 7 .\nkein Gitter"), fremd}) {
    ablage->setText(QString::fromStdString(schlecht));
    Strg(Qt::Key_V);
    ASSERT_EQ(form.Hinweise.size(), 1u) << schlecht;
    EXPECT_TRUE(form.Hinweise[0].starts_with("Notizen einfügen|")) << form.Hinweise[0];
    form.Hinweise.clear();
    EXPECT_EQ(K().Notizbuch.Inhalt, vorher);
    EXPECT_EQ(K().Spielbrett.Setzungen, setzungen);
    EXPECT_EQ(K().Historie.AnzRueckgaengig(), schritte);
  }
  EXPECT_TRUE(form.Meldungen.empty()) << form.Meldungen.front();
}

TEST_F(Notizen_, NotizenPruefenRahmtUndNennt) {
  Strg(Qt::Key_E);
  ImMenue("Notizen f&üllen");
  Klick(1, 3);
  Tippe('4');  // the solution's digit there
  Strg(Qt::Key_F, Qt::ShiftModifier);
  ASSERT_EQ(form.Hinweise.size(), 1u);
  EXPECT_EQ(form.Hinweise[0],
            "Notizen prüfen|In diesem Feld fehlt den Notizen die Ziffer der Lösung (rot umrandet):\rZeile 1, "
            "Spalte 3");
  // The hint in the mode speaks of the marks first.
  Strg(Qt::Key_H);
  ASSERT_EQ(form.Hinweise.size(), 2u);
  EXPECT_TRUE(form.Hinweise[1].starts_with("Nächster Schritt|Zuerst die eigenen Notizen:\rIn diesem Feld"));
}

// The hint in the mode reasons from the marks: (1, 3) struck down to the 4 of the solution is the
// cell with one option, though its computed candidates still hold 1, 2 and 4.
TEST_F(Notizen_, HinweisVonDenEigenenMarken) {
  Strg(Qt::Key_E);
  ImMenue("Notizen f&üllen");
  Klick(1, 3);
  ASSERT_EQ(K().Notizbuch.Inhalt.Marken[1][3], Bit(1) | Bit(2) | Bit(4));
  ASSERT_TRUE(K().Notizbuch.Marke(1, 7, 4));
  Tippe('1');
  Tippe('2');
  for (int k = 0; k < 3; ++k) Strg(Qt::Key_H);
  ASSERT_EQ(form.Hinweise.size(), 3u);
  EXPECT_EQ(form.Hinweise[0],
            "Nächster Schritt|Stufe 1: ein Feld mit nur einer Option\rSehen Sie sich Zeile 1 genauer an.");
  EXPECT_EQ(
      form.Hinweise[1],
      "Nächster Schritt|In Zeile 1, Spalte 3 ist nur noch die Option 4 übrig.\rDamit steht fest: In Zeile 1, "
      "Spalte 3 steht die 4.");
  EXPECT_EQ(K().Spielbrett.Setzungen[1][3], 4);
  EXPECT_FALSE(K().Notizbuch.Marke(1, 7, 4)) << "the digit leaves the marks of its row";
}

// Ctrl with a digit tints the digit where the grid shows it: in the mode the player's marks.
TEST_F(Notizen_, StrgZifferMarkiertDieGezeigtenMarken) {
  // Whether the place of candidate 1 in (z, s) is tinted: white turned orange under the glyph.
  const auto getoent = [&](int z, int s) {
    const QImage b = bild->grab().toImage();
    const int x = G().KlZifferX(s, 1), y = G().KlZifferY(z, 1);
    for (int py = y + 1; py < y + G().SUKLZD + 1; ++py)
      for (int px = x - 1; px < x + G().SUKLZD - 1; ++px)
        if (b.pixelColor(px, py).red() > 200 && b.pixelColor(px, py).blue() < 100) return true;
    return false;
  };
  Strg(Qt::Key_1);
  EXPECT_TRUE(getoent(1, 3));
  EXPECT_TRUE(getoent(3, 1)) << "candidate 1 of (3, 1) is computed";
  Strg(Qt::Key_E);
  Klick(1, 3);
  Tippe('1');
  EXPECT_TRUE(getoent(1, 3));
  EXPECT_FALSE(getoent(3, 1)) << "no mark there";
  Strg(Qt::Key_0);
  EXPECT_FALSE(getoent(1, 3));
}

// Mirroring by the page's button takes the marks and colours along with the digits.
TEST_F(Notizen_, SpiegelnNimmtMarkenUndFarbenMit) {
  Strg(Qt::Key_E);
  Klick(1, 3);
  Tippe('2');
  Taste(Qt::Key_3, Qt::AltModifier);
  auto* seiten = qobject_cast<QTabWidget*>(form.Steuer("BefehlePC"));
  QTest::mouseClick(seiten->tabBar(), Qt::LeftButton, {}, seiten->tabBar()->tabRect(2).center());
  QTest::mouseClick(form.Steuer("SpiegelnHDBtn"), Qt::LeftButton);
  EXPECT_EQ(K().Spielbrett.Setzungen[3][1], 0);
  EXPECT_EQ(K().Notizbuch.Inhalt.Marken[3][1], Bit(2));
  EXPECT_EQ(K().Notizbuch.Inhalt.Zellfarbe[3][1], 3);
  EXPECT_EQ(K().Notizbuch.Inhalt.Marken[1][3], 0);
  EXPECT_EQ(K().Notizbuch.Inhalt.Zellfarbe[1][3], 0);
}

// A wrong digit gets a red bar under it as soon as it is typed, a right one none.
TEST_F(Notizen_, FehlerSofortZeigen) {
  const auto balken = [&](int z, int s) {
    const QColor c = Pixel(G().X0(s) + G().SUFG / 2, G().Y0(z) + G().SUFG - 4);
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
  };
  Klick(3, 1);
  Tippe('2');
  EXPECT_FALSE(balken(3, 1)) << "off by default";
  ImMenue("Fehler &sofort zeigen");
  EXPECT_TRUE(balken(3, 1));
  Klick(1, 3);
  Tippe('4');
  EXPECT_FALSE(balken(1, 3));
  Klick(1, 4);
  Tippe('2');
  EXPECT_TRUE(balken(1, 4));
  EXPECT_FALSE(balken(1, 1)) << "a start value is never judged";
  Klick(3, 1);
  Tippe('1');
  EXPECT_FALSE(balken(3, 1));
}

}  // namespace
