// A hand on the real program for the tests: a Qt plugin that the test loads into an unchanged
// gitterlupe (QT_QPA_GENERIC_PLUGINS=fernbedienung) and that works its window with real events,
// step by step from GITTERLUPE_FERNBEDIENUNG:
//   klick NAME        a mouse click on the control of that object name
//   datei PFAD        the next file dialog is answered with PFAD typed into it
//   kopieren          Ctrl+C, and the clipboard printed as "RAETSEL: …"
//   kommentar         the comment line printed as "KOMMENTAR: …"
//   ende              closes the window
// Steps are separated by ";". Every message box is printed as "MELDUNG: …" and confirmed; any other
// dialog is named once as "DIALOG: class" and a control that is not there as "FEHLT: name", so that
// a test sees why its steps went nowhere.

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <deque>

namespace {

void Drucke(const QString& art, const QString& text) {
  std::printf("%s: %s\n", art.toUtf8().constData(), QString(text).replace('\r', '\n').toUtf8().constData());
  std::fflush(stdout);
}

class Hand : public QObject {
 public:
  Hand() {
    for (const QString& s : qEnvironmentVariable("GITTERLUPE_FERNBEDIENUNG").split(';', Qt::SkipEmptyParts))
      schritte_.push_back(s.trimmed());
    // Two timers: Qt does not deliver a timer again while its handler runs, and a step waits in
    // its click while the dialog it opened is answered.
    auto* dialoge = new QTimer(this);
    connect(dialoge, &QTimer::timeout, this, [this] { Dialoge(); });
    dialoge->start(20);
    auto* schritte = new QTimer(this);
    connect(schritte, &QTimer::timeout, this, [this] { Schritt(); });
    schritte->start(20);
  }

 private:
  QWidget* Fenster() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "SudokuForm" && w->isVisible()) return w;
    return nullptr;
  }

  void Dialoge() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        auto* feld = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!feld) return;
        feld->setText(datei_);
        QTest::keyClick(feld, Qt::Key_Return);
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        Drucke("MELDUNG", box->text());
        box->accept();
      } else if (gemeldet_ != modal) {
        gemeldet_ = modal;
        Drucke("DIALOG", modal->metaObject()->className());
      }
    }
  }

  void Schritt() {
    QWidget* fenster = Fenster();
    if (QApplication::activeModalWidget() || laeuft_ || schritte_.empty() || !fenster ||
        !fenster->isActiveWindow())
      return;
    laeuft_ = true;
    const QString schritt = schritte_.front();
    schritte_.pop_front();
    const QString befehl = schritt.section(' ', 0, 0), wert = schritt.section(' ', 1);
    if (befehl == "klick") {
      QWidget* ziel = fenster->findChild<QWidget*>(wert);
      if (ziel)
        QTest::mouseClick(ziel, Qt::LeftButton);
      else
        Drucke("FEHLT", wert);
    } else if (befehl == "datei") {
      datei_ = wert;
    } else if (befehl == "kopieren") {
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fenster, Qt::Key_C,
                      Qt::ControlModifier);
      Drucke("RAETSEL", QApplication::clipboard()->text());
    } else if (befehl == "kommentar") {
      auto* kommentar = fenster->findChild<QLineEdit*>("SudKommentarEd");
      Drucke("KOMMENTAR", kommentar ? kommentar->text() : QString());
    } else if (befehl == "ende") {
      Drucke("ENDE", QString());
      fenster->close();
    }
    laeuft_ = false;
  }

  std::deque<QString> schritte_;
  QString datei_;
  bool laeuft_ = false;
  QWidget* gemeldet_ = nullptr;
};

}  // namespace

class Fernbedienung : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "fernbedienung.json")
 public:
  QObject* create(const QString&, const QString&) override { return new Hand; }
};

#include "fernbedienung.moc"
