/*
 * Builds the grid's right-click menu and the help text on the keys, both from the table kKuerzel,
 * so a new row reaches both. The menu is made once and belongs to the grid; a right click only
 * pops it up. The help text is put together anew each time it is asked for.
 */
#include "kontextmenue.h"

#include <QKeySequence>
#include <QMenu>
#include <set>

#include "hilfeerz.h"
#include "kuerzel.h"
#include "neuesraetsel.h"
#include "sudokuform.h"

namespace {
const char* const kTastenTitel = "Hilfe - Tasten und Kürzel";

void TastenHilfe() {
  HilfeErzInit();
  HfZeilen({
      "Tasten und Kürzel",
      "",
      "Die Pfeiltasten bewegen das aktive Feld wie a, d, w und y; ist kein Feld aktiv,",
      "wird das Feld links oben aktiv. Entf und die Rücktaste löschen es wie l.",
      "Diese Tasten gelten nicht, solange eines der Eingabefelder oder das grüne Feld",
      "die Eingabe hat. Die folgenden Kürzel gelten überall im Fenster:",
      "",
  });
  // Unlike the menu, the help lists a command's second combination too.
  for (const KuerzelEintrag& k : kKuerzel)
    HfErzText << QString::fromUtf8(k.Anzeige) + "   " + QString::fromUtf8(k.Text);
  HfZeilen({
      "",
      "„Rückgängig“ nimmt die letzte Änderung des Gitters zurück (bis zu 500 Schritte),",
      "„Wiederholen“ bringt sie wieder. „Rätsel kopieren“ legt die Ziffern als eine Zeile",
      "aus 81 Zeichen in die Zwischenablage (. für ein leeres Feld); „Rätsel einfügen“ liest",
      "eine solche Zeile (auch als Block aus neun Zeilen) als Startwerte ein, wie „Öffnen“.",
      "„Öffnen“ liest auch Dateien mit solchen Zeilen und fragt bei mehreren, welche.",
      "„Nächster Schritt“ zeigt beim ersten Druck, wo es weitergeht, beim zweiten, was dort",
      "folgt, und führt den Schritt beim dritten aus. „Fehler zeigen“ rahmt jede eingetragene",
      "Ziffer ein, die nicht zur Lösung der Startwerte passt.",
      "Ein Klick mit der rechten Maustaste ins Gitter zeigt diese Befehle.",
  });
  HfErz(kTastenTitel);
}
}  // namespace

void RichteKontextmenueEin(TSudokuForm& form, QWidget& gitter) {
  auto* menue = new QMenu(&gitter);
  // Farbmenue finds the menu by this name among the grid's children.
  menue->setObjectName("GitterMenue");
  std::set<Kuerzel> gezeigt;
  for (const KuerzelEintrag& k : kKuerzel) {
    // A command with two combinations shows its first one.
    if (!gezeigt.insert(k.Befehl).second) continue;
    QAction* aktion = menue->addAction(QString::fromUtf8(k.Text));
    // The portable form reads names such as "Ctrl+Z" alike whatever the desktop's language.
    aktion->setShortcut(QKeySequence(QString::fromUtf8(k.Tasten), QKeySequence::PortableText));
    // The window's key handling runs the shortcuts; the menu only shows them.
    aktion->setShortcutContext(Qt::WidgetShortcut);
    // The lambda runs long after the loop and holds its own copy of the command. The form it
    // refers to is also the connection's context, so Qt cuts the connection when the form is
    // destroyed.
    const Kuerzel befehl = k.Befehl;
    QObject::connect(aktion, &QAction::triggered, &form,
                     [&form, befehl] { KuerzelAusfuehren(form, befehl); });
  }
  QAction* neu = menue->addAction("Neues Rätsel …");
  neu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  neu->setShortcutContext(Qt::WidgetShortcut);
  QObject::connect(neu, &QAction::triggered, &form, [&form] { NeuesRaetsel(form); });
  // Farbmenue inserts its submenus before the last separator, so this one keeps the help entry
  // below them.
  menue->addSeparator();
  QObject::connect(menue->addAction("Tasten und Kürzel …"), &QAction::triggered, &form, TastenHilfe);
  // Without this policy the grid would not send customContextMenuRequested. The signal gives the
  // point in the grid's coordinates, while popup wants it on the screen.
  gitter.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&gitter, &QWidget::customContextMenuRequested, menue,
                   [menue, &gitter](const QPoint& p) { menue->popup(gitter.mapToGlobal(p)); });
}
