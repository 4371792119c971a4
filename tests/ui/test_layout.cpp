// The main window's design: every control by its name, kind and caption, and a tidy geometry.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include "eingabeweg.h"
#include "sudokuform.h"

namespace {
// Compares a table of expected controls with the widgets of a real TSudokuForm, then checks start
// state, visibility, geometry, fonts and contrast. A table row gives a name, under which the form
// hands out the widget, and a kind, by which Beschriftung decides where the caption is read. The
// Layout fixture builds a form that stays hidden until Aktivieren shows it, so tests that ask
// isVisible call that first. Positions are compared in the form's coordinates through ImFenster.
// The desktop test stands outside the fixture because it sets the application's font and palette
// before it constructs its forms.
enum class Art { Knopf, Box, Etikett, Edit, Memo, Gruppe, Seite, Panel };

// One expected control. The texts are UTF-8 and are compared exactly, blanks and line breaks
// included.
struct Steuerelement {
  const char* name;
  Art art;
  const char* caption;  // text of an edit, lines of a memo, title of a group, tab of a sheet
  // The default is compared like a written hint: a row without one demands that the widget has no
  // tooltip.
  const char* hint = "";
};

// The order of the rows carries no meaning, since a row is looked up by its name. SImage,
// BefehlePC and Label11 have no row here; other tests look at them by name. A control that gets a
// new caption or tooltip needs its row changed too.
const Steuerelement kEntwurf[] = {
    {"NeuBt", Art::Knopf, "Neu"},
    {"OeffnenBt", Art::Knopf, "Öffnen"},
    {"SpeichernBt", Art::Knopf, "Daten speichern"},
    {"Bildsp", Art::Knopf, "Bild speichern"},
    {"DatMenSp", Art::Knopf, "Feld speichern", "Daten speichern für die Daten im grünen Menuefeld"},
    {"HilfeBt", Art::Knopf, "Hilfe", "Allgemeine Erklärungen zum Programm"},
    {"ESUDBt", Art::Knopf, "Eigenes SUDOKU"},
    {"EndeBtn", Art::Knopf, "Ende"},
    {"FreieOptionenLbl", Art::Etikett, "Anzahl der freien Optionen"},
    {"FreieOptionenEd", Art::Edit, "729"},
    {"KonsequenzBtn", Art::Knopf, "Konsequenz"},
    {"SudKommentarEd", Art::Edit, "Kommentar zum SUDOKU"},
    {"LoesTS", Art::Seite, "Lösen"},
    {"AutoLTS", Art::Seite, "Autom.L."},
    {"TransformatinsTS", Art::Seite, "Transformatinen"},
    {"WEinsetzenBt", Art::Knopf, "Alle eindeutig bestimmten Werte einsetzen"},
    {"pruefe", Art::Knopf, "Eimfache Prüfung"},
    {"PRFortsetzung", Art::Knopf, "Vollständige Prüfung"},
    {"ZurueckStartwBtn", Art::Knopf, "Zurück zu Startwerten"},
    {"SetzungenAlsStartwBtn", Art::Knopf, "Setzungen als Startwerte",
     "Alle Setzungen werden als Startwerte übernommen."},
    {"AktZelleL", Art::Knopf, "Aktive Zelle löschen"},
    {"NeuZeichnenBtn", Art::Knopf, "Neu zeichnen"},
    {"HilfeLoesBtn", Art::Knopf, "?"},
    {"Label1", Art::Etikett, "Automatisches Lösen"},
    {"LoesungBer", Art::Knopf, "Lösen"},
    {"HilfeALBtn", Art::Knopf, "?", "Hilfe zum automatischen Lösen"},
    {"AlteLoesLoeschBtn", Art::Box, "Bisherige Lösungen löschen"},
    {"PrBAllePrCB", Art::Box, "Probieren auf Basis aller Prüfverfahren"},
    {"Label7", Art::Etikett, "Im Falle einer Mehrdeutigkeit:"},
    {"MaxAnzLoesEd", Art::Edit, "1"},
    {"Label5", Art::Etikett, "Anzahl der zu bestimmenden Lösungen (* Alle)"},
    {"Label8", Art::Etikett,
     "Wenn der Haken PROBIEREN AUF BASIS ALLER PRÜFVERFAHREN nicht gesetzt ist,verwendet der Löser beim "
     "Raten nur "
     "die unten durch Setzen der Haken angeforderten Prüfungen."},
    {"SpiegelnHDBtn", Art::Knopf, "Spiegeln an 11..99"},
    {"SpiegelnNDBtn", Art::Knopf, "Spiegeln an 19..91"},
    {"BereichRG", Art::Gruppe, "Bereich"},
    {"ZeiSpaRG", Art::Gruppe, "Zeile/Spalte"},
    {"ZyklusLbl", Art::Etikett, "Zyklus"},
    {"ZyklusEd", Art::Edit, "123",
     "Nur die Ziffern 1..3 sind zulässig. \nMaximal dürfen 3 Ziffern angegeben werden.\n13 vertauscht "
     "1->3->1.\n132 "
     "vertauscht 1->3->2->1."},
    {"VertauscheBtn", Art::Knopf, "Vertausche"},
    {"ZifPermutLbl", Art::Etikett, "Permutation der Ziffern"},
    {"ZifPermutEd", Art::Edit, "123,987"},
    {"ZifPermutBtn", Art::Knopf, "Vertausche"},
    {"PermAnzCB", Art::Box, "Permutation anzeigen"},
    {"HilfeTrfBtn", Art::Knopf, "?"},
    {"EinstPanel", Art::Panel, ""},
    {"Zeilenpr", Art::Box, "Zeilenprüfung", "Streichung Option 3, wenn 3 in Zeile bereits existiert."},
    {"Spaltenpr", Art::Box, "Spaltenprüfung", "Streichung Option 3, wenn 3 in Spalte bereits existiert."},
    {"Quadrantenpr", Art::Box, "Quadrantenprüfung",
     "Streichung Option 3, wenn 3 in Quadrant bereits existiert."},
    {"ZeilenAnzPr", Art::Box, "Zeilenanzahl-Auswertung",
     "3 in Feld eintragen, wenn keine andere Position in Zeile möglich."},
    {"SpaltenAnzPr", Art::Box, "Spaltenanzahl Auswertung",
     "3 in Feld eintragen, wenn keine andere Position in Spalte möglich."},
    {"QuadrantenAnzPr", Art::Box, "Quadrantenanzahl-Auswertung",
     "3 in Feld eintragen, wenn keine andere Position in Quadrant möglich."},
    {"EinsiedlerCB", Art::Box, "Identifikation von Einsiedlern"},
    {"SiZeilenId", Art::Box, "Sichere Zeilen-Identifikation",
     "3 kommt sicher in Zeile innerhalb eines Quadrant vor, daher nicht in derselben Zeile außerhalb "
     "Quadrant"},
    {"SiSpaltenId", Art::Box, "Sichere Spalten Identifikation"},
    {"SiTMZ", Art::Box, "Sichere Teilmengen von  Zeilen"},
    {"SiTMSp", Art::Box, "Sichere Teilmengen von Spalten"},
    {"SiTMQu", Art::Box, "Sichere Teilmengen von Quadranten"},
    {"ZFischCB", Art::Box, "Zeilen-Fische"},
    {"SpFischCB", Art::Box, "Spalten-Fische"},
    {"VerbAnzCB", Art::Box, "Verbesserungen anzeigen"},
    {"SchwGr1Btn", Art::Knopf, "1"},
    {"SchwGr2Btn", Art::Knopf, "2"},
    {"SchwGr3Btn", Art::Knopf, "3"},
    {"SchwGr4Btn", Art::Knopf, "4"},
    {"SchwGr6Btn", Art::Knopf, "5"},
    {"QuadLoeschCB", Art::Box, "Lösche symmetrisch um die Mitte",
     "Es werden vier um den Mittelpunkt quadratisch angeordnete Felder gelöscht."},
    {"EUeberPr", Art::Box, "Eingabe-Überprüfung",
     "Die Eingabe-Überprüfung verhindert, dass in eine Zeile oder Spalte oder in einem Quadrat ein Wert ein "
     "zweites Mal nicht eingegeben werden kann."},
    {"HilfePrBtn", Art::Knopf, "Pr ?", "Hilfe zu den Prüfverfahren"},
    {"HilfeFaBtn", Art::Knopf, "Fa ?", "Hilfe zur farblichen Kennzeichnung der Ziffern"},
    {"ZWPanel", Art::Panel, ""},
    {"Label6", Art::Etikett, "Speichern von Zwischenwerten"},
    {"Label2", Art::Etikett,
     "Es werden die Setzungen, die Optionen und die Farben und die damit verbundene Information (Startwert, "
     "gesetzter, berechneter , geratener Wert) gespeichert. "},
    {"AutoSp", Art::Box, "Automatisch speichern"},
    {"DatenSp", Art::Knopf, "-->"},
    {"DatenRe", Art::Knopf, "<--"},
    {"DatenLoe", Art::Knopf, "X", "Löschung des aktuellen Zwischenwertes"},
    {"DatenZWSp", Art::Knopf, "Sp", "Speichern aller aktuellen Zwischenwerte"},
    {"DatenZWEinl", Art::Knopf, "Einl", "Einlesen von Zwischenwerten"},
    {"ZW1AnzBtn", Art::Knopf, "|<<", "Geht zum ersten Zwischenwert"},
    {"RSp", Art::Knopf, "<<", "Geht zum vorangehenden Zwischenwert"},
    {"VSp", Art::Knopf, ">>", "Geht zum folgenden Zwischenwert"},
    {"ZWLBtn", Art::Knopf, ">>|", "Geht zum letzten Zwischenwert"},
    {"HilfeZwSpBtn", Art::Knopf, "?", "Hilfe zum Zwischenspeicher"},
    {"Startdaten", Art::Memo,
     "Startwert\n\n000 000 000\n000 000 000\n000 000 000\n\n000 000 000\n000 000 000\n000 000 000\n\n000 000 "
     "000\n"
     "000 000 000\n000 000 000"},
    {"Label15", Art::Etikett, "Kein Zwischenwert"},
    {"LoesKommBer", Art::Panel, ""},
    {"LoesZeigTxt", Art::Etikett, "Varianten der automatischen Lösungen"},
    {"Fortschritt", Art::Etikett, "Es wurden noch keine automatischen Lösungen berechnet."},
    {"Erster", Art::Knopf, "|<<"},
    {"VorigeLoes", Art::Knopf, "<<"},
    {"StartLoes", Art::Knopf, "Start"},
    {"NaechsteLoes", Art::Knopf, ">>"},
    {"Letzter", Art::Knopf, ">>|"},
    {"PrAufGl", Art::Knopf, "Lösungen unterschiedlich?"},
    {"LoesUeberprBtn", Art::Knopf, "Lösungen erfüllen SUDOKU-Regeln?"},
    {"LoesEinlBtn", Art::Knopf, "Lösungen einlesen"},
    {"LoesSpBtn", Art::Knopf, "Lösungen speichern"},
    {"Label3", Art::Etikett, "Kommentar zur Variante"},
    {"LoesNum", Art::Etikett, ".."},
    {"TextLoes", Art::Etikett, "Kein Text geschrieben."},
    {"TextLoes2", Art::Etikett, "Kein weiterer Kommentar"},
    {"Label14", Art::Etikett, ""},
    {"LoesKommBerPanelWegBtn", Art::Knopf, "X"},
    {"LoesKommBerPanelHilfeBtn", Art::Knopf, "?"},
    {"LoesKommBerAnzBtn", Art::Knopf, "Feld für automatische Lösungen anzeigen"},
    {"EntwPanel", Art::Panel, ""},
    {"Test", Art::Knopf, "Test"},
    {"ZZBtn", Art::Knopf, "zz"},
    {"ZwWBtn", Art::Knopf, "Zwischenwerte"},
    {"LoesBtn", Art::Knopf, "Lösungen"},
    {"Label9", Art::Etikett, "Memo für Entwicklungsideen"},
    {"EntwMLesBtn", Art::Knopf, "L"},
    {"EntwMSpBtn", Art::Knopf, "Sp"},
    {"EntwMemo", Art::Memo, "Entwicklungsmemo"},
    {"TestName", Art::Etikett, "Name"},
};

// The caption a widget shows, or nullopt when it is not of the expected kind.
std::optional<QString> Beschriftung(QWidget* w, Art art) {
  // A failed cast breaks out of the switch and ends in nullopt, so a widget of the wrong kind
  // stays distinct from one whose caption is rightly empty, such as Label14 or a panel. The widget
  // must not be null, because the page branch asks it for its parent; the caller skips missing
  // widgets beforehand.
  switch (art) {
    case Art::Knopf:
      if (auto* b = qobject_cast<QPushButton*>(w)) return b->text();
      break;
    case Art::Box:
      if (auto* b = qobject_cast<QCheckBox*>(w)) return b->text();
      break;
    case Art::Etikett:
      if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
      break;
    case Art::Edit:
      if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
      break;
    case Art::Memo:
      if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
      break;
    case Art::Gruppe:
      if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
      break;
    // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
    // grandparent, not its parent. The caption belongs to the tab and not to the page, hence the
    // way through indexOf, which gives -1 for a widget that is no page.
    case Art::Seite: {
      auto* seiten =
          qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
      if (seiten && seiten->indexOf(w) >= 0) return seiten->tabText(seiten->indexOf(w));
      break;
    }
    // QLabel derives from QFrame, so the cast to QFrame alone would accept a label as a panel. A
    // panel has no caption, and the empty string stands for a match.
    case Art::Panel:
      if (qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w)) return QString();
      break;
  }
  return std::nullopt;
}

// Puts the captions of the radio buttons and the chosen one into a single list by marking the
// checked button with a star. One comparison with {"1..3*", "4..6", "7..9"} thus covers the number
// of buttons, their order, their texts and the selection.
QStringList Items(QWidget* gruppe) {
  QStringList l;
  for (auto* k : gruppe->findChildren<QRadioButton*>()) l << k->text() + (k->isChecked() ? "*" : "");
  return l;
}

// GoogleTest constructs a new fixture object for each test, so a page turned or a panel hidden in
// one test does not reach the next.
class Layout : public testing::Test {
 protected:
  // Reports a missing name but still returns the null pointer, so callers that can go on check it
  // themselves. ASSERT_NE can't be used here, because it returns without a value and this method
  // has to return one.
  QWidget* W(const char* name) {
    QWidget* w = form.Steuer(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // A failed ASSERT leaves only this helper; the test that called it runs on. Before the call
  // isVisible is false for the controls, whatever their own state, because their window is not
  // shown.
  void Aktivieren() {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  // Brings widgets with different parents into one coordinate system, without which their edges
  // could not be compared. QRect::right() is left + width - 1, and bottom() works the same way: a
  // control at x 0 with width 10 ends at 9, so a neighbour starting at 10 passes a strict
  // comparison and one starting at 9 fails.
  QRect ImFenster(QWidget* w) { return QRect(w->mapTo(&form, QPoint(0, 0)), w->size()); }

  TSudokuForm form;
};
}  // namespace

TEST_F(Layout, JedesSteuerelementMitArtBeschriftungUndHinweis) {
  for (const Steuerelement& s : kEntwurf) {
    QWidget* w = W(s.name);
    // W has already recorded the failure; going on lets one run report all the missing names.
    if (!w) continue;
    const auto text = Beschriftung(w, s.art);
    // This has to be an ASSERT, since the next check dereferences the optional. The message names
    // the class actually found.
    ASSERT_TRUE(text.has_value()) << s.name << " is a " << w->metaObject()->className();
    EXPECT_EQ(text->toStdString(), s.caption) << s.name;
    EXPECT_EQ(w->toolTip().toStdString(), s.hint) << s.name;
  }
}

// The core names every control the window has, and only those: a name without a widget would be
// state nobody sees, a widget without a name one the core can never reach.
TEST_F(Layout, JedesBedienelementHatSeinWidgetUndUmgekehrt) {
  // Runs from the core to the window: the index is cast straight to Bedienelement, so the
  // enumerators have to be contiguous from 0 to kAnzBedienelemente - 1.
  for (std::size_t i = 0; i < kAnzBedienelemente; ++i) {
    const Bedienelement b = Bedienelement(i);
    QWidget* w = form.Steuer(b);
    ASSERT_NE(w, nullptr) << Name(b);
    EXPECT_EQ(w->objectName(), SteuerName(b));
  }
  // Runs the other way, from the window to the core. The count closes the gap the name check
  // leaves: a second widget with an already known name would pass that check but raise the total.
  int gezaehlt = 0;
  for (QWidget* w : form.findChildren<QWidget*>())
    if (IstSteuer(w)) {
      ++gezaehlt;
      EXPECT_TRUE(BedienelementNachName(w->objectName().toStdString())) << w->objectName().toStdString();
    }
  EXPECT_EQ(gezaehlt, int(kAnzBedienelemente));

  // A misspelt name read at run time is refused, never made a new control.
  EXPECT_EQ(form.Steuer(QStringLiteral("VerbAnzCb")), nullptr);
  EXPECT_EQ(form.Kern().Elemente.Finde("VerbAnzCb"), nullptr);
  // The accepted name differs from the refused one only in the case of its last letter, so the
  // lookup has to respect case. The ASSERT keeps the address comparison below from passing on two
  // null pointers.
  ASSERT_NE(form.Kern().Elemente.Finde("VerbAnzCB"), nullptr);
  // Addresses are compared, not contents: the name and the enumerator must lead to the same
  // object, or a change made through one would not be seen through the other.
  EXPECT_EQ(form.Kern().Elemente.Finde("VerbAnzCB"), &form.Kern().Elemente[Bedienelement::VerbAnzCB]);
}

TEST_F(Layout, StartzustandDerHakenGruppenUndSichtbarkeit) {
  // The check marks are read before the window is shown, so they are the state the constructor
  // leaves.
  for (const char* an : {"EUeberPr", "PermAnzCB", "Zeilenpr", "Spaltenpr", "Quadrantenpr"})
    EXPECT_TRUE(qobject_cast<QCheckBox*>(W(an))->isChecked()) << an;
  for (const char* aus : {"ZeilenAnzPr", "SpaltenAnzPr", "QuadrantenAnzPr", "EinsiedlerCB", "SiZeilenId",
                          "SiSpaltenId", "SiTMZ", "SiTMSp", "SiTMQu", "ZFischCB", "SpFischCB", "VerbAnzCB",
                          "QuadLoeschCB", "AutoSp", "AlteLoesLoeschBtn", "PrBAllePrCB"})
    EXPECT_FALSE(qobject_cast<QCheckBox*>(W(aus))->isChecked()) << aus;

  EXPECT_EQ(Items(W("BereichRG")), QStringList({"1..3*", "4..6", "7..9"}));
  EXPECT_EQ(Items(W("ZeiSpaRG")), QStringList({"Zeile*", "Spalte"}));

  auto* seiten = qobject_cast<QTabWidget*>(W("BefehlePC"));
  ASSERT_NE(seiten, nullptr);
  EXPECT_EQ(seiten->count(), 3);
  EXPECT_EQ(seiten->currentWidget(), W("LoesTS"));

  // isVisibleTo asks whether the widget would be seen if the form were shown, so it gives a useful
  // answer while the form is still hidden, where isVisible would be false for everything.
  for (const char* versteckt : {"StartLoes", "Label14"})
    EXPECT_FALSE(W(versteckt)->isVisibleTo(&form)) << versteckt;
  // This has to stand before Aktivieren: the panel is not hidden after construction, but is
  // expected to be gone once the window is active.
  EXPECT_TRUE(W("EntwPanel")->isVisibleTo(&form));
  Aktivieren();
  EXPECT_FALSE(W("EntwPanel")->isVisible());
  EXPECT_TRUE(W("LoesKommBer")->isVisible());
  // isVisible takes the ancestors into account, so the page that is not current counts as
  // invisible although it exists.
  EXPECT_TRUE(W("LoesTS")->isVisible());
  EXPECT_FALSE(W("AutoLTS")->isVisible());
}

TEST_F(Layout, GebrauchshinweisAufDerSeiteLoesen) {
  const QStringList zeilen = qobject_cast<QLabel*>(W("Label11"))->text().split('\n');
  // The size is asserted because the lines are then read by index.
  ASSERT_EQ(zeilen.size(), 3);
  EXPECT_EQ(
      zeilen[0],
      "Wenn Sie auf ein Feld des SUDOKU einfach klicken, wird es aktiv. Wenn sie es doppelt klicken, wird es "
      "gelöscht. ");
  EXPECT_TRUE(zeilen[1].startsWith("Falls "));
  // The three pairs are the mirror images of a cell (z,s): for z = 2 and s = 3 they name (8,3),
  // (8,7) and (2,7).
  for (const char* teil : {"Lösche symmetrisch um die Mitte", "(10-z,s)", "(10-z,10-s)", "(z,10-s)"})
    EXPECT_TRUE(zeilen[1].contains(QString::fromUtf8(teil))) << teil;
  EXPECT_EQ(zeilen[2], "Mit a,d,w,y navigieren sie das aktive Feld, mit l löschen sie es.");
}

TEST_F(Layout, FensterGitterUndZeilen) {
  EXPECT_EQ(form.windowTitle(), "Gitterlupe");
  // The controls' surface has the design's size; the window around it fits the screen.
  QWidget* flaeche = W("SImage")->parentWidget();
  EXPECT_EQ(flaeche->size(), QSize(1008, 791));

  const QRect gitter = ImFenster(W("SImage"));
  EXPECT_EQ(gitter.size(), QSize(465, 465));
  EXPECT_TRUE(flaeche->rect().contains(gitter));
  // The grid stands between the command pages and the store, under the comment line and above the
  // variant panel.
  EXPECT_LT(ImFenster(W("BefehlePC")).right(), gitter.left());
  EXPECT_LT(gitter.right(), ImFenster(W("ZWPanel")).left());
  EXPECT_LT(ImFenster(W("SudKommentarEd")).bottom(), gitter.top());
  EXPECT_LT(gitter.bottom(), ImFenster(W("LoesKommBer")).top());
  EXPECT_LT(ImFenster(W("BefehlePC")).bottom(), ImFenster(W("EinstPanel")).top());

  // The top row runs from "Neu" to "Ende", above the second row.
  const char* kopf[] = {"NeuBt",    "OeffnenBt", "SpeichernBt", "Bildsp",
                        "DatMenSp", "HilfeBt",   "ESUDBt",      "EndeBtn"};
  // Comparing neighbours is enough to fix the order of the whole row; the top edges are all held
  // against the first button, so that small shifts can't add up along the row.
  for (size_t i = 1; i < std::size(kopf); ++i) {
    EXPECT_LT(ImFenster(W(kopf[i - 1])).right(), ImFenster(W(kopf[i])).left()) << kopf[i];
    EXPECT_EQ(ImFenster(W(kopf[i])).top(), ImFenster(W(kopf[0])).top()) << kopf[i];
  }
  for (const char* zweite : {"FreieOptionenLbl", "FreieOptionenEd", "KonsequenzBtn", "SudKommentarEd"})
    EXPECT_LT(ImFenster(W("NeuBt")).bottom(), ImFenster(W(zweite)).top()) << zweite;

  // Each preset button stands beside the boxes of its level.
  const struct {
    // The button of a level, with the topmost and the lowest of its boxes.
    const char* knopf;
    const char *erste, *letzte;
  } stufen[] = {{"SchwGr1Btn", "Zeilenpr", "Quadrantenpr"},
                {"SchwGr2Btn", "ZeilenAnzPr", "EinsiedlerCB"},
                {"SchwGr3Btn", "SiZeilenId", "SiSpaltenId"},
                {"SchwGr4Btn", "SiTMZ", "SiTMQu"},
                {"SchwGr6Btn", "ZFischCB", "SpFischCB"}};
  for (const auto& s : stufen) {
    const QRect k = ImFenster(W(s.knopf));
    EXPECT_LT(k.right(), ImFenster(W(s.erste)).left()) << s.knopf;
    // Together with the next check this places the middle of the button within the height of its
    // group. With boxes from y 100 to 160, a button centred at 130 passes and one centred at 170
    // fails.
    EXPECT_LE(ImFenster(W(s.erste)).top(), k.center().y()) << s.knopf;
    EXPECT_GE(ImFenster(W(s.letzte)).bottom(), k.center().y()) << s.knopf;
  }
}

// No visible control covers a visible sibling, and none sticks out of its parent, on every page.
TEST_F(Layout, KeineUeberdeckungenUndNichtsAbgeschnitten) {
  // The checks below skip invisible widgets, so without a shown window they would find nothing to
  // compare.
  Aktivieren();
  auto* seiten = qobject_cast<QTabWidget*>(W("BefehlePC"));
  for (int seite = 0; seite < seiten->count(); ++seite) {
    // The page is turned before the widgets are looked at, because only the current page's
    // controls are visible. Controls outside the pages are checked again on each turn.
    seiten->setCurrentIndex(seite);
    ASSERT_TRUE(seiten->currentWidget()->isVisible());
    QList<QWidget*> eltern = form.findChildren<QWidget*>();
    eltern << &form;
    for (QWidget* e : eltern) {
      // The window's scroll area shows a part of the surface by design.
      if (!e->isVisible() || qobject_cast<QScrollArea*>(e->parentWidget())) continue;
      // Direct children only: geometry() is relative to the parent, so siblings can be compared
      // with each other and with the parent's rect() without mapping. Names beginning with "qt_"
      // belong to Qt's own inner widgets, and a child that is a window has its geometry on the
      // screen instead.
      QList<QWidget*> kinder;
      for (QWidget* k : e->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (k->isVisible() && !k->objectName().startsWith("qt_") && !k->isWindow()) kinder << k;
      for (int i = 0; i < kinder.size(); ++i) {
        const QString a = kinder[i]->objectName();
        EXPECT_TRUE(e->rect().contains(kinder[i]->geometry())) << a.toStdString() << " sticks out";
        // Starting at i + 1 takes each pair once and never a widget with itself; four children
        // give six pairs.
        for (int j = i + 1; j < kinder.size(); ++j) {
          const QString b = kinder[j]->objectName();
          // The show button lies under the variant panel by design.
          if (QSet<QString>{a, b} == QSet<QString>{"LoesKommBer", "LoesKommBerAnzBtn"}) continue;
          EXPECT_FALSE(kinder[i]->geometry().intersects(kinder[j]->geometry()))
              << a.toStdString() << " / " << b.toStdString() << " in " << e->objectName().toStdString();
        }
      }
    }
  }
}

namespace {
// The desktops a window meets: its own font and palette, a large desktop font (as a high font DPI
// or a theme gives it), and a dark palette.
struct Umgebung {
  const char* name;
  int schriftPixel;  // 0: the application's font as it is
  bool dunkel;
};

// The first row changes nothing and serves as the baseline; the others change the font, the
// palette and then both. The name appears in the trace of a failure and tells which desktop caused
// it.
constexpr Umgebung kUmgebungen[] = {
    {"Vorgabe", 0, false},
    {"große Schrift", 22, false},
    {"dunkel", 0, true},
    {"große Schrift und dunkel", 28, true},
};

// A dark palette as desktops set it: light text on dark grey.
QPalette DunklePalette() {
  QPalette p;
  const QColor dunkel(53, 53, 53), text(230, 230, 230);
  // Without a colour group, setColor sets the role for the active, inactive and disabled state
  // alike, so the palette does not fall back to light colours when the window loses the focus.
  for (auto rolle : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase})
    p.setColor(rolle, rolle == QPalette::Base ? QColor(35, 35, 35) : dunkel);
  for (auto rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(rolle, text);
  return p;
}

// Sets the application's font and palette for the time of a test and puts them back.
class Desktop {
 public:
  // The old font and palette are copied in the initialiser list, before the body replaces them;
  // read any later, they would already be the test's own.
  explicit Desktop(const Umgebung& u) : schrift_(QApplication::font()), palette_(QApplication::palette()) {
    if (u.schriftPixel > 0) {
      // A bold serif face differs from the expected "DejaVu Sans" in family, weight and size, so a
      // control that merely inherits the application's font shows up in the family check and often
      // in the width check too.
      QFont gross("DejaVu Serif");
      gross.setPixelSize(u.schriftPixel);
      gross.setBold(true);
      QApplication::setFont(gross);
    }
    if (u.dunkel) QApplication::setPalette(DunklePalette());
  }
  // Runs also when an ASSERT leaves the test early, so the changed desktop does not leak into
  // later tests of the same process.
  ~Desktop() {
    QApplication::setFont(schrift_);
    QApplication::setPalette(palette_);
  }
  // A copy would put the font and palette back a second time, at the end of its own life.
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

 private:
  QFont schrift_;
  QPalette palette_;
};

// Contrast of two colours as the web's accessibility rules measure it (1 to 21).
double Kontrast(const QColor& a, const QColor& b) {
  // Relative luminance from 0 for black to 1 for white: the gamma curve is undone for each
  // channel, then the channels are added with weights that sum to 1.
  const auto hell = [](const QColor& c) {
    const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
  };
  const double x = hell(a), y = hell(b);
  // The larger value goes on top, so the order of the arguments does not matter, and the 0.05
  // keeps black from dividing by zero. White on black gives 1.05 / 0.05 = 21; the dark palette's
  // text, 230 on 53, gives about 0.841 / 0.086, or 9.8.
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}
}  // namespace

// Every caption fits its control whatever font the desktop sets: the controls keep the design's
// font at a fixed pixel size, so that long German texts are neither cut nor squeezed
// (word-wrapped labels have the height their text needs), and every caption stands out from its
// background, the red ones of the variant panel on a dark desktop too.
TEST(LayoutAufJedemDesktop, BeschriftungenPassenUndSindLesbar) {
  for (const Umgebung& u : kUmgebungen) {
    SCOPED_TRACE(u.name);
    // Declared before the form, so the form is built under the changed desktop and destroyed
    // before the old font and palette return.
    const Desktop desktop(u);
    TSudokuForm form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    int geprueft = 0;
    for (QWidget* w : form.findChildren<QWidget*>()) {
      const std::string name = w->objectName().toStdString();
      const QFontMetrics fm(w->font());
      // The roles that suit labels, check boxes and radio buttons; the branches for push buttons
      // and line edits replace them, since those draw with other roles.
      QPalette::ColorRole text = QPalette::WindowText, grund = QPalette::Window;
      if (auto* b = qobject_cast<QPushButton*>(w)) {
        // Eight pixels are kept for the button's edges: a caption 60 pixels wide needs a button of
        // at least 68.
        EXPECT_LE(fm.horizontalAdvance(b->text()) + 8, b->width()) << name;
        EXPECT_LE(fm.height(), b->height()) << name;
        text = QPalette::ButtonText;
        grund = QPalette::Button;
      } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        // The size hint is used instead of the text width because it includes the indicator and
        // its gap.
        EXPECT_LE(w->sizeHint().width(), w->width()) << name;
        EXPECT_LE(fm.height(), w->height()) << name;
      } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->objectName().isEmpty()) {
        if (l->wordWrap())
          EXPECT_LE(l->heightForWidth(l->width()), l->height()) << name;
        else
          EXPECT_LE(fm.horizontalAdvance(l->text()), l->width()) << name;
      } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // Only the height is checked, since a line edit scrolls text that is too long for it.
        EXPECT_LE(fm.height(), e->contentsRect().height()) << name;
        text = QPalette::Text;
        grund = QPalette::Base;
      } else {
        // Other widgets, and labels without a name, are neither checked nor counted.
        continue;
      }
      ++geprueft;
      // A fixed pixel size is what no font DPI of the desktop can change.
      EXPECT_GT(w->font().pixelSize(), 0) << name;
      EXPECT_EQ(w->font().family(), "DejaVu Sans") << name;
      if (w->isVisible()) {
        // Controls on hidden pages were measured above but are left out here. Pure red has a
        // luminance of 0.2126: on white it reaches 1.05 / 0.2626, about 4.0, and passes, but on
        // the dark palette's grey only about 3.1. The red buttons therefore can't simply take over
        // the desktop's dark background.
        EXPECT_GE(Kontrast(w->palette().color(text), w->palette().color(grund)), 3.8) << name;
      }
    }
    // Guards against a loop that passes because it found hardly any widgets.
    EXPECT_GT(geprueft, 100);
  }
}

TEST_F(Layout, AnzeigeknopfLiegtUnterDemVariantenfeld) {
  Aktivieren();
  QWidget* knopf = W("LoesKommBerAnzBtn");
  QWidget* panel = W("LoesKommBer");
  const QPoint mitte = ImFenster(knopf).center();
  QWidget* getroffen = form.childAt(mitte);
  ASSERT_NE(getroffen, nullptr);
  // childAt returns the innermost visible widget at the point, which may be a control lying on the
  // panel, so descendants count as the panel too.
  EXPECT_TRUE(getroffen == panel || panel->isAncestorOf(getroffen));
  panel->hide();
  // childAt passes over hidden widgets, so the same point now has to reach the button that was
  // covered.
  EXPECT_EQ(form.childAt(mitte), knopf);
}

TEST_F(Layout, SpeicherfeldInGruenFettOhneUmbruch) {
  auto* memo = qobject_cast<QPlainTextEdit*>(W("Startdaten"));
  ASSERT_NE(memo, nullptr);
  // Base is the role a text field fills its background with; Window would not describe the area
  // behind the text.
  EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(192, 220, 192));
  EXPECT_TRUE(memo->font().bold());
  EXPECT_EQ(memo->font().pixelSize(), 16);
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
  for (const char* rot : {"LoesKommBerPanelWegBtn", "LoesKommBerPanelHilfeBtn"}) {
    EXPECT_EQ(W(rot)->palette().color(QPalette::ButtonText), QColor(Qt::red)) << rot;
    EXPECT_TRUE(W(rot)->font().bold()) << rot;
  }
  for (const char* fett : {"Label1", "LoesungBer", "Label6", "HilfeZwSpBtn"})
    EXPECT_TRUE(W(fett)->font().bold()) << fett;
  // The alignment also carries a vertical flag, so the mask cuts out the horizontal part before
  // the comparison.
  EXPECT_EQ(qobject_cast<QLabel*>(W("Fortschritt"))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}
