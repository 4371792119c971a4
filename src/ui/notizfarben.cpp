/*
 * Adds two colour submenus to the grid's context menu, one for the active cell and one for a
 * single note mark in it. Three steps build on each other: the event filter stores where the menu
 * was asked for, Vorbereiten derives the digit at that point just before the menu shows, and the
 * chosen entry colours with that digit.
 */
#include "notizfarben.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPixmap>
#include <QWidget>

#include "gitterlupe.h"
#include "kernfenster.h"

namespace {
QIcon Farbfeld(Farbe f) {
  QPixmap bild(16, 16);
  bild.fill(QColor(f.Rot(), f.Gruen(), f.Blau()));
  return QIcon(bild);
}
}  // namespace

Farbmenue::Farbmenue(Kernfenster& fenster, QWidget& gitter) : QObject(&gitter), fenster_(fenster) {
  auto* kontext = gitter.findChild<QMenu*>("GitterMenue");
  // Before the help, which stays the last entry: the colours belong with the puzzle's commands.
  QAction* vor = nullptr;
  // The last separator wins. If there is none, vor stays null and Qt appends the submenus at the
  // end.
  for (QAction* a : kontext->actions())
    if (a->isSeparator()) vor = a;
  zelle_ = new QMenu("F&arbe des Feldes", kontext);
  zelle_->setObjectName("FeldFarbeMenue");
  notiz_ = new QMenu("Farbe der N&otiz", kontext);
  notiz_->setObjectName("NotizFarbeMenue");
  kontext->insertSeparator(vor);
  kontext->insertMenu(vor, zelle_);
  kontext->insertMenu(vor, notiz_);
  // Index 0 counts too, so both tables need kAnzNotizfarben + 1 entries. The shortcut is reckoned
  // from the index, 3 giving Alt+3, which holds only up to 9.
  for (int k = 0; k <= kAnzNotizfarben; ++k) {
    const QString name = QString::fromUtf8(kNotizfarbNamen[std::size_t(k)]);
    const QIcon feld = Farbfeld(kNotizfarben[std::size_t(k)]);
    QAction* fuerZelle = zelle_->addAction(feld, name, [this, k] {
      fenster_.Kern().Notizwerk.FaerbeZelle(k);
      fenster_.Spiegeln();
    });
    // Alt with the digit does the same from the keyboard; the menu only names it.
    fuerZelle->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + k)));
    fuerZelle->setShortcutContext(Qt::WidgetShortcut);
    // Cell and digit are read when the entry is chosen, not when the menu is built; only k is
    // fixed here.
    notiz_->addAction(feld, name, [this, k] {
      const Gitterlupe& kern = fenster_.Kern();
      fenster_.Kern().Notizwerk.FaerbeMarke(kern.Spielbrett.Aktive_Zeile, kern.Spielbrett.Aktive_Spalte,
                                            ziffer_, k);
      fenster_.Spiegeln();
    });
  }
  QObject::connect(kontext, &QMenu::aboutToShow, this, [this] { Vorbereiten(); });
  gitter.installEventFilter(this);
}

// Returning false passes the event on; otherwise the grid would not ask for its menu. The position
// is in the grid's own coordinates, as KlZifferAn gets it.
bool Farbmenue::eventFilter(QObject*, QEvent* ereignis) {
  if (ereignis->type() == QEvent::ContextMenu) stelle_ = static_cast<QContextMenuEvent*>(ereignis)->pos();
  return false;
}

// Rows and columns count from 1 to 9. Without an active cell the digit is 0 and the test of aktiv
// comes first, so that Setzungen is not read with indices out of range. The cell's submenu is then
// greyed, the mark's hidden.
void Farbmenue::Vorbereiten() {
  const Gitterlupe& kern = fenster_.Kern();
  const int z = kern.Spielbrett.Aktive_Zeile, s = kern.Spielbrett.Aktive_Spalte;
  const bool aktiv = z >= 1 && z <= 9 && s >= 1 && s <= 9;
  zelle_->menuAction()->setEnabled(aktiv);
  ziffer_ = aktiv ? kern.Raster.KlZifferAn(z, s, stelle_.x(), stelle_.y()) : 0;
  // Only a mark that is shown can be coloured.
  const bool marke = aktiv && kern.Notizbuch.Modus && kern.Spielbrett.Setzungen[z][s] == 0 &&
                     kern.Notizbuch.Marke(z, s, ziffer_);
  notiz_->menuAction()->setVisible(marke);
  if (marke) notiz_->setTitle(QString("Farbe der N&otiz %1").arg(ziffer_));
}
