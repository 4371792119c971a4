// Arrow keys, deletion keys, shortcuts, the clipboard, the grid's context menu and printing, each
// through the real events a user causes.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "aufzeichnende_form.h"
#include "fenster_hilfe.h"
#include "hilfeerz.h"
#include "hilfeform.h"
#include "sudokuform.h"
#include "zwischenablage_druck.h"

namespace {

// Drives the main window with synthesized key, mouse and context menu events and then reads the
// board, the comment line, the clipboard, the menus or the printed page to see what arrived. The
// tests run on one fixture that shows the window, finds the grid and the comment line in it, and
// turns cell numbers into pixels. Keys go to whatever holds the focus, so a test sets the focus
// first when the origin of a key matters. The clipboard belongs to the whole process and outlives
// a test, so a test that pastes puts its own text there beforehand. Modal dialogs are answered by
// timers set before the key that opens them.
constexpr const char* kRaetsel =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

// GoogleTest builds a new fixture object for each test, so the window, its board and its undo
// steps start afresh every time.
class Gewohnheiten : public testing::Test {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so the bodies may use bild and
  // kommentar without checking them for null.
  void SetUp() override {
    ASSERT_TRUE(ZeigeAktiv(form));
    bild = form.Steuer(Bedienelement::SImage);
    kommentar = qobject_cast<QLineEdit*>(form.Steuer(Bedienelement::SudKommentarEd));
  }
  Gitterlupe& K() { return form.Kern(); }
  // The pixel of the middle of cell (z, s).
  QPoint Zelle(int z, int s) const { return QPoint(31 + (s - 1) * 45 + 20, 31 + (z - 1) * 45 + 20); }
  // The row gives y and the column gives x: cell (4, 6) is clicked at x = 31 + 5 * 45 + 20 = 276
  // and y = 31 + 3 * 45 + 20 = 186.
  void Klick(int z, int s, Qt::MouseButton knopf = Qt::LeftButton) {
    QTest::mouseClick(bild, knopf, {}, Zelle(z, s));
  }
  // Sends the key to the focus widget, as the desktop would, and to the window itself only when
  // nothing has the focus. That is what lets a test show whether a shortcut wins over the edit it
  // was pressed in.
  void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = {}) {
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QTest::keyClick(ziel, taste, mod);
  }
  // Row first, then column, the order the expected pairs below use.
  std::pair<int, int> Aktiv() { return {K().Spielbrett.Aktive_Zeile, K().Spielbrett.Aktive_Spalte}; }

  AufzeichnendeForm form;
  // Both pointers refer to widgets of form, which has to outlive them; SetUp fills them in.
  QWidget* bild = nullptr;
  QLineEdit* kommentar = nullptr;
};

TEST_F(Gewohnheiten, PfeileBewegenDasAktiveFeldEntfUndRuecktasteLoeschen) {
  form.Steuer(Bedienelement::NeuBt)->setFocus();  // a button: the arrows would move the focus on
  Taste(Qt::Key_Right);
  EXPECT_EQ(Aktiv(), std::pair(1, 1)) << "no active cell: the first becomes active";
  // From (1, 1) the path runs over (1, 2), (2, 2), (3, 2) and (3, 1) to (2, 1). All four
  // directions occur, and none of the steps meets the edge of the grid.
  Taste(Qt::Key_Right);
  Taste(Qt::Key_Down);
  Taste(Qt::Key_Down);
  Taste(Qt::Key_Left);
  Taste(Qt::Key_Up);
  EXPECT_EQ(Aktiv(), std::pair(2, 1));
  EXPECT_EQ(QApplication::focusWidget(), form.Steuer(Bedienelement::NeuBt));
  QTest::keyClick(QApplication::focusWidget(), '7');
  ASSERT_EQ(K().Spielbrett.Setzungen[2][1], 7);
  Taste(Qt::Key_Delete);
  EXPECT_EQ(K().Spielbrett.Setzungen[2][1], 0);
  QTest::keyClick(QApplication::focusWidget(), '6');
  Taste(Qt::Key_Backspace);
  EXPECT_EQ(K().Spielbrett.Setzungen[2][1], 0);
  // Two digits were set and two deleted, so a deletion has to bring the counter back down instead
  // of counting as a further step.
  EXPECT_EQ(K().Spielbrett.Takt, 0);
  EXPECT_TRUE(form.Meldungen.empty());

  // In the comment line the keys keep their meaning there.
  kommentar->setFocus();
  // setText leaves the cursor behind the "c". Left moves it in front of the "c", so Backspace
  // removes the "b" and "ac" remains; had the grid taken the arrow, "ab" would be left.
  kommentar->setText("abc");
  Taste(Qt::Key_Left);
  Taste(Qt::Key_Backspace);
  EXPECT_EQ(kommentar->text(), "ac");
  EXPECT_EQ(Aktiv(), std::pair(2, 1));
}

TEST_F(Gewohnheiten, RueckgaengigUndWiederholenAuchAusDerKommentarzeile) {
  // Two digits in two cells make the order visible: the first undo must take back the later 5 and
  // leave the 4, and the redos must bring the 4 back before the 5. Ctrl+Y and Ctrl+Shift+Z each do
  // one of the redos, so both bindings are covered.
  Klick(3, 3);
  QTest::keyClick(QApplication::focusWidget(), '4');
  Klick(3, 4);
  QTest::keyClick(QApplication::focusWidget(), '5');
  kommentar->setFocus();
  const QString text = kommentar->text();
  Taste(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(K().Spielbrett.Setzungen[3][4], 0);
  EXPECT_EQ(K().Spielbrett.Setzungen[3][3], 4);
  Taste(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(K().Spielbrett.Setzungen[3][3], 0);
  Taste(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(K().Spielbrett.Setzungen[3][3], 4);
  Taste(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(K().Spielbrett.Setzungen[3][4], 5);
  EXPECT_EQ(kommentar->text(), text) << "the shortcut never reaches the edit";
  // The field for the free candidates has to follow undo and redo as well, so its text is compared
  // with a fresh count on the board.
  EXPECT_EQ(qobject_cast<QLineEdit*>(form.Steuer(Bedienelement::FreieOptionenEd))->text().toStdString(),
            std::to_string(K().Spielbrett.ZaehleOptionen()));
}

TEST_F(Gewohnheiten, KopierenUndEinfuegenUeberDieZwischenablage) {
  QClipboard* ablage = QGuiApplication::clipboard();
  std::string block;
  // Cuts the 81 characters into nine lines of nine, so the paste is tested with a block whose
  // empty cells are zeros. The copy further down must give the same puzzle as a single line with
  // dots.
  for (int z = 0; z < 9; ++z) block += std::string(kRaetsel).substr(std::size_t(z) * 9, 9) + "\n";
  ablage->setText(QString::fromStdString(block));
  Taste(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(K().Spielbrett.Setzungen[1][1], 5);
  EXPECT_EQ(K().Spielbrett.ClZiffer[1][1], Farben::Schwarz);
  EXPECT_TRUE(kommentar->text().startsWith("Aus der Zwischenablage eingefügt "));

  // Emptied first, so that the text found after Ctrl+C can only come from the copy. The focus is
  // in the comment line, where the edit's own copy command would otherwise answer the key.
  ablage->clear();
  kommentar->setFocus();
  Taste(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ablage->text(), QString(kRaetsel).replace('0', '.'));

  ablage->setText("kein Rätsel");
  Taste(Qt::Key_V, Qt::ControlModifier);
  // The size is asserted because the next line reads the first entry. An unreadable text must lead
  // to one notice and leave both the board and the comment line as the earlier paste left them.
  ASSERT_EQ(form.Hinweise.size(), 1u);
  EXPECT_TRUE(form.Hinweise[0].starts_with("Rätsel einfügen|Die Zwischenablage enthält kein Rätsel."));
  EXPECT_EQ(K().Spielbrett.Setzungen[1][1], 5);
  EXPECT_TRUE(kommentar->text().startsWith("Aus der Zwischenablage eingefügt ")) << "not pasted as text";
}

// The entries of a menu as "caption shortcut", separators left out.
QStringList Eintraege(const QMenu& menue) {
  QStringList l;
  // An entry without a shortcut keeps the blank at its end, as in "F&arbe des Feldes ", and the
  // expected lists contain it. PortableText writes "Ctrl" whatever the language of the desktop,
  // while the help window is expected to say "Strg".
  for (QAction* a : menue.actions())
    if (!a->isSeparator()) l << a->text() + " " + a->shortcut().toString(QKeySequence::PortableText);
  return l;
}

// Compares the whole caption with its "&" and its ellipsis, so callers must pass it exactly as the
// menu holds it; without a match the result is null.
QAction* Aktion(const QMenu& menue, const QString& text) {
  for (QAction* a : menue.actions())
    if (a->text() == text) return a;
  return nullptr;
}

TEST_F(Gewohnheiten, KontextmenueDesGitters) {
  Klick(4, 6, Qt::RightButton);
  EXPECT_EQ(Aktiv(), std::pair(4, 6));
  // The click above sends mouse events only, so the request for the menu is delivered separately,
  // with the same point in the grid's and in the screen's coordinates. The test goes on after
  // sendEvent while the menu is open, which requires the menu to be shown without blocking.
  QContextMenuEvent rechts(QContextMenuEvent::Mouse, Zelle(4, 6), bild->mapToGlobal(Zelle(4, 6)));
  QApplication::sendEvent(bild, &rechts);
  auto* menue = bild->findChild<QMenu*>("GitterMenue");
  ASSERT_NE(menue, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menue));
  EXPECT_EQ(Eintraege(*menue),
            QStringList({"&Neues Rätsel … Ctrl+N", "Rätsel &einfügen Ctrl+V", "Rätsel &kopieren Ctrl+C",
                         "&Drucken … Ctrl+P", "&Rückgängig Ctrl+Z", "&Wiederholen Ctrl+Shift+Z",
                         "&Nächster Schritt Ctrl+H", "&Fehler zeigen Ctrl+F", "&Lösungsweg … Ctrl+L",
                         "Ei&gene Notizen Ctrl+E", "Notizen &prüfen Ctrl+Shift+F", "F&arbe des Feldes ",
                         "Farbe der N&otiz ", "&Tasten und Kürzel … "}));

  QGuiApplication::clipboard()->setText(kRaetsel);
  QAction* einfuegen = Aktion(*menue, "Rätsel &einfügen");
  // actionGeometry is given in the menu's own coordinates, which mouseClick expects too. The menu
  // has been waited for above, so its entries are laid out by now.
  QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(einfuegen).center());
  EXPECT_EQ(K().Spielbrett.Setzungen[1][2], 3);
  EXPECT_FALSE(menue->isVisible());

  // The last entry lists the keys in a help window of their own.
  QApplication::sendEvent(bild, &rechts);
  QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(menue->actions().back()).center());
  // The number is also the index into HfVersionForm, so a negative result must end the test before
  // the list is read.
  const int fenster = HfNummer("Hilfe - Tasten und Kürzel");
  ASSERT_GE(fenster, 0);
  const QStringList& text = HfVersionForm[std::size_t(fenster)]->HfText;
  EXPECT_EQ(text.value(0), "Tasten und Kürzel");
  for (const char* zeile : {"Strg+N   Neues Rätsel …",
                            "Strg+Z   Rückgängig",
                            "Strg+Umschalt+Z   Wiederholen",
                            "Strg+Y   Wiederholen",
                            "Strg+C   Rätsel kopieren",
                            "Strg+V   Rätsel einfügen",
                            "Strg+P   Drucken …",
                            "Strg+Q   Beenden",
                            "Strg+H   Nächster Schritt",
                            "Strg+F   Fehler zeigen",
                            "Strg+L   Lösungsweg …",
                            "Strg+E   Eigene Notizen",
                            "Strg+Umschalt+F   Notizen prüfen",
                            "Strg+O   Öffnen …",
                            "Strg+S   Daten speichern …",
                            "Strg++   Größer",
                            "Strg+=   Größer",
                            "Strg+-   Kleiner",
                            "Strg+0   Normale Größe",
                            "F1   Hilfe zum Programm …"})
    EXPECT_TRUE(text.contains(zeile)) << zeile;
  // contains() above demands a complete line, whereas filter() finds part of one. The ranges of
  // digit keys must each have exactly one line of their own.
  EXPECT_TRUE(text.filter("Strg+1 bis Strg+9").size() == 1);
  EXPECT_TRUE(text.filter("Alt+1 bis Alt+4").size() == 1);
  EXPECT_TRUE(text.filter("Menüleiste").size() >= 1);
}

// The menu bar offers the table's commands with their keys; a menu's letter opens it and an
// entry's letter runs the same command as the context menu and the shortcut.
TEST_F(Gewohnheiten, MenueleisteMitBuchstabenUndKuerzeln) {
  auto* leiste = form.findChild<QMenuBar*>("Menueleiste");
  ASSERT_NE(leiste, nullptr);
  // The two positions are comparable only in the same coordinates, so the grid's top edge is
  // mapped into the window.
  EXPECT_LT(leiste->geometry().bottom(), bild->mapTo(&form, QPoint(0, 0)).y());
  QStringList menues;
  for (QAction* a : leiste->actions())
    if (a->isVisible()) menues << a->text();
  EXPECT_EQ(menues, QStringList({"&Datei", "&Bearbeiten", "&Rätsel", "&Ansicht", "&Hilfe"}));
  // The index counts hidden actions of the bar too. It agrees with the list of visible titles only
  // as long as no hidden action stands before one of the five.
  const auto menue = [&](int i) { return leiste->actions()[i]->menu(); };
  EXPECT_EQ(Eintraege(*menue(0)),
            QStringList({"&Neues Rätsel … Ctrl+N", "Ö&ffnen … Ctrl+O", "Rätsel &einfügen Ctrl+V",
                         "Rätsel &kopieren Ctrl+C", "Daten &speichern … Ctrl+S", "B&ild speichern … ",
                         "Fe&ld speichern … ", "&Drucken … Ctrl+P", "&Beenden Ctrl+Q"}));
  EXPECT_EQ(Eintraege(*menue(1)), QStringList({"&Rückgängig Ctrl+Z", "&Wiederholen Ctrl+Shift+Z"}));
  EXPECT_EQ(
      Eintraege(*menue(2)),
      QStringList({"&Nächster Schritt Ctrl+H", "&Fehler zeigen Ctrl+F", "&Lösungsweg … Ctrl+L",
                   "Ei&gene Notizen Ctrl+E", "Notizen f&üllen ", "Notizen lee&ren ",
                   "Notizen &prüfen Ctrl+Shift+F", "&Ziffer streicht Notizen ", "Fehler &sofort zeigen "}));
  EXPECT_EQ(Eintraege(*menue(3)),
            QStringList({"&Größer Ctrl++", "&Kleiner Ctrl+-", "&Normale Größe Ctrl+0"}));
  EXPECT_EQ(Eintraege(*menue(4)), QStringList({"&Hilfe zum Programm … F1", "&Tasten und Kürzel … ",
                                               "W&eitere Verfahren … ", "Ü&ber Gitterlupe … "}));

  auto* kontext = bild->findChild<QMenu*>("GitterMenue");
  // Requires the menu bar and the context menu to agree on whether a command is available, then
  // returns that state for the caller to check. It searches the bar's second menu, so it suits
  // undo and redo only.
  const auto angeboten = [&](const char* text) {
    const bool leisteAn = Aktion(*menue(1), text)->isEnabled();
    EXPECT_EQ(leisteAn, Aktion(*kontext, text)->isEnabled()) << text;
    return leisteAn;
  };
  EXPECT_FALSE(angeboten("&Rückgängig")) << "nothing to take back at the start";
  EXPECT_FALSE(angeboten("&Wiederholen"));

  Klick(2, 2);
  QTest::keyClick(QApplication::focusWidget(), '7');
  ASSERT_EQ(K().Spielbrett.Setzungen[2][2], 7);
  EXPECT_TRUE(angeboten("&Rückgängig"));
  kommentar->setFocus();
  Taste(Qt::Key_B, Qt::AltModifier);
  QWidget* offen = QApplication::activePopupWidget();
  ASSERT_EQ(offen, menue(1)) << "Alt+B opens \"Bearbeiten\"";
  // The letter goes to the open menu, not to the comment line that has the focus: R is the marked
  // letter of "&Rückgängig", and W further down that of "&Wiederholen".
  QTest::keyClick(offen, Qt::Key_R);
  EXPECT_EQ(K().Spielbrett.Setzungen[2][2], 0);
  EXPECT_FALSE(angeboten("&Rückgängig"));
  EXPECT_TRUE(angeboten("&Wiederholen"));
  Taste(Qt::Key_B, Qt::AltModifier);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_W);
  EXPECT_EQ(K().Spielbrett.Setzungen[2][2], 7);

  // Undo takes the comment line back with the puzzle that set it.
  const QString vorher = kommentar->text();
  QGuiApplication::clipboard()->setText(kRaetsel);
  Taste(Qt::Key_D, Qt::AltModifier);
  ASSERT_EQ(QApplication::activePopupWidget(), menue(0));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_E);
  EXPECT_TRUE(kommentar->text().startsWith("Aus der Zwischenablage eingefügt "));
  // A paste must count as one step for undo. The pasted puzzle has an empty cell at (2, 2), so the
  // 7 found there afterwards shows that the earlier board is back, along with its comment.
  Taste(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(kommentar->text(), vorher);
  EXPECT_EQ(K().Spielbrett.Setzungen[2][2], 7);

  // "Über Gitterlupe …" names the version and the licence.
  QString ueber;
  // Queued before the menu is opened, because the box keeps the key that opens it from returning
  // until it is closed. The timer fires inside the box's event loop, reads the text and closes it
  // with Escape.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    ueber = box->text() + " " + box->informativeText();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  Taste(Qt::Key_H, Qt::AltModifier);
  ASSERT_EQ(QApplication::activePopupWidget(), menue(4));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_B);
  EXPECT_TRUE(ueber.contains("Gitterlupe " GITTERLUPE_VERSION)) << ueber.toStdString();
  EXPECT_TRUE(ueber.contains("GPL-3.0-or-later"));
}

// Ctrl with a digit tints that digit's cells and its candidates on the grid shown, from any
// control; the same key again or Ctrl+0 clears it. The picture itself stays as drawn.
TEST_F(Gewohnheiten, StrgMitZifferHebtSieHervor) {
  QGuiApplication::clipboard()->setText(kRaetsel);
  Taste(Qt::Key_V, Qt::ControlModifier);
  const QImage bildVorher = form.Leinwand().Bild();
  // Cell (1, 1) holds a 5; (1, 3) is empty and may still take a 4 (its candidate 4 starts at
  // (126, 44)), but no 5; (1, 2) holds a 3.
  const QPoint fuenf(33, 68), vierBeiDrei(126 + 10, 44 + 11), leer(121 + 3, 31 + 38), drei(78, 68);
  // Grabs the grid as it is shown, anew on every call, so the tint is included, while
  // Leinwand().Bild() must stay without it. The points in the cells lie near the lower left
  // corner, clear of the digit: column 2 begins at 31 + 45 = 76, so x = 78 is two pixels inside
  // it.
  const auto farbe = [&](QPoint p) { return bild->grab().toImage().pixelColor(p); };
  const auto weiss = [](QColor c) { return c.red() > 240 && c.green() > 240 && c.blue() > 240; };
  ASSERT_TRUE(weiss(farbe(fuenf)));
  ASSERT_TRUE(weiss(farbe(vierBeiDrei)));

  kommentar->setFocus();
  const QString text = kommentar->text();
  Taste(Qt::Key_5, Qt::ControlModifier);
  EXPECT_FALSE(weiss(farbe(fuenf)));
  // The tint must be visible but light: no longer white, with red still above 200.
  EXPECT_GT(farbe(fuenf).red(), 200);
  EXPECT_TRUE(weiss(farbe(leer))) << "the empty cell has no 5 left";
  EXPECT_TRUE(weiss(farbe(drei)));
  EXPECT_EQ(form.Leinwand().Bild(), bildVorher);
  EXPECT_EQ(kommentar->text(), text) << "the key never reaches the edit";

  // Only one digit is highlighted at a time, so Ctrl+4 must clear the 5 without a second Ctrl+5.
  Taste(Qt::Key_4, Qt::ControlModifier);
  EXPECT_TRUE(weiss(farbe(fuenf)));
  const QColor kandidat = farbe(vierBeiDrei);
  EXPECT_GT(kandidat.red(), 200);
  EXPECT_LT(kandidat.blue(), 120);
  Taste(Qt::Key_4, Qt::ControlModifier);
  EXPECT_TRUE(weiss(farbe(vierBeiDrei)));
  Taste(Qt::Key_5, Qt::ControlModifier);
  Taste(Qt::Key_0, Qt::ControlModifier);
  EXPECT_TRUE(weiss(farbe(fuenf)));
}

// Runs a command-line tool and gives its standard output.
QString Ausgabe(const char* programm, const QStringList& argumente) {
  // EXPECT is used because ASSERT needs a function returning void. Without the tool the output
  // stays empty, and the caller's checks fail as well.
  const QString pfad = QStandardPaths::findExecutable(programm);
  EXPECT_FALSE(pfad.isEmpty()) << programm << " (poppler-utils) reads the printed page";
  QProcess p;
  p.start(pfad, argumente);
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Leaves out 0 and counts over the whole text of the page, headings included.
int Ziffern(const QString& text) {
  return int(std::count_if(text.begin(), text.end(), [](QChar c) { return c >= '1' && c <= '9'; }));
}

// Both kinds of page as the PDF printer writes them: one small page of vectors and text, the
// heading above a grid as wide as the page allows; the puzzle to solve with its start values
// alone, the current state with every digit and candidate.
TEST_F(Gewohnheiten, DruckenInEinePdfDatei) {
  QGuiApplication::clipboard()->setText(kRaetsel);
  Taste(Qt::Key_V, Qt::ControlModifier);
  Klick(1, 3);
  QTest::keyClick(QApplication::focusWidget(), '4');
  ASSERT_EQ(K().Spielbrett.Setzungen[1][3], 4);
  // The heading is printed and counted with the rest of the text, so it must not contain a digit
  // from 1 to 9.
  kommentar->setText("Zum Drucken");
  const QImage bildschirm = form.Leinwand().Bild();

  QTemporaryDir ordner;
  for (const Blattart art : {Blattart::ZumLoesen, Blattart::Stand}) {
    const bool loesen = art == Blattart::ZumLoesen;
    SCOPED_TRACE(loesen ? "zum Lösen" : "Stand");
    const QString pfad = ordner.filePath(loesen ? "loesen.pdf" : "stand.pdf");
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    // Calls the printing directly with a prepared printer, which bypasses the dialog that Ctrl+P
    // opens.
    Drucke(form, drucker, art);
    EXPECT_TRUE(form.Meldungen.empty());
    EXPECT_LT(QFileInfo(pfad).size(), 100 * 1024);
    EXPECT_TRUE(Ausgabe("pdfinfo", {pfad}).contains(QRegularExpression("Pages:\\s+1\\n")));
    // Only the two heading lines of the list: the page holds no picture.
    EXPECT_EQ(Ausgabe("pdfimages", {"-list", pfad}).trimmed().split('\n').size(), 2);
    const QString text = Ausgabe("pdftotext", {pfad, "-"});
    EXPECT_TRUE(text.startsWith("Zum Drucken")) << text.left(40).toStdString();
    // The start values are the 30 digits of the puzzle, the 4 is the user's.
    const int optionen = K().Spielbrett.ZaehleOptionen();
    // For solving, only the 30 start values may appear. The current state adds the user's 4, which
    // makes 31, and one digit for every candidate still open.
    EXPECT_EQ(Ziffern(text), loesen ? 30 : 31 + optionen);
  }
  EXPECT_EQ(form.Leinwand().Bild(), bildschirm) << "the picture on screen is untouched";

  // Renders the page at 50 dots per inch. With -singlefile the tool adds ".png" to the given name
  // but no page number, hence "seite.png" below.
  QProcess::execute(
      QStandardPaths::findExecutable("pdftoppm"),
      {"-r", "50", "-png", "-singlefile", ordner.filePath("stand.pdf"), ordner.filePath("seite")});
  QImage seite(ordner.filePath("seite.png"));
  ASSERT_FALSE(seite.isNull());
  // The red lines of the grid: their box must be square, fill most of the page's width, and
  // carry the four box lines across it.
  QRect rot;
  // Uniting with an empty rectangle gives the other one, so rot begins at the first red pixel and
  // grows into the box around all of them.
  for (int y = 0; y < seite.height(); ++y)
    for (int x = 0; x < seite.width(); ++x) {
      const QColor c = seite.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) rot |= QRect(x, y, 1, 1);
    }
  ASSERT_FALSE(rot.isEmpty());
  EXPECT_NEAR(rot.width(), rot.height(), 3);
  EXPECT_GT(rot.width(), seite.width() * 3 / 4);
  int roteZeilen = 0;
  for (int y = rot.top(); y <= rot.bottom(); ++y) {
    int n = 0;
    for (int x = rot.left(); x <= rot.right(); ++x)
      n += seite.pixelColor(x, y).red() > 200 && seite.pixelColor(x, y).green() < 80;
    // A pixel row counts when more than nine tenths of it is red, which the vertical lines
    // crossing it cannot reach on their own. The check asks for at least four rows because a line
    // may be more than one pixel thick.
    roteZeilen += n > rot.width() * 9 / 10;
  }
  EXPECT_GE(roteZeilen, 4);
}

// Ctrl+P first asks what to print, offering the last choice again; cancelling prints nothing.
TEST_F(Gewohnheiten, DruckenFragtNachDerArt) {
  QString angeboten;
  // Must be queued before Ctrl+P, since that key returns only after the dialog has closed. Each
  // choice is noted by its caption up to the colon, with "*" for the selected one, so the expected
  // string checks the order and the default together.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Drucken");
    for (auto* k : dialog->findChildren<QRadioButton*>())
      angeboten += k->text().section(':', 0, 0) + (k->isChecked() ? "*" : "") + ";";
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  Taste(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(angeboten, "Rätsel zum Lösen*;Aktueller Stand;");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
