// The notices of the checks under real hands: an explanation notice offers a way out of a run's
// explanations (its second button, Escape, closing it), and a solve shows no contradiction
// notice of a guessing branch.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "fenster_hilfe.h"
#include "infoform.h"
#include "sudokuform.h"

namespace {

// Answers every modal window while a command runs: the notice window by the next of the given
// answers (then "weiter"), a message box by its default button. It notes the notices it saw.
class Pfoertner {
 public:
  using Antwort = std::function<void(TInfoForm&)>;
  explicit Pfoertner(std::vector<Antwort> antworten) : antworten_(std::move(antworten)) {
    QObject::connect(&takt_, &QTimer::timeout, [this] { Sieh(); });
    takt_.start(5);
  }
  std::vector<QString> Hinweise;  // title | text | caption of the second button ("" when hidden)
  int Meldungen = 0;

 private:
  void Sieh() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == zuletzt_) return;
    zuletzt_ = modal;
    if (auto* info = qobject_cast<TInfoForm*>(modal)) {
      auto* nein = info->findChild<QPushButton*>("NeinBtn");
      Hinweise.push_back(info->windowTitle() + "|" + (nein->isVisible() ? nein->text() : QString()));
      if (!antworten_.empty()) {
        const Antwort a = antworten_.front();
        antworten_.erase(antworten_.begin());
        a(*info);
      } else {
        info->findChild<QPushButton*>("JaBtn")->click();
      }
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      ++Meldungen;
      box->accept();
    }
    // The same window may come back for the next notice.
    QTimer::singleShot(0, &takt_, [this] { zuletzt_ = nullptr; });
  }

  QTimer takt_;
  std::vector<Antwort> antworten_;
  QWidget* zuletzt_ = nullptr;
};

// A key on the notice's focus widget (its default button), as a user presses it.
void Taste(TInfoForm& f, Qt::Key taste) {
  QWidget* ziel = QApplication::focusWidget();
  if (!ziel || ziel->window() != &f) ziel = f.focusWidget();
  ASSERT_NE(ziel, nullptr);
  QTest::keyClick(ziel, taste);
}

class Erklaerungen : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZeigeAktiv(form));
    qobject_cast<QTabWidget*>(form.Steuer(Bedienelement::BefehlePC))
        ->setCurrentWidget(form.Steuer(Bedienelement::LoesTS));
  }
  Gitterlupe& K() { return form.Kern(); }
  void Einfuegen(const char* raetsel) {
    QGuiApplication::clipboard()->setText(raetsel);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_V,
                    Qt::ControlModifier);
    ASSERT_NE(
        K().Spielbrett.Setzungen[1][1] + K().Spielbrett.Setzungen[1][2] + K().Spielbrett.Setzungen[9][9], -1);
  }
  void Klicke(const char* name) {
    QWidget* w = form.Steuer(name);
    ASSERT_NE(w, nullptr) << name;
    if (qobject_cast<QCheckBox*>(w))
      QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));  // on the box itself
    else
      QTest::mouseClick(w, Qt::LeftButton);
  }
  bool Angekreuzt(const char* name) { return qobject_cast<QCheckBox*>(form.Steuer(name))->isChecked(); }

  TSudokuForm form;
};

constexpr const char* kLeicht =
    "74.......12...459.5.8267......8.6.....95...........91.47....8..............972.5.";

}  // namespace

// With every check and "Verbesserungen anzeigen", "Vollständige Prüfung" on an easy puzzle would
// explain the same findings again in every pass. One answer ends that for the run: the run
// finishes with the candidates it would have had anyway, and the box stays ticked.
TEST_F(Erklaerungen, OhneErklaerungenWeiterBeendetDieErklaerungenDesLaufs) {
  Einfuegen(kLeicht);
  Klicke("SchwGr6Btn");
  Klicke("VerbAnzCB");
  ASSERT_TRUE(Angekreuzt("VerbAnzCB"));
  ASSERT_TRUE(Angekreuzt("SpFischCB"));

  // Without explanations first: the candidates to compare with.
  Klicke("VerbAnzCB");
  {
    Pfoertner p({});
    Klicke("PRFortsetzung");
    ASSERT_TRUE(p.Hinweise.empty());
  }
  const Feld9x9<Maske> ohne = K().Spielbrett.Opt;
  Klicke("VerbAnzCB");

  const std::vector<std::pair<const char*, Pfoertner::Antwort>> wege = {
      {"Escape", [](TInfoForm& f) { Taste(f, Qt::Key_Escape); }},
      {"zweiter Knopf",
       [](TInfoForm& f) { QTest::mouseClick(f.findChild<QPushButton*>("NeinBtn"), Qt::LeftButton); }},
      {"Schließen", [](TInfoForm& f) { f.close(); }},
  };
  for (const auto& [name, antwort] : wege) {
    SCOPED_TRACE(name);
    Pfoertner p({antwort});
    Klicke("PRFortsetzung");
    ASSERT_EQ(p.Hinweise.size(), 1u) << "nothing explained after the answer";
    EXPECT_EQ(p.Hinweise[0], "Prüfergebnis|Ohne Erklärungen weiter");
    EXPECT_EQ(K().Spielbrett.Opt, ohne);
    EXPECT_TRUE(Angekreuzt("VerbAnzCB"));
  }

  // The next run explains again; "weiter" goes on to the next notice.
  Pfoertner p(
      {[](TInfoForm& f) { Taste(f, Qt::Key_Return); },
       [](TInfoForm& f) { QTest::mouseClick(f.findChild<QPushButton*>("NeinBtn"), Qt::LeftButton); }});
  Klicke("PRFortsetzung");
  EXPECT_EQ(p.Hinweise.size(), 2u);
  EXPECT_EQ(K().Spielbrett.Opt, ohne);
}

// A guessing branch that runs into a dead cell is the solve's own business: no notice, and the
// notice the hermit check gives once per run of the program is still there for the user.
TEST_F(Erklaerungen, LoesenZeigtKeinenWiderspruchEinesZweigs) {
  Einfuegen("..................7.14........3...2....5.9.6.45.1.738...39.61..9.52.......4.3....");
  Klicke("SchwGr6Btn");
  Klicke("PrBAllePrCB");
  ASSERT_TRUE(Angekreuzt("PrBAllePrCB"));
  auto* grenze = qobject_cast<QLineEdit*>(form.Steuer(Bedienelement::MaxAnzLoesEd));
  grenze->setFocus();
  grenze->selectAll();
  QTest::keyClicks(grenze, "*");
  ASSERT_EQ(K().Elemente[Bedienelement::MaxAnzLoesEd].Text, "*");
  Pfoertner p({});
  Klicke("LoesungBer");
  EXPECT_TRUE(p.Hinweise.empty()) << p.Hinweise.front().toStdString();
  EXPECT_EQ(p.Meldungen, 1);
  EXPECT_EQ(K().Loeswerk.AnzLoes, 8876);
  EXPECT_TRUE(K().Merker.EinsiedlerHinweisGeben);
}
