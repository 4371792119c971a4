#include "neuesraetsel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QProgressDialog>
#include <memory>
#include <optional>
#include <random>

#include "generator/erzeuger.h"
#include "gitterlupe.h"
#include "kernfenster.h"
#include "uebersetzung.h"

namespace {

// Between two looks at the window's events while the progress window is up.
constexpr qint64 kTaktMs = 50;

// The last answer is offered again, for the rest of the session.
struct Wahl {
  int Stufe = 1;
  bool Symmetrisch = false;
};
Wahl& LetzteWahl() {
  static Wahl wahl;
  return wahl;
}

std::optional<Wahl> Frage(QWidget* eltern) {
  QDialog dialog(eltern);
  dialog.setObjectName("NeuesRaetselDlg");
  dialog.setWindowTitle("Neues Rätsel");
  auto* stufe = new QComboBox(&dialog);
  stufe->setObjectName("StufeCB");
  for (int k = 1; k <= 5; ++k) stufe->addItem(QString("%1. Stufe").arg(k), k);
  stufe->addItem("mit Raten", kStufeRaten);
  stufe->setCurrentIndex(LetzteWahl().Stufe - 1);
  auto* symmetrisch = new QCheckBox("Symmetrisch um die Mitte", &dialog);
  symmetrisch->setObjectName("SymmetrischCB");
  symmetrisch->setChecked(LetzteWahl().Symmetrisch);
  auto* knoepfe = WeiterOderAbbrechen(dialog, "Erzeugen");
  auto* form = new QFormLayout(&dialog);
  form->addRow("Schwierigkeit:", stufe);
  form->addRow(symmetrisch);
  form->addRow(knoepfe);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  LetzteWahl() = {stufe->currentData().toInt(), symmetrisch->isChecked()};
  return LetzteWahl();
}

// Shows the progress window once the making has taken longer than the given time, and tells
// whether the user has asked to stop. The window's events are only looked at while it is up, so
// nothing else can reach the board in the meantime.
class Fortschritt {
 public:
  Fortschritt(QWidget* eltern, std::chrono::milliseconds zeigenNach)
      : eltern_(eltern), zeigenNach_(zeigenNach.count()) {
    uhr_.start();
  }

  bool Weiter() {
    if (!fenster_) {
      if (uhr_.elapsed() < zeigenNach_) return true;
      fenster_ =
          std::make_unique<QProgressDialog>("Ein neues Rätsel wird erzeugt …", "Abbrechen", 0, 0, eltern_);
      fenster_->setObjectName("NeuesRaetselFortschrittDlg");
      fenster_->setWindowTitle("Neues Rätsel");
      fenster_->setWindowModality(Qt::ApplicationModal);
      fenster_->setMinimumDuration(0);
      fenster_->show();
    } else if (takt_.isValid() && takt_.elapsed() < kTaktMs) {
      return true;
    }
    takt_.start();
    QApplication::processEvents();
    return !fenster_->wasCanceled();
  }

 private:
  QWidget* eltern_;
  qint64 zeigenNach_;
  QElapsedTimer uhr_, takt_;
  std::unique_ptr<QProgressDialog> fenster_;
};

}  // namespace

void NeuesRaetsel(Kernfenster& fenster, std::chrono::milliseconds fortschrittNach) {
  const auto wahl = Frage(&fenster.Fenster());
  if (!wahl) return;
  ErzeugerAuftrag auftrag;
  auftrag.Stufe = wahl->Stufe;
  auftrag.Symmetrisch = wahl->Symmetrisch;
  auftrag.Saat = std::random_device()();
  Erzeuger erzeuger;
  ErzeugerErgebnis e;
  {
    Fortschritt fortschritt(&fenster.Fenster(), fortschrittNach);
    e = erzeuger.Erzeuge(auftrag, [&] { return fortschritt.Weiter(); });
  }
  Gitterlupe& g = fenster.Kern();
  if (e.Gefunden) {
    // One undo step, as for every other way of loading a puzzle.
    g.Ausfuehren([&] {
      g.Eingabe.StartwerteLaden(e.Raetsel, {}, ErzeugerKommentar(auftrag) + " - " + g.Flaeche.DatumZeit());
    });
  } else if (!e.Abgebrochen) {
    g.Flaeche.Meldung("Aus " + std::to_string(e.Gitter) +
                      " Gittern ist kein Rätsel dieser Schwierigkeit entstanden." +
                      "\rBitte noch einmal versuchen.");
  }
  fenster.Spiegeln();
}
