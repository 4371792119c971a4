#include "eingabeweg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "fenster/tastenweg.h"
#include "gitterbild.h"
#include "gitterlupe.h"
#include "kernfenster.h"
#include "kuerzel.h"

namespace {
const char* const kSteuer = "gitterlupeSteuer";

// The typed character of a key event as the core expects it; keys without one give "".
Taste AlsTaste(const QKeyEvent& ereignis) {
  const QString text = ereignis.text();
  const bool zeichen = text.size() == 1 && text[0].isPrint();
  return Taste{zeichen ? text.toStdString() : std::string(),
               (ereignis.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0};
}
}  // namespace

QString SteuerName(Bedienelement b) {
  return QString::fromLatin1(Name(b).data(), qsizetype(Name(b).size()));
}

void AlsSteuer(QWidget* w, Bedienelement b) {
  w->setObjectName(SteuerName(b));
  w->setProperty(kSteuer, true);
}

bool IstSteuer(const QWidget* w) {
  return w->property(kSteuer).toBool();
}

QWidget* SteuerVon(QWidget* w) {
  while (w && !IstSteuer(w)) w = w->parentWidget();
  return w;
}

Eingabeweg::Eingabeweg(Kernfenster& fenster, TGitterBild& gitter, QWidget& speicher)
    : fenster_(fenster), gitter_(gitter), speicher_(speicher) {
  qApp->installEventFilter(this);
}

Eingabeweg::~Eingabeweg() {
  qApp->removeEventFilter(this);
}

bool Eingabeweg::eventFilter(QObject* objekt, QEvent* ereignis) {
  const auto typ = ereignis->type();
  if (typ != QEvent::MouseButtonPress && typ != QEvent::KeyPress && typ != QEvent::KeyRelease) return false;
  auto* w = qobject_cast<QWidget*>(objekt);
  if (!w || w->window() != &fenster_.Fenster()) return false;
  if (typ == QEvent::MouseButtonPress) {
    Mausdruck(w, *static_cast<QMouseEvent*>(ereignis));
    return false;
  }
  if (QApplication::activeModalWidget()) return false;
  QWidget* fokus = QApplication::focusWidget();
  // Only the focused widget's copy of the event counts; parents see it again when it is ignored.
  if (objekt != (fokus ? fokus : &fenster_.Fenster())) return false;
  const QWidget* steuer = SteuerVon(fokus);
  const std::string fokusName = steuer ? steuer->objectName().toStdString() : std::string();
  auto& taste = *static_cast<QKeyEvent*>(ereignis);
  if (typ == QEvent::KeyRelease) {
    if (!taste.isAutoRepeat() && fenster_.Kern().Befehl(fokusName + "KeyUp")) fenster_.Spiegeln();
    return false;
  }
  return Tastendruck(taste, fokus, fokusName);
}

void Eingabeweg::Mausdruck(QWidget* getroffen, const QMouseEvent& ereignis) {
  // A press that a child ignored travels on to its parents; only the widget hit counts.
  if (getroffen->childAt(ereignis.position().toPoint())) return;
  QWidget* steuer = SteuerVon(getroffen);
  // Buttons click themselves and the grid takes its own clicks.
  if (!steuer || qobject_cast<QAbstractButton*>(getroffen) || qobject_cast<QAbstractButton*>(steuer) ||
      steuer == &gitter_)
    return;
  const std::string name = steuer->objectName().toStdString();
  if (fenster_.Kern().Befehl(name + "MouseDown") || fenster_.Kern().Befehl(name)) fenster_.Spiegeln();
}

bool Eingabeweg::Tastendruck(QKeyEvent& ereignis, QWidget* fokus, const std::string& fokusName) {
  // Arrows, deletion keys and the window's shortcuts first: their meaning does not depend on a
  // typed character.
  if (FensterTaste(fenster_, gitter_, ereignis, fokusName)) return true;
  Gitterlupe& kern = fenster_.Kern();
  const Taste taste = AlsTaste(ereignis);
  switch (Tastenweg(taste, fokusName, kern.Merker.EingabeInSpeicher)) {
    case TastenZiel::Gitter:
      kern.Eingabe.FormKeyPress(taste.Zeichen, fokusName);
      fenster_.Spiegeln();
      return true;
    case TastenZiel::Speicher: {
      // The memo becomes editable before the key reaches it, wherever the focus was.
      kern.Eingabe.FormKeyPress(taste.Zeichen, fokusName);
      fenster_.Spiegeln();
      if (&speicher_ == fokus) return false;
      speicher_.setFocus();
      QCoreApplication::sendEvent(&speicher_, &ereignis);
      return true;
    }
    case TastenZiel::Steuer:
      break;
  }
  const auto filter = kern.Tastenfilter.find(fokusName);
  if (taste.Zeichen.empty() || taste.Befehl || filter == kern.Tastenfilter.end()) return false;
  std::string zeichen = taste.Zeichen;
  const bool durch = filter->second(zeichen);
  fenster_.Spiegeln();
  if (durch && zeichen == taste.Zeichen) return false;
  if (durch)
    if (auto* edit = qobject_cast<QLineEdit*>(SteuerVon(fokus)))
      edit->insert(QString::fromStdString(zeichen));
  return true;
}
