#include "menues.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <optional>
#include <set>

#include "gitterlupe.h"

namespace {
constexpr Menue kMenues[] = {Menue::Datei, Menue::Bearbeiten, Menue::Raetsel, Menue::Ansicht, Menue::Hilfe};

// The commands that switch something on and off, and whether it is on.
std::optional<bool> Schaltzustand(const Gitterlupe& kern, Kuerzel k) {
  switch (k) {
    case Kuerzel::EigeneNotizen:
      return kern.Notizbuch.Modus;
    case Kuerzel::ZifferStreichtNotizen:
      return kern.Notizbuch.ZifferStreicht;
    case Kuerzel::FehlerSofort:
      return kern.Notizbuch.FehlerSofort;
    default:
      return std::nullopt;
  }
}
}  // namespace

Menues::Menues(QMenuBar& leiste, QWidget& gitter, std::function<void(Kuerzel)> ausfuehren)
    : ausfuehren_(std::move(ausfuehren)) {
  leiste.setObjectName("Menueleiste");
  for (const Menue m : kMenues) {
    QMenu* menue = leiste.addMenu(QString::fromUtf8(MenueText(m)));
    Fuelle(*menue, false, m);
    // A menu whose commands have not been written yet stays out of the bar.
    menue->menuAction()->setVisible(!menue->isEmpty());
  }

  auto* kontext = new QMenu(&gitter);
  kontext->setObjectName("GitterMenue");
  for (const Menue m : kMenues) {
    if (!kontext->isEmpty() && !kontext->actions().back()->isSeparator()) kontext->addSeparator();
    Fuelle(*kontext, true, m);
  }
  gitter.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&gitter, &QWidget::customContextMenuRequested, kontext,
                   [kontext, &gitter](const QPoint& p) { kontext->popup(gitter.mapToGlobal(p)); });
}

void Menues::Fuelle(QMenu& menue, bool nurKontext, Menue welches) {
  std::set<Kuerzel> gezeigt;
  for (const KuerzelEintrag& k : kKuerzel) {
    if (k.Im != welches || (nurKontext && !k.Kontext)) continue;
    // A command with two combinations shows its first one.
    if (!gezeigt.insert(k.Befehl).second) continue;
    QAction* aktion = menue.addAction(QString::fromUtf8(k.Text));
    aktion->setShortcut(QKeySequence(QString::fromUtf8(k.Tasten), QKeySequence::PortableText));
    // The window's key handling runs the shortcuts wherever the focus is; the menus only show them.
    aktion->setShortcutContext(Qt::WidgetShortcut);
    const Kuerzel befehl = k.Befehl;
    QObject::connect(aktion, &QAction::triggered, aktion,
                     [ausfuehren = ausfuehren_, befehl] { ausfuehren(befehl); });
    aktionen_.emplace_back(aktion, befehl);
  }
}

void Menues::Spiegeln(const Gitterlupe& kern) {
  for (const auto& [aktion, befehl] : aktionen_) {
    if (befehl == Kuerzel::Rueckgaengig) aktion->setEnabled(kern.Historie.AnzRueckgaengig() > 0);
    if (befehl == Kuerzel::Wiederholen) aktion->setEnabled(kern.Historie.AnzWiederholen() > 0);
    if (const auto an = Schaltzustand(kern, befehl)) {
      aktion->setCheckable(true);
      aktion->setChecked(*an);
    }
  }
}
