/*
 * Scales a window and its child widgets by recording their design once and computing each step
 * from that record. The free functions find the Ansicht object among the window's direct children;
 * SetzeAnsichtsgroesse creates it at the first step other than 100 and passes the step to Setze.
 * That scales fonts, limits and positions, then fits the window to the screen. Since the record is
 * never overwritten, rounding does not add up over several changes.
 */
#include "ansicht.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "bildschirm.h"

namespace {
constexpr const char* kName = "Ansichtsgroesse";

// Where a widget stood in the design; taken at the first change of size, when the window was
// still at 100 %.
struct Entwurf {
  // Becomes null when the widget is destroyed; Setze then skips the entry.
  QPointer<QWidget> W;
  QRect Ort;
  QSize Min, Max;
  QFont Schrift;
  bool Versetzen;  // placed by the design, not by a layout or the widget that holds it
};

class Ansicht : public QObject {
 public:
  // Must run while everything still has its design size, because the values read here count as 100
  // %. Widgets added to the window later are not in the list and are not resized by Setze.
  explicit Ansicht(QWidget& fenster) : QObject(&fenster), form_(fenster), appSchrift_(QApplication::font()) {
    setObjectName(kName);
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
      if (w->isWindow()) continue;
      entwurf_.push_back({w, w->geometry(), w->minimumSize(), w->maximumSize(), w->font(), VomEntwurf(*w)});
    }
    if (auto* rollen = fenster.findChild<QScrollArea*>()) flaeche_ = rollen->widget();
    leiste_ = fenster.findChild<QMenuBar*>();
    anfang_ = {fenster.minimumSize(), fenster.maximumSize(), fenster.size()};
  }

  int Prozent() const { return prozent_; }

  void Setze(int prozent) {
    // Setting the same step again leaves the window at the size the user may have dragged it to.
    if (prozent == prozent_) return;
    prozent_ = prozent;
    const qreal f = prozent / 100.0;
    // The notices and dialogs take the application's font.
    QApplication::setFont(prozent == 100 ? appSchrift_ : Mal(appSchrift_, f));
    for (const Entwurf& e : entwurf_) {
      if (!e.W) continue;
      e.W->setFont(prozent == 100 ? e.Schrift : Mal(e.Schrift, f));
      // The limits go before the geometry, because Qt clamps setGeometry to the minimum and
      // maximum in force.
      e.W->setMinimumSize(Mal(e.Min, f));
      e.W->setMaximumSize(Mal(e.Max, f));
      if (e.Versetzen)
        e.W->setGeometry(QRect(qRound(e.Ort.x() * f), qRound(e.Ort.y() * f), qRound(e.Ort.width() * f),
                               qRound(e.Ort.height() * f)));
    }
    // Comes last, since it measures the scrolled surface and the menu bar after the loop has
    // scaled them.
    PasseFensterAn();
  }

 private:
  static QFont Mal(QFont s, qreal f) {
    // A font set in points reports a pixel size of -1, so only the unit in use is scaled: 12
    // pixels at 125 % become 15.
    if (s.pixelSize() > 0)
      s.setPixelSize(qRound(s.pixelSize() * f));
    else
      s.setPointSizeF(s.pointSizeF() * f);
    return s;
  }
  static QSize Mal(QSize g, qreal f) {
    // QWIDGETSIZE_MAX means "no limit" and is kept as it is; scaled, it would no longer carry that
    // meaning.
    const auto seite = [f](int n) { return n >= QWIDGETSIZE_MAX ? n : qRound(n * f); };
    return {seite(g.width()), seite(g.height())};
  }
  // Widgets that a layout or a compound widget (tabs, scroll areas, spin and combo boxes) places
  // are placed again by it.
  static bool VomEntwurf(const QWidget& w) {
    const QWidget* e = w.parentWidget();
    return e && !e->layout() && !qobject_cast<const QAbstractScrollArea*>(e) &&
           !qobject_cast<const QTabWidget*>(e) && !qobject_cast<const QStackedWidget*>(e) &&
           !qobject_cast<const QTabBar*>(e) && !qobject_cast<const QComboBox*>(e) &&
           !qobject_cast<const QAbstractSpinBox*>(e) && !qobject_cast<const QLineEdit*>(e) &&
           !qobject_cast<const QAbstractButton*>(e) && !qobject_cast<const QMenuBar*>(e) &&
           !qobject_cast<const QScrollArea*>(e->parentWidget());
  }
  // As the window was fitted at the start: its whole surface where the screen has room, else
  // scrolling inside the screen's area.
  void PasseFensterAn() {
    if (prozent_ == 100) {
      form_.setMinimumSize(anfang_.Min);
      form_.setMaximumSize(anfang_.Max);
      form_.resize(anfang_.Groesse);
      return;
    }
    // Example with 16-pixel scroll bars: a full size of 1200×1000 where the screen has room for
    // 1400×800 does not fit, so the window becomes 1216×800, the extra width leaving room for the
    // vertical bar.
    const QSize voll(
        flaeche_ ? flaeche_->width() : form_.width(),
        (flaeche_ ? flaeche_->height() : form_.height()) + (leiste_ ? leiste_->sizeHint().height() : 0));
    const int rand = form_.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Lifts the limits of the step before, which may have been a fixed size and would hold back
    // the resize below.
    form_.setMinimumSize(0, 0);
    form_.setMaximumSize(voll + QSize(rand, rand));
    const QSize groesse = Eingepasst(voll, form_);
    if (groesse == voll)
      form_.setFixedSize(voll);
    else
      form_.resize(Eingepasst(voll + QSize(rand, rand), form_));
  }

  QWidget& form_;
  QFont appSchrift_;
  std::vector<Entwurf> entwurf_;
  QWidget* flaeche_ = nullptr;
  QMenuBar* leiste_ = nullptr;
  // The window's limits and size at 100 %.
  struct {
    QSize Min, Max, Groesse;
  } anfang_;
  int prozent_ = 100;
};

Ansicht* Gefunden(QWidget& fenster) {
  // The cast goes by the name alone, so no other direct child of the window may be called kName.
  return static_cast<Ansicht*>(fenster.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
}

int Naechste(int prozent) {
  // 112 gives 100 and 113 gives 125; values outside the range end at the nearest end, 250 at 200.
  return *std::min_element(std::begin(kAnsichtsstufen), std::end(kAnsichtsstufen),
                           [prozent](int a, int b) { return std::abs(a - prozent) < std::abs(b - prozent); });
}
}  // namespace

int Ansichtsgroesse(QWidget& fenster) {
  const Ansicht* a = Gefunden(fenster);
  return a ? a->Prozent() : 100;
}

void SetzeAnsichtsgroesse(QWidget& fenster, int prozent) {
  const int stufe = Naechste(prozent);
  Ansicht* a = Gefunden(fenster);
  if (!a) {
    if (stufe == 100) return;
    // The window is the parent and deletes the object with itself.
    a = new Ansicht(fenster);
  }
  a->Setze(stufe);
}

void AnsichtGroesser(QWidget& fenster) {
  const int jetzt = Ansichtsgroesse(fenster);
  // The steps ascend, so the first larger one is the next; AnsichtKleiner walks them backwards for
  // the same reason.
  for (const int p : kAnsichtsstufen)
    if (p > jetzt) {
      SetzeAnsichtsgroesse(fenster, p);
      return;
    }
}

void AnsichtKleiner(QWidget& fenster) {
  const int jetzt = Ansichtsgroesse(fenster);
  for (auto p = std::rbegin(kAnsichtsstufen); p != std::rend(kAnsichtsstufen); ++p)
    if (*p < jetzt) {
      SetzeAnsichtsgroesse(fenster, *p);
      return;
    }
}

int AnsichtNachDesktopschrift() {
  // Setze changes this application font, so the desktop's size can only be read here before a step
  // other than 100 is set.
  const QFont s = QApplication::font();
  const QScreen* bildschirm = QGuiApplication::primaryScreen();
  const qreal dpi = bildschirm ? bildschirm->logicalDotsPerInchY() : 96.0;
  const qreal pixel = s.pixelSize() > 0 ? s.pixelSize() : s.pointSizeF() * dpi / 72.0;
  const qreal vorgabe = 10.0 * 96.0 / 72.0;
  // 12 points at 96 dpi are 16 pixels against 13.33, which makes 120 and so the step 125.
  return Naechste(qRound(100 * pixel / vorgabe));
}
