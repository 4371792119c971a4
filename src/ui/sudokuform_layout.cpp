// The window's design: every control with its name, in its place. Captions, hints and start values
// come from the core's control state; only geometry, fonts and colours live here.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "bildschirm.h"
#include "board/pruefliste.h"
#include "eingabeweg.h"
#include "fenster/bedienung.h"
#include "gitterbild.h"
#include "schrift.h"
#include "sudokuform.h"

namespace {
// Columns and rows of the window. The grid sits between the command column on the left and the
// store on the right; the two rows of commands run above them.
constexpr int kBreite = 1008, kHoehe = 791;  // the window's client area in the design
constexpr int kRand = 8;
constexpr int kLinksB = 300;
constexpr int kGitterX = kRand + kLinksB + kRand;
constexpr int kGitterY = 76;
constexpr int kGitterSeite = 465;
constexpr int kRechtsX = kGitterX + kGitterSeite + kRand;
constexpr int kRechtsB = kBreite - kRand - kRechtsX;
constexpr int kUnten = kHoehe - kRand;
constexpr int kKnopfH = 26;
constexpr int kZeileH = 19;  // pitch of the check boxes on the settings panel
constexpr int kEinstH = 6 + 14 * kZeileH + 8 + 3 * (kZeileH + 1) + 6;
constexpr int kZWH = 530;

// A page of the command pages. The window's state marks a page visible when its tab is offered;
// whether it is on screen is the page control's business, so a show request for a page that is
// not the current one is left to the page control.
template <class W>
W* Neu(QWidget* eltern, Bedienelement name, const QRect& r) {
  auto* w = new W(eltern);
  AlsSteuer(w, name);
  w->setGeometry(r);
  return w;
}

// Buttons and boxes take the focus on a click as every control does; the keys typed then still
// go to the grid, and an edit that had the focus no longer swallows them.
QPushButton* Knopf(QWidget* eltern, Bedienelement name, const QRect& r) {
  return Neu<QPushButton>(eltern, name, r);
}

QCheckBox* Box(QWidget* eltern, Bedienelement name, const QRect& r) {
  return Neu<QCheckBox>(eltern, name, r);
}

QLabel* Etikett(QWidget* eltern, Bedienelement name, const QRect& r, bool umbruch = false) {
  auto* l = Neu<QLabel>(eltern, name, r);
  l->setWordWrap(umbruch);
  l->setAlignment(umbruch ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
  return l;
}

void Fett(QWidget* w) {
  QFont f = w->font();
  f.setBold(true);
  w->setFont(f);
}

QFrame* Panel(QWidget* eltern, Bedienelement name, const QRect& r) {
  auto* p = Neu<QFrame>(eltern, name, r);
  p->setFrameStyle(QFrame::Panel | QFrame::Raised);
  return p;
}

// A fixed background brings its own dark text, so that a dark desktop's light text colour never
// lands on it.
void Hintergrund(QWidget* w, const QColor& farbe) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, farbe);
  pal.setColor(QPalette::WindowText, Qt::black);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// A small button whose caption stands out in red bold ("X", "?" of a panel). Its face stays light
// on a dark desktop too, where red on a dark grey could hardly be read.
QPushButton* RoterKnopf(QWidget* eltern, Bedienelement name, const QRect& r) {
  auto* b = Knopf(eltern, name, r);
  Fett(b);
  QPalette pal = b->palette();
  pal.setColor(QPalette::Button, Qt::white);
  pal.setColor(QPalette::ButtonText, Qt::red);
  b->setPalette(pal);
  return b;
}

// A radio group in one column; its title and items are fixed by the design.
QGroupBox* RadioGruppe(QWidget* eltern, Bedienelement name, const QRect& r, const Element& entwurf) {
  auto* g = Neu<QGroupBox>(eltern, name, r);
  g->setTitle(QString::fromStdString(entwurf.Caption));
  int y = 22;
  for (const std::string& item : entwurf.Zeilen) {
    auto* k = new QRadioButton(QString::fromStdString(item), g);
    k->setGeometry(10, y, r.width() - 20, 20);
    y += 22;
  }
  return g;
}

// A row of equal buttons filling the width b from x.
void KnopfReihe(QWidget* eltern, std::initializer_list<Bedienelement> namen, int x, int y, int b,
                int abstand = 4) {
  const int n = int(namen.size());
  const int w = (b - (n - 1) * abstand) / n;
  for (Bedienelement name : namen) {
    Knopf(eltern, name, QRect(x, y, w, kKnopfH));
    x += w + abstand;
  }
}

void BaueKopf(QWidget* f) {
  const int y = kRand;
  const int h = 28;
  int x = kRand;
  for (const auto& [name, w] : {std::pair{Bedienelement::NeuBt, 170},
                                {Bedienelement::OeffnenBt, 84},
                                {Bedienelement::SpeichernBt, 124},
                                {Bedienelement::Bildsp, 114},
                                {Bedienelement::DatMenSp, 114}}) {
    Knopf(f, name, QRect(x, y, w, h));
    x += w + 6;
  }
  Knopf(f, Bedienelement::EndeBtn, QRect(kBreite - kRand - 84, y, 84, h));
  Knopf(f, Bedienelement::ESUDBt, QRect(kRechtsX, y, kBreite - kRand - 84 - 6 - kRechtsX, h));
  Knopf(f, Bedienelement::HilfeBt, QRect(kRechtsX - 6 - 84, y, 84, h));

  const int y2 = 44;
  Etikett(f, Bedienelement::FreieOptionenLbl, QRect(kRand, y2, 176, 24))
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Neu<QLineEdit>(f, Bedienelement::FreieOptionenEd, QRect(kRand + 180, y2, 46, 24));
  Knopf(f, Bedienelement::KonsequenzBtn, QRect(kRand + 232, y2 - 1, 100, kKnopfH));
  Neu<QLineEdit>(f, Bedienelement::SudKommentarEd,
                 QRect(kRand + 340, y2, kGitterX + kGitterSeite - kRand - 340, 24));
}

void BaueLoesenSeite(QWidget* s, int b, int h) {
  const int x = 8, w = b - 16;
  Knopf(s, Bedienelement::WEinsetzenBt, QRect(x, 8, w, kKnopfH));
  const int halb = (w - 6) / 2;
  Knopf(s, Bedienelement::pruefe, QRect(x, 40, halb, kKnopfH));
  Knopf(s, Bedienelement::PRFortsetzung, QRect(x + w - halb, 40, halb, kKnopfH));
  Knopf(s, Bedienelement::ZurueckStartwBtn, QRect(x, 76, w, kKnopfH));
  Knopf(s, Bedienelement::SetzungenAlsStartwBtn, QRect(x, 106, w, kKnopfH));
  Knopf(s, Bedienelement::AktZelleL, QRect(x, 142, 142, kKnopfH));
  Knopf(s, Bedienelement::NeuZeichnenBtn, QRect(x + 148, 142, w - 148 - 36, kKnopfH));
  Knopf(s, Bedienelement::HilfeLoesBtn, QRect(x + w - 30, 142, 30, kKnopfH));
  Etikett(s, Bedienelement::Label11, QRect(x, 176, w, h - 176 - 4), true);
}

void BaueAutoLSeite(QWidget* s, int b, int h) {
  const int x = 8, w = b - 16;
  Fett(Etikett(s, Bedienelement::Label1, QRect(x, 8, w - 40, 22)));
  Knopf(s, Bedienelement::HilfeALBtn, QRect(x + w - 30, 6, 30, kKnopfH));
  Fett(Knopf(s, Bedienelement::LoesungBer, QRect(x, 36, 120, 30)));
  Box(s, Bedienelement::AlteLoesLoeschBtn, QRect(x, 74, w, 20));
  Box(s, Bedienelement::PrBAllePrCB, QRect(x, 96, w, 20));
  Etikett(s, Bedienelement::Label7, QRect(x, 124, w, 20));
  Neu<QLineEdit>(s, Bedienelement::MaxAnzLoesEd, QRect(x, 148, 50, 24));
  Etikett(s, Bedienelement::Label5, QRect(x + 58, 146, w - 58, 32), true);
  Etikett(s, Bedienelement::Label8, QRect(x, 186, w, h - 186 - 4), true);
}

void BaueTransformSeite(QWidget* s, int b, const Bedienung& entwurf) {
  const int x = 8, w = b - 16;
  const int halb = (w - 8) / 2, x2 = x + w - halb;
  Knopf(s, Bedienelement::SpiegelnHDBtn, QRect(x, 8, halb, kKnopfH));
  Knopf(s, Bedienelement::SpiegelnNDBtn, QRect(x2, 8, halb, kKnopfH));
  RadioGruppe(s, Bedienelement::BereichRG, QRect(x, 42, halb, 92), entwurf[Bedienelement::BereichRG]);
  RadioGruppe(s, Bedienelement::ZeiSpaRG, QRect(x2, 42, halb, 92), entwurf[Bedienelement::ZeiSpaRG]);
  Etikett(s, Bedienelement::ZyklusLbl, QRect(x, 144, 50, 24));
  Neu<QLineEdit>(s, Bedienelement::ZyklusEd, QRect(x + 52, 144, halb - 52, 24));
  Knopf(s, Bedienelement::VertauscheBtn, QRect(x2, 143, halb, kKnopfH));
  Etikett(s, Bedienelement::ZifPermutLbl, QRect(x, 178, w, 20));
  Neu<QLineEdit>(s, Bedienelement::ZifPermutEd, QRect(x, 200, halb, 24));
  Knopf(s, Bedienelement::ZifPermutBtn, QRect(x2, 199, halb, kKnopfH));
  Box(s, Bedienelement::PermAnzCB, QRect(x, 234, w - 40, 20));
  Knopf(s, Bedienelement::HilfeTrfBtn, QRect(x + w - 30, 232, 30, kKnopfH));
}

// The fourteen checks in run order with the preset button of each level beside its boxes.
void BaueEinstPanel(QWidget* p) {
  const int boxX = 38, rechts = p->width() - 8;
  int y = 6;
  for (int nr = 1; nr <= LetztePruefung(5); ++nr, y += kZeileH) {
    // The first rows are short enough to leave room for the help buttons at the right.
    const int w = (nr <= 4 ? rechts - 56 : rechts) - boxX;
    Box(p, KastenDerPruefung(nr), QRect(boxX, y, w, kZeileH));
  }
  for (const Voreinstellungsangabe& v : kVoreinstellungen) {
    const int erste = ErstePruefung(v.Stufe) - 1, anzahl = LetztePruefung(v.Stufe) - erste;
    Knopf(p, KnopfDerStufe(v.Stufe), QRect(8, 6 + erste * kZeileH + 1, 24, anzahl * kZeileH - 2));
  }
  Knopf(p, Bedienelement::HilfePrBtn, QRect(rechts - 48, 6, 48, kKnopfH));
  Knopf(p, Bedienelement::HilfeFaBtn, QRect(rechts - 48, 6 + kKnopfH + 6, 48, kKnopfH));

  y += 8;
  for (Bedienelement name :
       {Bedienelement::VerbAnzCB, Bedienelement::QuadLoeschCB, Bedienelement::EUeberPr}) {
    Box(p, name, QRect(boxX, y, rechts - boxX, kZeileH));
    y += kZeileH + 1;
  }
}

void BaueZWPanel(QWidget* p) {
  const int x = 6, w = p->width() - 12;
  Fett(Etikett(p, Bedienelement::Label6, QRect(x, 6, w, 36), true));
  Etikett(p, Bedienelement::Label2, QRect(x, 44, w, 86), true);
  Box(p, Bedienelement::AutoSp, QRect(x, 134, w, 20));
  KnopfReihe(p,
             {Bedienelement::DatenSp, Bedienelement::DatenRe, Bedienelement::DatenLoe,
              Bedienelement::DatenZWSp, Bedienelement::DatenZWEinl},
             x, 160, w);
  KnopfReihe(p,
             {Bedienelement::ZW1AnzBtn, Bedienelement::RSp, Bedienelement::VSp, Bedienelement::ZWLBtn,
              Bedienelement::HilfeZwSpBtn},
             x, 190, w);
  Fett(p->findChild<QPushButton*>(QStringLiteral("HilfeZwSpBtn")));

  auto* memo = Neu<QPlainTextEdit>(p, Bedienelement::Startdaten, QRect(x, 222, w, 276));
  QFont f = memo->font();
  f.setBold(true);
  f.setPixelSize(16);
  memo->setFont(f);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  QPalette pal = memo->palette();
  pal.setColor(QPalette::Base, QColor(192, 220, 192));  // money green
  pal.setColor(QPalette::Text, Qt::black);
  memo->setPalette(pal);

  Etikett(p, Bedienelement::Label15, QRect(x, 504, w, 20));
}

void BaueLoesKommBer(QWidget* p) {
  const int x = 6, w = p->width() - 12;
  Hintergrund(p, QColor(166, 202, 240));  // sky blue
  Fett(Etikett(p, Bedienelement::LoesZeigTxt, QRect(x, 6, w - 60, 22)));
  RoterKnopf(p, Bedienelement::LoesKommBerPanelHilfeBtn, QRect(x + w - 50, 5, 24, 24));
  RoterKnopf(p, Bedienelement::LoesKommBerPanelWegBtn, QRect(x + w - 24, 5, 24, 24));
  Etikett(p, Bedienelement::Fortschritt, QRect(x, 30, w, 20))
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  const int links = 220, rechtsB = 160, x2 = x + w - rechtsB;
  KnopfReihe(
      p,
      {Bedienelement::Erster, Bedienelement::VorigeLoes, Bedienelement::NaechsteLoes, Bedienelement::Letzter},
      x, 56, links);
  Knopf(p, Bedienelement::StartLoes, QRect(x + links + 6, 56, 60, kKnopfH));  // never shown
  Knopf(p, Bedienelement::LoesEinlBtn, QRect(x2, 56, rechtsB, kKnopfH));
  Knopf(p, Bedienelement::PrAufGl, QRect(x, 88, links, kKnopfH));
  Knopf(p, Bedienelement::LoesSpBtn, QRect(x2, 88, rechtsB, kKnopfH));
  Knopf(p, Bedienelement::LoesUeberprBtn, QRect(x, 120, links + 26, kKnopfH));

  // The reader's progress appears beside the rule check while a solutions file is read.
  Etikett(p, Bedienelement::Label14, QRect(x + links + 38, 120, w - links - 38, 52), true);
  Etikett(p, Bedienelement::Label3, QRect(x, 154, 170, 20));
  Etikett(p, Bedienelement::LoesNum, QRect(x + 176, 154, 60, 20));
  Etikett(p, Bedienelement::TextLoes, QRect(x, 176, w, 34), true);
  Etikett(p, Bedienelement::TextLoes2, QRect(x, 210, w, 20));
}

void BaueEntwPanel(QWidget* p) {
  const int x = 6, w = p->width() - 12;
  Hintergrund(p, QColor(160, 160, 160));  // button shadow
  Knopf(p, Bedienelement::Test, QRect(x, 6, 56, kKnopfH));
  Knopf(p, Bedienelement::ZZBtn, QRect(x + 62, 6, 40, kKnopfH));
  Etikett(p, Bedienelement::TestName, QRect(x + 110, 6, w - 110, kKnopfH));
  Knopf(p, Bedienelement::ZwWBtn, QRect(x, 36, 110, kKnopfH));
  Knopf(p, Bedienelement::LoesBtn, QRect(x + 116, 36, w - 116, kKnopfH));
  Etikett(p, Bedienelement::Label9, QRect(x, 64, w - 62, 32), true);
  Knopf(p, Bedienelement::EntwMLesBtn, QRect(x + w - 58, 68, 26, 24));
  Knopf(p, Bedienelement::EntwMSpBtn, QRect(x + w - 28, 68, 28, 24));
  Neu<QPlainTextEdit>(p, Bedienelement::EntwMemo, QRect(x, 100, w, p->height() - 106));
}
}  // namespace

void TSudokuForm::BaueLayout() {
  const Bedienung entwurf;
  setWindowTitle("Gitterlupe");
  setFont(Entwurfsschrift());
  // The controls sit on a surface of the design's size inside a scroll area, so that on a screen
  // smaller than the window everything can still be reached. The menu bar stands above it.
  auto* rollbereich = new QScrollArea(this);
  rollbereich->setFrameShape(QFrame::NoFrame);
  auto* f = new QWidget;
  f->setFixedSize(kBreite, kHoehe);
  rollbereich->setWidget(f);
  auto* rahmen = new QVBoxLayout(this);
  rahmen->setContentsMargins(0, 0, 0, 0);
  rahmen->setSpacing(0);
  leiste_ = new QMenuBar(this);
  rahmen->setMenuBar(leiste_);
  rahmen->addWidget(rollbereich);

  BaueKopf(f);

  SImage = new TGitterBild(*this, leinwand_, f);
  AlsSteuer(SImage, Bedienelement::SImage);
  SImage->move(kGitterX, kGitterY);

  const int einstY = kUnten - kEinstH;
  auto* seiten = Neu<QTabWidget>(f, Bedienelement::BefehlePC,
                                 QRect(kRand, kGitterY, kLinksB, einstY - kRand - kGitterY));
  seiten->tabBar()->setFocusPolicy(Qt::StrongFocus);
  // The pages' inner size: the tab bar above and the pane's frame around them.
  const int seiteB = kLinksB - 4, seiteH = seiten->height() - 30;
  for (Bedienelement name :
       {Bedienelement::LoesTS, Bedienelement::AutoLTS, Bedienelement::TransformatinsTS}) {
    auto* blatt = new QWidget;
    AlsSteuer(blatt, name);
    seiten->addTab(blatt, QString());
  }
  BaueLoesenSeite(seiten->widget(0), seiteB, seiteH);
  BaueAutoLSeite(seiten->widget(1), seiteB, seiteH);
  BaueTransformSeite(seiten->widget(2), seiteB, entwurf);

  BaueEinstPanel(Panel(f, Bedienelement::EinstPanel, QRect(kRand, einstY, kLinksB, kEinstH)));

  BaueZWPanel(Panel(f, Bedienelement::ZWPanel, QRect(kRechtsX, kGitterY, kRechtsB, kZWH)));
  const int entwY = kGitterY + kZWH + kRand;
  BaueEntwPanel(Panel(f, Bedienelement::EntwPanel, QRect(kRechtsX, entwY, kRechtsB, kUnten - entwY)));

  // The show button lies under the panel and can only be reached while the panel is hidden.
  const int loesY = kGitterY + kGitterSeite + kRand;
  Knopf(f, Bedienelement::LoesKommBerAnzBtn,
        QRect(kGitterX + (kGitterSeite - 300) / 2, loesY + 100, 300, 30));
  BaueLoesKommBer(Panel(f, Bedienelement::LoesKommBer, QRect(kGitterX, loesY, kGitterSeite, kUnten - loesY)));
}

void TSudokuForm::Einpassen() {
  const QSize voll(kBreite, kHoehe + leiste_->sizeHint().height());
  const QSize groesse = Eingepasst(voll, *this);
  if (groesse == voll) {
    setFixedSize(voll);
    return;
  }
  // Smaller than the design: the content scrolls. The scroll bar of one direction takes room
  // from the other, which gets it back where the screen has it, so that a window only too low
  // does not scroll sideways as well.
  const int leiste = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QSize mitLeisten(voll.width() + (groesse.height() < voll.height() ? leiste : 0),
                         voll.height() + (groesse.width() < voll.width() ? leiste : 0));
  setMaximumSize(mitLeisten);
  resize(Eingepasst(mitLeisten, *this));
}
