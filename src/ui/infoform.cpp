/*
 * Shows the program's notices, questions and explanations in one reused modal window. Each call
 * sets the two mode flags and the margins, stores the text, and lets Darstellung split and measure
 * it, size the surface and place the buttons; exec then blocks until the user answers, while the
 * surface paints the stored lines through FormPaint. Flags, margins and text must be set before
 * Darstellung, which reads them all. Both buttons close with accept, so Antwort is what tells them
 * apart.
 */
#include "infoform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>

namespace {

// The window's client area: painted by the form, holding the buttons.
class TInfoFlaeche : public QWidget {
 public:
  explicit TInfoFlaeche(TInfoForm& form) : form_(form) { setObjectName("InfoFlaeche"); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    form_.FormPaint(p);
  }
  // The event counts as handled here and does not travel on to the form, whose own handler would
  // otherwise advance the alignment a second time.
  void mouseDoubleClickEvent(QMouseEvent*) override { form_.FormDblClick(); }

 private:
  // Stays valid because the surface is a descendant of the form and is deleted along with it.
  TInfoForm& form_;
};

TInfoForm* instanz = nullptr;

// Least distance of a centred window from the screen's edges.
constexpr int kRand = 10;

}  // namespace

QStringList StringZeilen(const std::string& Text) {
  QStringList zeilen;
  if (Text.empty()) return zeilen;
  size_t I0 = 0;
  for (size_t I = 0; I < Text.size(); ++I)
    if (Text[I] == '\r') {
      zeilen << QString::fromStdString(Text.substr(I0, I - I0));
      I0 = I + 1;
    }
  // After a final carriage return I0 equals the length of the text; substr allows that position
  // and returns an empty string, which becomes the empty last line.
  zeilen << QString::fromStdString(Text.substr(I0));
  return zeilen;
}

TInfoForm::TInfoForm() : rollbereich_(new QScrollArea(this)), flaeche_(new TInfoFlaeche(*this)) {
  setObjectName("InfoForm");
  setWindowTitle("InfoForm");
  setModal(true);
  resize(400, 300);

  // The buttons are children of the surface and not of the dialog, so they scroll along with the
  // text.
  JaBtn = new QPushButton("Ja", flaeche_);
  JaBtn->setObjectName("JaBtn");
  JaBtn->setFixedSize(91, 30);
  connect(JaBtn, &QPushButton::clicked, this, [this] { JaBtnClick(); });
  NeinBtn = new QPushButton("Nein", flaeche_);
  NeinBtn->setObjectName("NeinBtn");
  NeinBtn->setFixedSize(91, 30);
  connect(NeinBtn, &QPushButton::clicked, this, [this] { NeinBtnClick(); });

  rollbereich_->setFrameShape(QFrame::NoFrame);
  // The surface keeps the size Darstellung gives it; scroll bars appear when the window is
  // smaller.
  rollbereich_->setWidgetResizable(false);
  rollbereich_->setWidget(flaeche_);
  // Beyond the painted text (a window the user has enlarged) the window stays white as well.
  QPalette weiss = rollbereich_->viewport()->palette();
  weiss.setColor(QPalette::Window, Qt::white);
  rollbereich_->viewport()->setPalette(weiss);
  rollbereich_->viewport()->setAutoFillBackground(true);
}

void TInfoForm::resizeEvent(QResizeEvent* ereignis) {
  // No layout manages the scroll area, so it has to follow the window's size here.
  rollbereich_->setGeometry(rect());
  QDialog::resizeEvent(ereignis);
}

void TInfoForm::Abstaende() {
  AbstA = 100;
  AbstI = 50;
  AbstHA = AbstA;
  AbstBI = AbstI;
  AbstHI = AbstI;
}

void TInfoForm::HinweisDialog(const std::string& HinweisTitel, const std::string& HinweisText,
                              const std::string& HinweisAktion) {
  HinweisVorbereiten(HinweisTitel, HinweisText, HinweisAktion);
  // Only the first notice is centred, after Darstellung has set the size; later ones appear where
  // the user left the window. Explanations share this flag, questions have their own.
  if (AnfangHD) {
    Zentrieren();
    AnfangHD = false;
  }
  exec();
}

void TInfoForm::HinweisNeben(const QRect& frei, const std::string& HinweisTitel,
                             const std::string& HinweisText, const std::string& HinweisAktion) {
  HinweisVorbereiten(HinweisTitel, HinweisText, HinweisAktion);
  // exec returns only after the window is closed, so the old position can be put back then, and
  // the next ordinary notice does not appear beside the grid.
  const QPoint vorher = pos();
  Beiseite(frei);
  exec();
  move(vorher);
}

void TInfoForm::HinweisVorbereiten(const std::string& HinweisTitel, const std::string& HinweisText,
                                   const std::string& HinweisAktion) {
  HinweisMenue = true;
  ErklaerMenue = false;
  Abstaende();
  setWindowTitle(QString::fromStdString(HinweisTitel));
  AnzeigeText = HinweisText;
  Darstellung();
  JaBtn->setText(QString::fromStdString(HinweisAktion));
  JaBtn->setDefault(true);
  JaBtn->setFocus();
}

bool TInfoForm::ErklaerungsDialog(const std::string& HinweisTitel, const std::string& HinweisText,
                                  const std::string& HinweisAktion) {
  HinweisMenue = false;
  ErklaerMenue = true;
  Abstaende();
  setWindowTitle(QString::fromStdString(HinweisTitel));
  AnzeigeText = HinweisText;
  JaBtn->setText(QString::fromStdString(HinweisAktion));
  Darstellung();
  JaBtn->setDefault(true);
  JaBtn->setFocus();
  if (AnfangHD) {
    Zentrieren();
    AnfangHD = false;
  }
  // Escape and closing the window end in Rejected, both buttons in Accepted; only the action
  // button sets Antwort to true.
  Antwort = false;
  return exec() == QDialog::Accepted && Antwort;
}

bool TInfoForm::FrageDialog(const std::string& Titel, const std::string& Txt) {
  HinweisMenue = false;
  ErklaerMenue = false;
  Abstaende();
  setWindowTitle(QString::fromStdString(Titel));
  // Brings a later question back to 100 pixels below the screen's top while keeping its column;
  // for the first question Zentrieren replaces this position.
  move(x(), screen()->geometry().top() + AbstHA);
  AnzeigeText = Txt;
  Darstellung();
  JaBtn->setText("Ja");
  // Both questions delete entries on "Ja": a hasty Enter or Space must not.
  NeinBtn->setDefault(true);
  NeinBtn->setFocus();
  if (AnfangFD) {
    Zentrieren();
    AnfangFD = false;
  }
  // Closing the window presses neither button: that is no permission to delete anything.
  return exec() == QDialog::Accepted && Antwort;
}

// Measures with the surface's own font, as FormPaint does, or text and window would not match.
// Without lines both sizes are 0.
void TInfoForm::DimensionsBestimmung() {
  const QFontMetrics fm = flaeche_->fontMetrics();
  const int ZAbst = fm.height();
  TextBreit = 0;
  for (const QString& zeile : zeilen_) TextBreit = std::max(TextBreit, fm.horizontalAdvance(zeile));
  TextHoch = int(zeilen_.size()) * ZAbst;
}

void TInfoForm::Darstellung() {
  zeilen_ = StringZeilen(AnzeigeText);
  DimensionsBestimmung();
  int breite = 2 * AbstBI + TextBreit;
  // The second button of an explanation is as wide as its caption needs.
  const QString nein = ErklaerMenue ? QString("Ohne Erklärungen weiter") : QString("Nein");
  NeinBtn->setFixedSize(std::max(91, NeinBtn->fontMetrics().horizontalAdvance(nein) + 24), 30);
  // A short question still gets both buttons side by side with gaps as wide as the margins.
  if (!HinweisMenue) breite = std::max(breite, JaBtn->width() + NeinBtn->width() + 3 * AbstBI);
  // One margin each above the text, between text and buttons, and below the buttons: two lines of
  // 15 pixels give 150 + 30 + 30 = 210.
  const int hoehe = 3 * AbstHI + TextHoch + JaBtn->height();
  flaeche_->setFixedSize(breite, hoehe);
  TextMitte = breite / 2;

  // A text taller or wider than the screen is scrolled inside a window that fits, with the
  // least distance that centring keeps to the screen's edges.
  const QRect frei = screen()->availableGeometry();
  const int rahmenB = frameGeometry().width() - width();
  const int rahmenH = frameGeometry().height() - height();
  resize(std::min(breite, frei.width() - rahmenB - 2 * kRand),
         std::min(hoehe, frei.height() - rahmenH - 2 * kRand));

  const int oben = 2 * AbstHI + TextHoch;
  if (HinweisMenue) {
    JaBtn->move((breite - JaBtn->width()) / 2, oben);
    NeinBtn->hide();
  } else {
    if (!ErklaerMenue) JaBtn->setText("Ja");
    // The space left over is split into three equal gaps. With two buttons of 91 and the least
    // width of 332 that is 150 / 3 = 50: the first button stands at 50, the second at 191.
    const int m = (breite - JaBtn->width() - NeinBtn->width()) / 3;
    JaBtn->move(m, oben);
    NeinBtn->setText(nein);
    NeinBtn->move(2 * m + JaBtn->width(), oben);
    NeinBtn->show();
  }
  JaBtn->show();
  flaeche_->update();
}

void TInfoForm::Zentrieren() {
  // The screen's own corner is added because a second screen need not begin at 0, 0.
  const QRect s = screen()->geometry();
  move(s.left() + std::max(kRand, (s.width() - width()) / 2),
       s.top() + std::max(kRand, (s.height() - height()) / 2));
}

// Takes the first side of frei that holds the whole window, or else the largest side, and shrinks
// the window to it. Darstellung must have run before, since the wanted size is that of the surface
// plus the frame.
void TInfoForm::Beiseite(const QRect& frei) {
  const QScreen* schirm = QGuiApplication::screenAt(frei.center());
  const QRect platz = (schirm ? schirm : screen())->availableGeometry();
  // The frame is only known once the window has been shown; until then a usual one.
  QSize rahmen = frameGeometry().size() - size();
  if (!isVisible() && rahmen.isEmpty()) rahmen = QSize(16, 40);
  const QSize ganz = QSize(flaeche_->width(), flaeche_->height()) + rahmen;
  // Right of the grid first, where a reader's eye goes on, then left, below and above.
  const QRect seiten[] = {
      QRect(QPoint(frei.right() + 1 + kRand, platz.top()), platz.bottomRight()),
      QRect(platz.topLeft(), QPoint(frei.left() - 1 - kRand, platz.bottom())),
      QRect(QPoint(platz.left(), frei.bottom() + 1 + kRand), platz.bottomRight()),
      QRect(platz.topLeft(), QPoint(platz.right(), frei.top() - 1 - kRand)),
  };
  const QRect* wahl = nullptr;
  for (const QRect& s : seiten)
    if (s.width() >= ganz.width() && s.height() >= ganz.height()) {
      wahl = &s;
      break;
    }
  // A side can have a negative width or height when frei reaches the screen's edge; without the
  // max, two negative values would multiply to a large positive area.
  if (!wahl)
    for (const QRect& s : seiten)
      if (!wahl || std::max(0, s.width()) * std::max(0, s.height()) >
                       std::max(0, wahl->width()) * std::max(0, wahl->height()))
        wahl = &s;
  // At least one pixel of content remains beside the frame. A wanted size of 516 by 440 on a side
  // of 300 by 1000 gives 300 by 440, less a frame of 16 by 40 a content of 284 by 400.
  const QSize passt = ganz.boundedTo(wahl->size()).expandedTo(rahmen + QSize(1, 1));
  resize(passt - rahmen);
  // Beside the grid's top (or left) edge, within the side.
  const int x =
      std::clamp(frei.left(), wahl->left(), std::max(wahl->left(), wahl->right() + 1 - passt.width()));
  // std::clamp requires that its lower bound is not above the upper one; the inner max ensures
  // this where the window is taller than the side, and it then starts at the side's top.
  const int y =
      std::clamp(frei.top(), wahl->top(), std::max(wahl->top(), wahl->bottom() + 1 - passt.height()));
  move(x, y);
}

void TInfoForm::FormPaint(QPainter& p) {
  p.fillRect(flaeche_->rect(), Qt::white);
  p.setPen(Qt::black);
  const QFontMetrics fm = flaeche_->fontMetrics();
  const int ZAbst = fm.height();
  DimensionsBestimmung();
  TextMitte = flaeche_->width() / 2;
  int y = AbstHI;
  for (const QString& zeile : zeilen_) {
    QString text = zeile;
    int x = AbstBI;
    // Centred and left-aligned lines lose their outer blanks. Right-aligned ones keep them,
    // matching TextBreit, which was measured with the blanks included.
    if (InfoFormBuendig == 0) {
      text = zeile.trimmed();
      x = TextMitte - fm.horizontalAdvance(text) / 2;
    } else if (InfoFormBuendig == 1) {
      text = zeile.trimmed();
    } else {
      x = AbstBI + TextBreit - fm.horizontalAdvance(text);
    }
    // drawText expects the baseline, so the ascent is added to the line's top edge.
    p.drawText(x, y + fm.ascent(), text);
    y += ZAbst;
  }
}

// Steps through 0, 1, 2 and back to 0. The choice holds for later messages too, because the window
// is reused.
void TInfoForm::FormDblClick() {
  InfoFormBuendig += 1;
  if (InfoFormBuendig > 2) InfoFormBuendig = 0;
  flaeche_->repaint();
}

void TInfoForm::JaBtnClick() {
  Antwort = true;
  accept();
}

// Also closes with accept, so the callers must check Antwort as well as the result of exec.
void TInfoForm::NeinBtnClick() {
  Antwort = false;
  accept();
}

// Further calls do nothing while the window exists. The application object must exist already,
// because widgets and the connection to qApp need it.
void ErzeugeInfoForm() {
  if (instanz) return;
  instanz = new TInfoForm;
  // Gone before the application object, as every widget must be.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, instanz, &QObject::deleteLater);
  // Clears the pointer once the window is deleted, so that a later call creates a new one and does
  // not use the old address.
  QObject::connect(instanz, &QObject::destroyed, [] { instanz = nullptr; });
}

TInfoForm& InfoForm() {
  ErzeugeInfoForm();
  return *instanz;
}

void HinweisDialog(const std::string& HinweisTitel, const std::string& HinweisText,
                   const std::string& HinweisAktion) {
  InfoForm().HinweisDialog(HinweisTitel, HinweisText, HinweisAktion);
}

bool FrageDialog(const std::string& Titel, const std::string& Txt) {
  return InfoForm().FrageDialog(Titel, Txt);
}

bool ErklaerungsDialog(const std::string& HinweisTitel, const std::string& HinweisText,
                       const std::string& HinweisAktion) {
  return InfoForm().ErklaerungsDialog(HinweisTitel, HinweisText, HinweisAktion);
}
