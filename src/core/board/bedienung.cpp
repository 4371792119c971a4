// The design values of the window's controls: captions, texts, ticks and visibility at start.

#include "board/bedienung.h"

#include "board/pruefliste.h"

namespace {
// One row of the caption table. A row with only two strings gets the empty hint, not a null
// pointer; this matters because the constructor assigns hint to a std::string, which must not be
// given null.
struct Beschriftung {
  const char* name;
  const char* caption;
  const char* hint = "";
};

// Buttons, labels, check boxes and tab sheets: the caption and, where one exists, the tooltip.
const Beschriftung kBeschriftungen[] = {
    // top row
    {"NeuBt", "Neu"},
    {"OeffnenBt", "Öffnen"},
    {"SpeichernBt", "Daten speichern"},
    {"Bildsp", "Bild speichern"},
    {"DatMenSp", "Feld speichern", "Daten speichern für die Daten im grünen Menuefeld"},
    {"HilfeBt", "Hilfe", "Allgemeine Erklärungen zum Programm"},
    {"ESUDBt", "Eigenes SUDOKU"},
    {"EndeBtn", "Ende"},
    // second row
    {"FreieOptionenLbl", "Anzahl der freien Optionen"},
    {"KonsequenzBtn", "Konsequenz"},
    // the command pages
    {"LoesTS", "Lösen"},
    {"AutoLTS", "Autom.L."},
    {"TransformatinsTS", "Transformatinen"},
    // page "Lösen"
    {"WEinsetzenBt", "Alle eindeutig bestimmten Werte einsetzen"},
    {"pruefe", "Eimfache Prüfung"},
    {"PRFortsetzung", "Vollständige Prüfung"},
    {"ZurueckStartwBtn", "Zurück zu Startwerten"},
    {"SetzungenAlsStartwBtn", "Setzungen als Startwerte", "Alle Setzungen werden als Startwerte übernommen."},
    {"AktZelleL", "Aktive Zelle löschen"},
    {"NeuZeichnenBtn", "Neu zeichnen"},
    {"HilfeLoesBtn", "?"},
    {"Label11",
     "Wenn Sie auf ein Feld des SUDOKU einfach klicken, wird es aktiv. Wenn sie es doppelt klicken, wird es "
     "gelöscht. \n"
     "Falls \"Lösche symmetrisch um die Mitte\" angehakt ist, werden zusätzlich die Felder (10-z,s), "
     "(10-z,10-s) und (z,10-s) gelöscht.\n"
     "Mit a,d,w,y navigieren sie das aktive Feld, mit l löschen sie es."},
    // page "Autom.L."
    {"Label1", "Automatisches Lösen"},
    {"LoesungBer", "Lösen"},
    {"HilfeALBtn", "?", "Hilfe zum automatischen Lösen"},
    {"AlteLoesLoeschBtn", "Bisherige Lösungen löschen"},
    {"PrBAllePrCB", "Probieren auf Basis aller Prüfverfahren"},
    {"Label7", "Im Falle einer Mehrdeutigkeit:"},
    {"Label5", "Anzahl der zu bestimmenden Lösungen (* Alle)"},
    {"Label8",
     "Wenn der Haken PROBIEREN AUF BASIS ALLER PRÜFVERFAHREN nicht gesetzt ist,verwendet der Löser beim "
     "Raten "
     "nur die unten durch Setzen der Haken angeforderten Prüfungen."},
    // page "Transformatinen"
    {"SpiegelnHDBtn", "Spiegeln an 11..99"},
    {"SpiegelnNDBtn", "Spiegeln an 19..91"},
    {"BereichRG", "Bereich"},
    {"ZeiSpaRG", "Zeile/Spalte"},
    {"ZyklusLbl", "Zyklus"},
    {"VertauscheBtn", "Vertausche"},
    {"ZifPermutLbl", "Permutation der Ziffern"},
    {"ZifPermutBtn", "Vertausche"},
    {"PermAnzCB", "Permutation anzeigen"},
    {"HilfeTrfBtn", "?"},
    // the settings panel below the check boxes
    {"VerbAnzCB", "Verbesserungen anzeigen"},
    {"SchwGr1Btn", "1"},
    {"SchwGr2Btn", "2"},
    {"SchwGr3Btn", "3"},
    {"SchwGr4Btn", "4"},
    {"SchwGr6Btn", "5"},
    {"QuadLoeschCB", "Lösche symmetrisch um die Mitte",
     "Es werden vier um den Mittelpunkt quadratisch angeordnete Felder gelöscht."},
    {"EUeberPr", "Eingabe-Überprüfung",
     "Die Eingabe-Überprüfung verhindert, dass in eine Zeile oder Spalte oder in einem Quadrat ein Wert ein "
     "zweites Mal nicht eingegeben werden kann."},
    {"HilfePrBtn", "Pr ?", "Hilfe zu den Prüfverfahren"},
    {"HilfeFaBtn", "Fa ?", "Hilfe zur farblichen Kennzeichnung der Ziffern"},
    // intermediate-state store
    {"Label6", "Speichern von Zwischenwerten"},
    {"Label2",
     "Es werden die Setzungen, die Optionen und die Farben und die damit verbundene Information (Startwert, "
     "gesetzter, berechneter , geratener Wert) gespeichert. "},
    {"AutoSp", "Automatisch speichern"},
    {"DatenSp", "-->"},
    {"DatenRe", "<--"},
    {"DatenLoe", "X", "Löschung des aktuellen Zwischenwertes"},
    {"DatenZWSp", "Sp", "Speichern aller aktuellen Zwischenwerte"},
    {"DatenZWEinl", "Einl", "Einlesen von Zwischenwerten"},
    {"ZW1AnzBtn", "|<<", "Geht zum ersten Zwischenwert"},
    {"RSp", "<<", "Geht zum vorangehenden Zwischenwert"},
    {"VSp", ">>", "Geht zum folgenden Zwischenwert"},
    {"ZWLBtn", ">>|", "Geht zum letzten Zwischenwert"},
    {"HilfeZwSpBtn", "?", "Hilfe zum Zwischenspeicher"},
    {"Label15", "Kein Zwischenwert"},
    // solution variants
    {"LoesZeigTxt", "Varianten der automatischen Lösungen"},
    {"Fortschritt", "Es wurden noch keine automatischen Lösungen berechnet."},
    {"Erster", "|<<"},
    {"VorigeLoes", "<<"},
    {"StartLoes", "Start"},
    {"NaechsteLoes", ">>"},
    {"Letzter", ">>|"},
    {"PrAufGl", "Lösungen unterschiedlich?"},
    {"LoesUeberprBtn", "Lösungen erfüllen SUDOKU-Regeln?"},
    {"LoesEinlBtn", "Lösungen einlesen"},
    {"LoesSpBtn", "Lösungen speichern"},
    {"Label3", "Kommentar zur Variante"},
    {"LoesNum", ".."},
    {"TextLoes", "Kein Text geschrieben."},
    {"TextLoes2", "Kein weiterer Kommentar"},
    {"Label14", ""},
    {"LoesKommBerPanelWegBtn", "X"},
    {"LoesKommBerPanelHilfeBtn", "?"},
    {"LoesKommBerAnzBtn", "Feld für automatische Lösungen anzeigen"},
    // developer panel
    {"Test", "Test"},
    {"ZZBtn", "zz"},
    {"ZwWBtn", "Zwischenwerte"},
    {"LoesBtn", "Lösungen"},
    {"Label9", "Memo für Entwicklungsideen"},
    {"EntwMLesBtn", "L"},
    {"EntwMSpBtn", "Sp"},
    {"TestName", "Name"},
};

// The check boxes take their captions from the check list; some have a tooltip besides.
struct Pruefhinweis {
  // The position in kPruefliste, used as it stands without a shift by one. It must lie inside the
  // list and name an entry that has a check box.
  int nr;
  const char* hint;
};
// Checks without a row here, such as 7, get no tooltip from this table.
const Pruefhinweis kPruefhinweise[] = {
    {1, "Streichung Option 3, wenn 3 in Zeile bereits existiert."},
    {2, "Streichung Option 3, wenn 3 in Spalte bereits existiert."},
    {3, "Streichung Option 3, wenn 3 in Quadrant bereits existiert."},
    {4, "3 in Feld eintragen, wenn keine andere Position in Zeile möglich."},
    {5, "3 in Feld eintragen, wenn keine andere Position in Spalte möglich."},
    {6, "3 in Feld eintragen, wenn keine andere Position in Quadrant möglich."},
    {8,
     "3 kommt sicher in Zeile innerhalb eines Quadrant vor, daher nicht in derselben Zeile außerhalb "
     "Quadrant"},
};
}  // namespace

// Sets the start state in layers: the caption table first, then the captions and tooltips of the
// check boxes, then single values. A later assignment to the same field wins. What is not set here
// keeps the defaults of Element: visible, enabled, unticked, first item selected. A misspelt name
// raises no error; it creates another element that no control shows.
Bedienung::Bedienung() {
  for (const Beschriftung& b : kBeschriftungen) {
    // The lookup creates the element. Caption and hint are both written, so a second row with the
    // same name would replace both, even with an empty hint.
    Element& e = elemente_[b.name];
    e.Caption = b.caption;
    e.Hint = b.hint;
  }
  // Entries with a null Kasten have no check box and must be passed over, since a null pointer
  // cannot become a map key. Only the caption is written, so a tooltip already set would stay.
  for (const Pruefangabe& p : kPruefliste)
    if (p.Kasten) elemente_[p.Kasten].Caption = p.Titel;
  // Goes from the number through the check list to the name of the box: the row with nr 4 puts its
  // text on the box named by kPruefliste[4].Kasten. Kasten is not tested for null here, so a new
  // row may only name a check that has a box.
  for (const Pruefhinweis& h : kPruefhinweise) elemente_[kPruefliste[std::size_t(h.nr)].Kasten].Hint = h.hint;

  // The count for an empty grid: 81 cells with nine open digits each make 729.
  // Brett::ZaehleOptionen arrives at the same number for a board without any digit set and with
  // all options open.
  elemente_["FreieOptionenEd"].Text = "729";
  // An output: the program writes the total, the user never edits it.
  elemente_["FreieOptionenEd"].ReadOnly = true;
  // Unlike the field above, this one stays open to the user, as ReadOnly is false by default.
  elemente_["SudKommentarEd"].Text = "Kommentar zum SUDOKU";
  // The edit holds text rather than a number because Label5 also offers a star, for all solutions.
  // At the start one solution is asked for.
  elemente_["MaxAnzLoesEd"].Text = "1";
  // The reference may be kept while further elements are added, because a std::map does not move
  // its entries when it grows.
  Element& zyklus = elemente_["ZyklusEd"];
  // Read as the tooltip below explains it, 123 stands for the cycle 1->2->3->1. All three digits
  // are in the allowed range 1..3 and fill the permitted length.
  zyklus.Text = "123";
  zyklus.Hint =
      "Nur die Ziffern 1..3 sind zulässig. \nMaximal dürfen 3 Ziffern angegeben werden.\n13 vertauscht "
      "1->3->1.\n"
      "132 vertauscht 1->3->2->1.";
  elemente_["ZifPermutEd"].Text = "123,987";

  // For a radio group Zeilen holds the item labels, and ItemIndex counts them from 0. The order is
  // therefore part of the meaning: item 1 of BereichRG is "4..6", and a label inserted in front
  // would shift every later index.
  elemente_["BereichRG"].Zeilen = {"1..3", "4..6", "7..9"};
  elemente_["ZeiSpaRG"].Zeilen = {"Zeile", "Spalte"};
  // Index 0 selects "1..3" here and "Zeile" in the next line. Both equal the default of Element
  // and are written out to show the start selection.
  elemente_["BereichRG"].ItemIndex = 0;
  elemente_["ZeiSpaRG"].ItemIndex = 0;

  // The empty store shows this template; the grid file is cut from the same line positions.
  elemente_["Startdaten"].Zeilen = {
      "Startwert",   "", "000 000 000", "000 000 000", "000 000 000", "", "000 000 000", "000 000 000",
      "000 000 000", "", "000 000 000", "000 000 000", "000 000 000"};
  // The memo starts with one line, its heading, and not empty.
  elemente_["EntwMemo"].Zeilen = {"Entwicklungsmemo"};

  // The entry check and the display of the permutation are the only boxes ticked here. The boxes
  // of the check list get a caption above but no tick, so they leave this constructor unticked.
  elemente_["EUeberPr"].Checked = true;
  elemente_["PermAnzCB"].Checked = true;

  // Elements are visible by default, so hiding has to be said. These two start hidden; the
  // assignments of true further down only confirm the default.
  elemente_["StartLoes"].Visible = false;
  elemente_["Label14"].Visible = false;
  elemente_["LoesKommBer"].Visible = true;
  // Shown by design; the first activation hides it in normal use.
  elemente_["EntwPanel"].Visible = true;
}
