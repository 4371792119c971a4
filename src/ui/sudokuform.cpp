/*
 * Joins the widgets of the main window to the core, which holds the state the controls show. User
 * events go into the core's elements or, for buttons, run as commands by name; Spiegeln then
 * copies the core's state back with the widgets' signals blocked, so that the copy is not taken
 * for new input. The core calls back through the Oberflaeche methods for dialogs, file names, the
 * date and repaints. Dialogs share a pattern: bring window and grid up to date, show the dialog,
 * then take activation and focus back. A preset path lets a file named from outside run through
 * the same command as the open button.
 */
#include "sudokuform.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageWriter>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <filesystem>

#include "eingabeweg.h"
#include "gitterbild.h"
#include "hilfeerz.h"
#include "infoform.h"
#include "kuerzel.h"
#include "letzterordner.h"
#include "loesfortschritt.h"
#include "menues.h"
#include "notizfarben.h"

namespace {
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Splitting keeps empty parts: "a\n" gives "a" and "", and an empty text gives one empty line, not
// an empty list.
std::vector<std::string> Zeilen(const QString& text) {
  std::vector<std::string> z;
  for (const QString& zeile : text.split('\n')) z.push_back(zeile.toStdString());
  return z;
}

// The way back from Zeilen. An empty list and a list of one empty line both give the empty text.
QString Text(const std::vector<std::string>& zeilen) {
  QStringList l;
  for (const std::string& z : zeilen) l << Q(z);
  return l.join('\n');
}
}  // namespace

// The order counts: the widgets must exist before the table is filled from them, and the core
// before Verbinde and Spiegeln, which work on its elements.
TSudokuForm::TSudokuForm() {
  setObjectName("SudokuForm");
  BaueLayout();
  // The lookup result is dereferenced unchecked, so IstSteuer may hold only for widgets whose
  // object name belongs to a Bedienelement.
  for (QWidget* w : findChildren<QWidget*>())
    if (IstSteuer(w)) steuer_[std::size_t(*BedienelementNachName(w->objectName().toStdString()))] = w;
  // The core draws the grid as it is created: the sharp twin must exist for the screen by then.
  leinwand_.SetzeAufloesung(devicePixelRatioF());
  // Until this assignment kern_ is null; a state change reported while the core is being built
  // therefore ends at the first test in Spiegeln.
  kern_ = std::make_unique<Gitterlupe>(*this);
  Verbinde();
  menues_ = std::make_unique<Menues>(*leiste_, *SImage,
                                     [this](Kuerzel k) { KuerzelAusfuehren(*this, *SImage, k); });
  // Owned by the grid, whose context menu it extends.
  new Farbmenue(*this, *SImage);
  // The window's size counts the menu bar, whose height its menus decide.
  Einpassen();
  // Comes after the menus are created, so that this first copy reaches them as well as the
  // widgets.
  Spiegeln();
  eingabeweg_ = std::make_unique<Eingabeweg>(*this, *SImage, *Steuer(Bedienelement::Startdaten));
}

// Defined here because the unique_ptr members need the full types of Menues and Eingabeweg, which
// the header only declares.
TSudokuForm::~TSudokuForm() = default;

QWidget* TSudokuForm::Steuer(const QString& name) const {
  const auto b = BedienelementNachName(name.toStdString());
  return b ? Steuer(*b) : nullptr;
}

// Copies the core's state into the widgets, never the other way. spiegelt_ turns a nested call
// into a no-op, so a change reported during the copy does not start a second one.
void TSudokuForm::Spiegeln() {
  if (!kern_ || spiegelt_) return;
  spiegelt_ = true;
  for (std::size_t i = 0; i < kAnzBedienelemente; ++i) {
    QWidget* w = steuer_[i];
    if (!w) continue;
    const Element& e = kern_->Elemente[Bedienelement(i)];
    // Without the blocker, setText or setChecked would fire the handlers from Verbinde and write
    // back into the core in the middle of the copy.
    const QSignalBlocker sperre(w);
    if (auto* knopf = qobject_cast<QPushButton*>(w)) {
      if (knopf->text() != Q(e.Caption)) knopf->setText(Q(e.Caption));
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
      if (box->text() != Q(e.Caption)) box->setText(Q(e.Caption));
      box->setChecked(e.Checked);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text() != Q(e.Caption)) label->setText(Q(e.Caption));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      // Set only when different: setText moves the cursor to the end, which would disturb someone
      // typing in the middle.
      if (edit->text() != Q(e.Text)) edit->setText(Q(e.Text));
      edit->setReadOnly(e.ReadOnly);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
      const QString t = Text(e.Zeilen);
      // setPlainText also drops the undo history and the cursor position, so an unchanged text is
      // left alone.
      if (memo->toPlainText() != t) memo->setPlainText(t);
      memo->setReadOnly(e.ReadOnly);
    } else if (auto* gruppe = qobject_cast<QGroupBox*>(w)) {
      if (gruppe->title() != Q(e.Caption)) gruppe->setTitle(Q(e.Caption));
      const auto knoepfe = gruppe->findChildren<QRadioButton*>();
      for (int i = 0; i < int(knoepfe.size()); ++i) {
        // The blocker on the group box does not cover its children; the radio buttons send their
        // own signals.
        const QSignalBlocker s2(knoepfe[i]);
        if (i < int(e.Zeilen.size()) && knoepfe[i]->text() != Q(e.Zeilen[std::size_t(i)]))
          knoepfe[i]->setText(Q(e.Zeilen[std::size_t(i)]));
        // Moving from item 0 to 2, Qt refuses to uncheck button 0 while it is the only one
        // checked; checking button 2 later in the loop then clears it.
        knoepfe[i]->setChecked(i == e.ItemIndex);
      }
    }
    if (!e.Hint.empty() && w->toolTip() != Q(e.Hint)) w->setToolTip(Q(e.Hint));
    // The page control shows its sheets itself; only the current one may be visible.
    const bool seite = qobject_cast<QStackedWidget*>(w->parentWidget()) != nullptr;
    // isVisibleTo asks whether the widget would show if its parent did. isVisible would be false
    // for everything until the window itself is shown.
    if (!seite && w->isVisibleTo(w->parentWidget() ? w->parentWidget() : w) != e.Visible)
      w->setVisible(e.Visible);
    w->setEnabled(e.Enabled);
  }
  if (auto* seiten = qobject_cast<QTabWidget*>(Steuer(Bedienelement::BefehlePC)))
    for (int i = 0; i < seiten->count(); ++i) {
      if (const Element* e = kern_->Elemente.Finde(seiten->widget(i)->objectName().toStdString()))
        seiten->setTabText(i, Q(e->Caption));
    }
  if (menues_) menues_->Spiegeln(*kern_);
  spiegelt_ = false;
}

// The loop may meet empty places in the table: qobject_cast of a null pointer gives null, so they
// match no branch. Labels and panels get no connection either.
void TSudokuForm::Verbinde() {
  for (std::size_t i = 0; i < kAnzBedienelemente; ++i) {
    QWidget* w = steuer_[i];
    const Bedienelement n = Bedienelement(i);
    const QString name = SteuerName(n);
    if (auto* knopf = qobject_cast<QPushButton*>(w)) {
      connect(knopf, &QPushButton::clicked, this, [this, name] { Klick(name); });
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
      connect(box, &QCheckBox::toggled, this, [this, n](bool an) {
        kern_->Elemente[n].Checked = an;
        Spiegeln();
      });
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      // Stored at every change without a mirror, so that a command started next finds the current
      // text in the core.
      connect(edit, &QLineEdit::textChanged, this,
              [this, n](const QString& t) { kern_->Elemente[n].Text = t.toStdString(); });
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
      connect(memo, &QPlainTextEdit::textChanged, this,
              [this, n, memo] { kern_->Elemente[n].Zeilen = Zeilen(memo->toPlainText()); });
    } else if (auto* gruppe = qobject_cast<QGroupBox*>(w)) {
      const auto knoepfe = gruppe->findChildren<QRadioButton*>();
      for (int i = 0; i < int(knoepfe.size()); ++i)
        connect(knoepfe[i], &QRadioButton::toggled, this, [this, n, i](bool an) {
          // A change of choice sends two signals, false from the old button and true from the new.
          // Only the second carries the index; the first can also arrive during Spiegeln, whose
          // blocker then sits on the new button.
          if (an) kern_->Elemente[n].ItemIndex = i;
        });
    }
  }
}

// Help topics are tried first and, when HilfeThema accepts the name, the core gets no command. The
// mirror runs in both cases.
void TSudokuForm::Klick(const QString& name) {
  if (!HilfeThema(name)) kern_->Befehl(name.toStdString());
  Spiegeln();
}

bool TSudokuForm::event(QEvent* ereignis) {
  // Without a window manager a window is never activated; the first showing counts as well, so
  // the start (date in the comment line, start-value entry) never depends on one.
  if ((ereignis->type() == QEvent::WindowActivate || ereignis->type() == QEvent::Show) && kern_) {
    // Runs at every activation and showing, not just the first; the test of kern_ above keeps out
    // events that arrive before the core exists.
    kern_->FormActivate();
    Spiegeln();
  }
  return QWidget::event(ereignis);
}

// The core hears of the closing first, while its window and widgets still stand. Closing the
// others matters because Qt by default ends the program only with its last window.
void TSudokuForm::closeEvent(QCloseEvent* ereignis) {
  kern_->FormClose();
  QApplication::closeAllWindows();
  ereignis->accept();
}

// repaint draws at once, where update would only queue the drawing, so the grid behind the dialog
// shows the state the dialog speaks of.
void TSudokuForm::ZeigeDialogHintergrund() {
  Spiegeln();
  if (SImage) SImage->repaint();
}

namespace {
// After a modal window the keyboard belongs to the main window again. The notice window is a
// window of its own, and not every desktop (or none at all) hands the activation back; without
// this the next keys would go to the hidden dialog and be lost.
class ZurueckNachDialog {
 public:
  // Must be created before the dialog opens, since it notes the focus widget of that moment; the
  // destructor gives the focus back once the dialog has returned.
  explicit ZurueckNachDialog(QWidget& fenster) : fenster_(fenster), fokus_(QApplication::focusWidget()) {}
  ~ZurueckNachDialog() {
    if (!fenster_.isVisible()) return;
    fenster_.activateWindow();
    // Focus is restored only to a widget of this window; one noted in another window is left
    // alone.
    if (fokus_ && fokus_->window() == &fenster_) fokus_->setFocus();
  }
  ZurueckNachDialog(const ZurueckNachDialog&) = delete;
  ZurueckNachDialog& operator=(const ZurueckNachDialog&) = delete;

 private:
  QWidget& fenster_;
  // A QPointer turns null if the widget is destroyed while the dialog is open.
  QPointer<QWidget> fokus_;
};
}  // namespace

void TSudokuForm::HinweisDialog(const std::string& titel, const std::string& text,
                                const std::string& aktion) {
  ZeigeDialogHintergrund();
  const ZurueckNachDialog zurueck(*this);
  ::HinweisDialog(titel, text, aktion);
}

void TSudokuForm::GitterHinweis(const std::string& titel, const std::string& text,
                                const std::string& aktion) {
  ZeigeDialogHintergrund();
  const ZurueckNachDialog zurueck(*this);
  // Clear of the grid, whose frames and chain the notice explains.
  const QRect gitter = SImage && SImage->isVisible()
                           ? QRect(SImage->mapToGlobal(QPoint(0, 0)), SImage->size())
                           : QRect(mapToGlobal(QPoint(0, 0)), size());
  // The rectangle is in screen coordinates. With the grid hidden it is that of the whole window.
  InfoForm().HinweisNeben(gitter, titel, text, aktion);
}

bool TSudokuForm::ErklaerungsDialog(const std::string& titel, const std::string& text,
                                    const std::string& aktion) {
  ZeigeDialogHintergrund();
  const ZurueckNachDialog zurueck(*this);
  // The leading :: picks the free function; without it the method would call itself.
  return ::ErklaerungsDialog(titel, text, aktion);
}

bool TSudokuForm::FrageDialog(const std::string& titel, const std::string& text) {
  ZeigeDialogHintergrund();
  const ZurueckNachDialog zurueck(*this);
  return ::FrageDialog(titel, text);
}

void TSudokuForm::Meldung(const std::string& text) {
  ZeigeDialogHintergrund();
  const ZurueckNachDialog zurueck(*this);
  QMessageBox::information(this, windowTitle(), Q(text));
}

namespace {
void MerkeOrdner(const QString& pfad) {
  LetzterOrdner() = QFileInfo(pfad).absolutePath();
}
}  // namespace

// While zeichnen runs, Gitterbild() hands out ziel instead of the window's canvas, so the core's
// usual drawing code lands there. ziel is needed only for the length of the call.
void TSudokuForm::ZeichneAuf(::Leinwand& ziel, const std::function<void()>& zeichnen) {
  umgeleitet_ = &ziel;
  zeichnen();
  umgeleitet_ = nullptr;
}

void TSudokuForm::Oeffne(const std::string& pfad) {
  // By bytes, not through QString: a name that is no valid UTF-8 must reach the file system intact.
  std::error_code ec;
  const std::filesystem::path voll = std::filesystem::absolute(pfad, ec);
  // Normalised by text alone: "/a/b/../c.sud" becomes "/a/c.sud". If no absolute path can be
  // formed, the path is used as given.
  vorgegebeneDatei_ = ec ? pfad : voll.lexically_normal().string();
  Klick(SteuerName(Bedienelement::OeffnenBt));
  // Cleared even if the command never asked for a file, or a later click on the open button would
  // take this path without asking.
  vorgegebeneDatei_.reset();
}

std::optional<std::string> TSudokuForm::DateiZumOeffnen() {
  if (vorgegebeneDatei_) {
    // Decoded only to remember the folder; the path returned keeps its original bytes.
    MerkeOrdner(QFile::decodeName(QByteArray::fromStdString(*vorgegebeneDatei_)));
    return vorgegebeneDatei_;
  }
  const ZurueckNachDialog zurueck(*this);
  const QString pfad = QFileDialog::getOpenFileName(this, QString(), LetzterOrdner());
  if (pfad.isEmpty()) return std::nullopt;
  MerkeOrdner(pfad);
  return pfad.toStdString();
}

// Gives nullopt on cancel and then leaves the remembered folder unchanged.
std::optional<std::string> TSudokuForm::Speicherdialog(const QString& filter, const QString& endung) {
  const ZurueckNachDialog zurueck(*this);
  QFileDialog dialog(this);
  dialog.setObjectName("Speicherdialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({filter, "Alle Dateien (*)"});
  // Added only to a name without any extension, so that "feld.sud" stays as typed.
  dialog.setDefaultSuffix(endung);
  if (!LetzterOrdner().isEmpty()) dialog.setDirectory(LetzterOrdner());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString pfad = dialog.selectedFiles().constFirst();
  MerkeOrdner(pfad);
  return pfad.toStdString();
}

std::optional<std::string> TSudokuForm::DateiZumSpeichern() {
  return Speicherdialog("Textdateien (*.txt)", "txt");
}

std::optional<std::string> TSudokuForm::BildDateiZumSpeichern() {
  return Speicherdialog("PNG-Bilder (*.png)", "png");
}

// Encodes the 465×465 picture, not the sharp twin, so the result does not depend on the screen.
// The format is compared case-sensitively with Qt's list, which has "png" in lower case.
std::optional<std::string> TSudokuForm::BildDaten(const std::string& format) {
  // Encoded in memory: the core writes the file by the same rules as its own formats.
  if (!QImageWriter::supportedImageFormats().contains(QByteArray::fromStdString(format))) return std::nullopt;
  QByteArray daten;
  QBuffer puffer(&daten);
  if (!puffer.open(QIODevice::WriteOnly) || !leinwand_.Bild().save(&puffer, format.c_str()))
    return std::nullopt;
  return daten.toStdString();
}

// Cancel gives nullopt rather than a number, so that every value from von to bis, 0 included,
// remains a valid answer.
std::optional<int> TSudokuForm::ZahlErfragen(const std::string& titel, const std::string& text, int von,
                                             int bis, int vorgabe) {
  ZeigeDialogHintergrund();
  bool ok = false;
  QString frage = Q(text);
  frage.replace('\r', '\n');
  const int zahl = QInputDialog::getInt(this, Q(titel), frage, vorgabe, von, bis, 1, &ok);
  if (!ok) return std::nullopt;
  return zahl;
}

std::string TSudokuForm::DatumZeit() {
  const QLocale ort = QLocale::system();
  // The long time format may end in a time zone name, which a comment line does not need.
  QString zeitFormat = ort.timeFormat(QLocale::LongFormat);
  // "HH:mm:ss t" becomes "HH:mm:ss " here, and trimmed() then takes the blank left at the end.
  zeitFormat.remove('t');
  zeitFormat = zeitFormat.trimmed();
  const QDateTime jetzt = QDateTime::currentDateTime();
  return (ort.toString(jetzt.date(), QLocale::ShortFormat) + " " + ort.toString(jetzt.time(), zeitFormat))
      .toStdString();
}

char TSudokuForm::Dezimaltrenner() {
  const QString p = QLocale::system().decimalPoint();
  return p.isEmpty() ? '.' : p[0].toLatin1();
}

// update only queues a paint, so several changes within one command are drawn together.
void TSudokuForm::BildGeaendert() {
  if (SImage) SImage->update();
}

bool TSudokuForm::LoesFortschritt(long anzLoesungen) {
  // The progress label and the candidate total follow the solve from its start.
  return LoesFortschrittAnzeigen(this, anzLoesungen, [this] {
    // Mirrors first, then repaints the two fields at once, because queued paints would wait for
    // the event loop while the solve is running.
    Spiegeln();
    for (Bedienelement name : {Bedienelement::Fortschritt, Bedienelement::FreieOptionenEd})
      if (QWidget* w = Steuer(name)) w->repaint();
  });
}
