// The design values of the window's controls: captions, texts, ticks and visibility at start.

#include "fenster/bedienung.h"

#include "board/brett.h"
#include "board/pruefliste.h"

namespace {
// One row of start texts. A row names its control, so the order of the table is free and a control
// without a row keeps an empty caption and tooltip; if two rows named the same control, the later
// one would win.
struct Beschriftung {
  Bedienelement element;
  const char* caption;
  // The default must be an empty string and not a null pointer, because the constructor assigns it
  // to a std::string even for rows that leave it out.
  const char* hint = "";
};

// Buttons, labels, check boxes and tab sheets: the caption and, where one exists, the tooltip.
const Beschriftung kBeschriftungen[] = {
    // top row
    {Bedienelement::NeuBt, "Neu"},
    {Bedienelement::OeffnenBt, "Öffnen"},
    {Bedienelement::SpeichernBt, "Daten speichern"},
    {Bedienelement::Bildsp, "Bild speichern"},
    {Bedienelement::DatMenSp, "Feld speichern", "Daten speichern für die Daten im grünen Menuefeld"},
    {Bedienelement::HilfeBt, "Hilfe", "Allgemeine Erklärungen zum Programm"},
    {Bedienelement::ESUDBt, "Eigenes SUDOKU"},
    {Bedienelement::EndeBtn, "Ende"},
    // second row
    {Bedienelement::FreieOptionenLbl, "Anzahl der freien Optionen"},
    {Bedienelement::KonsequenzBtn, "Konsequenz"},
    // the command pages
    {Bedienelement::LoesTS, "Lösen"},
    {Bedienelement::AutoLTS, "Autom.L."},
    {Bedienelement::TransformatinsTS, "Transformatinen"},
    // page "Lösen"
    {Bedienelement::WEinsetzenBt, "Alle eindeutig bestimmten Werte einsetzen"},
    {Bedienelement::pruefe, "Eimfache Prüfung"},
    {Bedienelement::PRFortsetzung, "Vollständige Prüfung"},
    {Bedienelement::ZurueckStartwBtn, "Zurück zu Startwerten"},
    {Bedienelement::SetzungenAlsStartwBtn, "Setzungen als Startwerte",
     "Alle Setzungen werden als Startwerte übernommen."},
    {Bedienelement::AktZelleL, "Aktive Zelle löschen"},
    {Bedienelement::NeuZeichnenBtn, "Neu zeichnen"},
    {Bedienelement::HilfeLoesBtn, "?"},
    {Bedienelement::Label11,
     "Wenn Sie auf ein Feld des SUDOKU einfach klicken, wird es aktiv. Wenn sie es doppelt klicken, wird es "
     "gelöscht. \n"
     "Falls \"Lösche symmetrisch um die Mitte\" angehakt ist, werden zusätzlich die Felder (10-z,s), "
     "(10-z,10-s) und (z,10-s) gelöscht.\n"
     "Mit a,d,w,y navigieren sie das aktive Feld, mit l löschen sie es."},
    // page "Autom.L."
    {Bedienelement::Label1, "Automatisches Lösen"},
    {Bedienelement::LoesungBer, "Lösen"},
    {Bedienelement::HilfeALBtn, "?", "Hilfe zum automatischen Lösen"},
    {Bedienelement::AlteLoesLoeschBtn, "Bisherige Lösungen löschen"},
    {Bedienelement::PrBAllePrCB, "Probieren auf Basis aller Prüfverfahren"},
    {Bedienelement::Label7, "Im Falle einer Mehrdeutigkeit:"},
    {Bedienelement::Label5, "Anzahl der zu bestimmenden Lösungen (* Alle)"},
    {Bedienelement::Label8,
     "Wenn der Haken PROBIEREN AUF BASIS ALLER PRÜFVERFAHREN nicht gesetzt ist,verwendet der Löser beim "
     "Raten "
     "nur die unten durch Setzen der Haken angeforderten Prüfungen."},
    // page "Transformatinen"
    {Bedienelement::SpiegelnHDBtn, "Spiegeln an 11..99"},
    {Bedienelement::SpiegelnNDBtn, "Spiegeln an 19..91"},
    {Bedienelement::BereichRG, "Bereich"},
    {Bedienelement::ZeiSpaRG, "Zeile/Spalte"},
    {Bedienelement::ZyklusLbl, "Zyklus"},
    {Bedienelement::VertauscheBtn, "Vertausche"},
    {Bedienelement::ZifPermutLbl, "Permutation der Ziffern"},
    {Bedienelement::ZifPermutBtn, "Vertausche"},
    {Bedienelement::PermAnzCB, "Permutation anzeigen"},
    {Bedienelement::HilfeTrfBtn, "?"},
    // the settings panel below the check boxes
    {Bedienelement::VerbAnzCB, "Verbesserungen anzeigen"},
    {Bedienelement::SchwGr1Btn, "1"},
    {Bedienelement::SchwGr2Btn, "2"},
    {Bedienelement::SchwGr3Btn, "3"},
    {Bedienelement::SchwGr4Btn, "4"},
    {Bedienelement::SchwGr6Btn, "5"},
    {Bedienelement::QuadLoeschCB, "Lösche symmetrisch um die Mitte",
     "Es werden vier um den Mittelpunkt quadratisch angeordnete Felder gelöscht."},
    {Bedienelement::EUeberPr, "Eingabe-Überprüfung",
     "Die Eingabe-Überprüfung verhindert, dass in eine Zeile oder Spalte oder in einem Quadrat ein Wert ein "
     "zweites Mal nicht eingegeben werden kann."},
    {Bedienelement::HilfePrBtn, "Pr ?", "Hilfe zu den Prüfverfahren"},
    {Bedienelement::HilfeFaBtn, "Fa ?", "Hilfe zur farblichen Kennzeichnung der Ziffern"},
    // intermediate-state store
    {Bedienelement::Label6, "Speichern von Zwischenwerten"},
    {Bedienelement::Label2,
     "Es werden die Setzungen, die Optionen und die Farben und die damit verbundene Information (Startwert, "
     "gesetzter, berechneter , geratener Wert) gespeichert. "},
    {Bedienelement::AutoSp, "Automatisch speichern"},
    {Bedienelement::DatenSp, "-->"},
    {Bedienelement::DatenRe, "<--"},
    {Bedienelement::DatenLoe, "X", "Löschung des aktuellen Zwischenwertes"},
    {Bedienelement::DatenZWSp, "Sp", "Speichern aller aktuellen Zwischenwerte"},
    {Bedienelement::DatenZWEinl, "Einl", "Einlesen von Zwischenwerten"},
    {Bedienelement::ZW1AnzBtn, "|<<", "Geht zum ersten Zwischenwert"},
    {Bedienelement::RSp, "<<", "Geht zum vorangehenden Zwischenwert"},
    {Bedienelement::VSp, ">>", "Geht zum folgenden Zwischenwert"},
    {Bedienelement::ZWLBtn, ">>|", "Geht zum letzten Zwischenwert"},
    {Bedienelement::HilfeZwSpBtn, "?", "Hilfe zum Zwischenspeicher"},
    {Bedienelement::Label15, "Kein Zwischenwert"},
    // solution variants
    {Bedienelement::LoesZeigTxt, "Varianten der automatischen Lösungen"},
    {Bedienelement::Fortschritt, "Es wurden noch keine automatischen Lösungen berechnet."},
    {Bedienelement::Erster, "|<<"},
    {Bedienelement::VorigeLoes, "<<"},
    {Bedienelement::StartLoes, "Start"},
    {Bedienelement::NaechsteLoes, ">>"},
    {Bedienelement::Letzter, ">>|"},
    {Bedienelement::PrAufGl, "Lösungen unterschiedlich?"},
    {Bedienelement::LoesUeberprBtn, "Lösungen erfüllen SUDOKU-Regeln?"},
    {Bedienelement::LoesEinlBtn, "Lösungen einlesen"},
    {Bedienelement::LoesSpBtn, "Lösungen speichern"},
    {Bedienelement::Label3, "Kommentar zur Variante"},
    {Bedienelement::LoesNum, ".."},
    {Bedienelement::TextLoes, "Kein Text geschrieben."},
    {Bedienelement::TextLoes2, "Kein weiterer Kommentar"},
    {Bedienelement::Label14, ""},
    {Bedienelement::LoesKommBerPanelWegBtn, "X"},
    {Bedienelement::LoesKommBerPanelHilfeBtn, "?"},
    {Bedienelement::LoesKommBerAnzBtn, "Feld für automatische Lösungen anzeigen"},
    // developer panel
    {Bedienelement::Test, "Test"},
    {Bedienelement::ZZBtn, "zz"},
    {Bedienelement::ZwWBtn, "Zwischenwerte"},
    {Bedienelement::LoesBtn, "Lösungen"},
    {Bedienelement::Label9, "Memo für Entwicklungsideen"},
    {Bedienelement::EntwMLesBtn, "L"},
    {Bedienelement::EntwMSpBtn, "Sp"},
    {Bedienelement::TestName, "Name"},
};

// The check boxes take their captions from the check list; some have a tooltip besides.
struct Pruefhinweis {
  // Number of the check, counted from 1, not an index into this table: 8 leads through
  // KastenDerPruefung to SiZeilenId, the eighth box from Zeilenpr. Checks without a row, such as
  // 7, have no tooltip.
  int nr;
  const char* hint;
};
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

// Elements start with the defaults of Element: empty texts, no tick, visible, enabled, editable.
// The body writes the table texts first, then the check boxes, then the single values, so what is
// not named here keeps those defaults. That is why the boxes of all the checks start unticked, as
// do AutoSp and QuadLoeschCB.
Bedienung::Bedienung() {
  Bedienung& e = *this;
  // Both texts are assigned on each pass, so a row without a tooltip also empties the Hint. The
  // boxes of the checks have no row here; their captions and tooltips come from the two loops that
  // follow.
  for (const Beschriftung& b : kBeschriftungen) {
    Element& element = e[b.element];
    element.Caption = b.caption;
    element.Hint = b.hint;
  }
  // Box and check share one number, and entry nr of the check list is used directly, so its entry
  // 0 is not read. The upper bound must not exceed 14: the boxes are found by counting from
  // Zeilenpr, and number 15 would land on SchwGr1Btn and overwrite the caption "1".
  for (int nr = 1; nr <= LetztePruefung(5); ++nr)
    e[KastenDerPruefung(nr)].Caption = kPruefliste[std::size_t(nr)].Titel;
  // Sets only the tooltip, so the captions taken from the check list stay as they are.
  for (const Pruefhinweis& h : kPruefhinweise) e[KastenDerPruefung(h.nr)].Hint = h.hint;

  // The total for an empty grid: 9 rows times 9 columns times 9 candidates is 729. It is a fixed
  // text here, since the constructor has no board to count on; AnzOptBer replaces it with the real
  // count.
  e[Bedienelement::FreieOptionenEd].Text = "729";
  // An output: the program writes the total, the user never edits it.
  e[Bedienelement::FreieOptionenEd].ReadOnly = true;
  // Whatever stands in this field becomes the first line of a saved puzzle file, so this default
  // text is written too if the user leaves it unchanged.
  e[Bedienelement::SudKommentarEd].Text = "Kommentar zum SUDOKU";
  // Kept as text and not as a number, because the caption of Label5 also offers "*" for all
  // solutions.
  e[Bedienelement::MaxAnzLoesEd].Text = "1";
  // The reference saves looking the control up twice. It stays valid because the elements lie in
  // an array of fixed size, which never moves them.
  Element& zyklus = e[Bedienelement::ZyklusEd];
  zyklus.Text = "123";
  zyklus.Hint =
      "Nur die Ziffern 1..3 sind zulässig. \nMaximal dürfen 3 Ziffern angegeben werden.\n13 vertauscht "
      "1->3->1.\n"
      "132 vertauscht 1->3->2->1.";
  // Two groups of digits separated by a comma, unlike the cycle field above, whose tooltip allows
  // a single group of at most three digits from 1 to 3.
  e[Bedienelement::ZifPermutEd].Text = "123,987";

  // For the two radio groups Zeilen holds the choices rather than memo lines, and ItemIndex counts
  // them from 0. The start selection is therefore "1..3" together with "Zeile". Code that reads
  // ItemIndex depends on the order of these entries, so a new choice belongs at the end.
  e[Bedienelement::BereichRG].Zeilen = {"1..3", "4..6", "7..9"};
  e[Bedienelement::ZeiSpaRG].Zeilen = {"Zeile", "Spalte"};
  e[Bedienelement::BereichRG].ItemIndex = 0;
  e[Bedienelement::ZeiSpaRG].ItemIndex = 0;

  // The empty store shows this template; the grid file is cut from the same line positions.
  e[Bedienelement::Startdaten].Zeilen = {
      "Startwert",   "", "000 000 000", "000 000 000", "000 000 000", "", "000 000 000", "000 000 000",
      "000 000 000", "", "000 000 000", "000 000 000", "000 000 000"};
  // A single line; assigning the list replaces the whole memo instead of adding to it.
  e[Bedienelement::EntwMemo].Zeilen = {"Entwicklungsmemo"};

  // ZifferEingabe hands this tick to TippeZiffer with each digit typed, so the input check is on
  // from the first entry until the user removes the tick.
  e[Bedienelement::EUeberPr].Checked = true;
  e[Bedienelement::PermAnzCB].Checked = true;

  // Visible is true by default, so only the controls to be hidden need a line. The two lines
  // setting it to true for LoesKommBer and EntwPanel change nothing and merely state the design
  // value.
  e[Bedienelement::StartLoes].Visible = false;
  e[Bedienelement::Label14].Visible = false;
  e[Bedienelement::LoesKommBer].Visible = true;
  // Shown by design; the first activation hides it in normal use.
  e[Bedienelement::EntwPanel].Visible = true;
}

// Writes only into the control state; the widget follows when the window next mirrors that state.
// The count is taken from the board at the moment of the call, so call this after the candidates
// have changed, as ZifferEingabe does at its end.
void AnzOptBer(Brett& b, Bedienung& e) {
  e[Bedienelement::FreieOptionenEd].Text = std::to_string(b.ZaehleOptionen());
}

// Gives a snapshot of the ticks: changing a box later does not alter a selection already returned.
// Entry nr belongs to check nr, so with boxes 1 and 4 ticked, entries 1 and 4 are true and the
// other checks are false.
Pruefauswahl AngehakteKaesten(const Bedienung& e) {
  Pruefauswahl a{};
  // Starts at 1 like the check numbers, leaving entry 0 at its initial value. The 14 matches the
  // static_assert beside KastenDerPruefung; a further check needs its box directly after SpFischCB
  // and a higher bound here.
  for (int nr = 1; nr <= 14; ++nr) a[std::size_t(nr)] = e[KastenDerPruefung(nr)].Checked;
  return a;
}
