/*
 * Connects the window with the solver: it collects the search request from the controls, runs the
 * search under an observer that updates the display, and reports how it ended. Afterwards the
 * commands step through the list of variants, whose LoesAktuell is the position they all share.
 * Zeige moves that position, LoesZeichnen has the solver put the variant on the board, and
 * VarianteZeigen fills the labels and redraws. Further commands compare the solutions with each
 * other, check the board against the rules and count the records.
 */
#include "fenster/loesfenster.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "board/optionen.h"
#include "fenster/pruefungen.h"
#include "oberflaeche/auffrischung.h"
#include "oberflaeche/oberflaeche.h"

namespace {
std::string Zahl(long n) {
  return std::to_string(n);
}
}  // namespace

// What the window shows while a solve runs: the boxes of each Stufe, the candidate total, the
// count of solutions and the progress, and the faults of the search when it shows faults.
class Loesfenster::Beobachter : public Loesbeobachter {
 public:
  // The two elements are looked up once here, so that the calls during the search write to them
  // directly.
  explicit Beobachter(Loesfenster& w)
      : w_(w),
        freieOpt_(w.e_[Bedienelement::FreieOptionenEd]),
        fortschritt_(w.e_[Bedienelement::Fortschritt]) {}
  // Overwrites the ticks in the window while the search runs; the user's own choice was copied
  // into the request before it started.
  void Auswahl(const Pruefauswahl& auswahl) override { w_.Kaesten(auswahl); }
  void LeiterGezeigt() override { w_.VarianteZeigen(); }
  void Kandidaten(int gesamt) override {
    char text[16];
    // to_chars writes no terminating zero, so the text is taken up to the returned end. The buffer
    // of 16 holds any 32-bit int, which needs 11 characters at most.
    const auto ende = std::to_chars(text, text + sizeof text, gesamt).ptr;
    freieOpt_.Text.assign(text, ende);
  }
  void LoesungAufgezeichnet(long anzLoes) override {
    fortschritt_.Caption = "Anzahl bisher berechneter Lösungen " + Zahl(anzLoes);
  }
  bool Fortschritt(long anzLoes) override { return w_.o_.LoesFortschritt(anzLoes); }
  bool ZeigtFortschritt() const override { return w_.o_.ZeigtLoesFortschritt(); }
  void Fehler(const std::string& text) override {
    if (w_.f_.ZeigeFehler) w_.o_.Meldung(text);
  }

 private:
  Loesfenster& w_;
  Element& freieOpt_;
  Element& fortschritt_;
};

Loesfenster::Loesfenster(Loeser& l, Brett& b, Schalter& f, Bedienung& e, Oberflaeche& o, Auffrischung& r)
    : l_(l), b_(b), f_(f), e_(e), o_(o), r_(r) {
  // The boxes are stored under their check numbers 1 to 14; index 0 is not filled.
  for (int nr = 1; nr <= 14; ++nr) kasten_[std::size_t(nr)] = &e_[KastenDerPruefung(nr)];
}

Pruefauswahl Loesfenster::Kaesten() const {
  return AngehakteKaesten(e_);
}

void Loesfenster::Kaesten(const Pruefauswahl& auswahl) {
  for (int nr = 1; nr <= 14; ++nr) kasten_[std::size_t(nr)]->Checked = auswahl[std::size_t(nr)];
}

// Runs in a fixed order: build the request, switch off notices and redraws, search, report, switch
// them on again, and show the variant that is current by then.
void Loesfenster::LoesungBerClick() {
  Loesauftrag a;
  a.AlteLoeschen = e_[Bedienelement::AlteLoesLoeschBtn].Checked;
  Element& grenze = e_[Bedienelement::MaxAnzLoesEd];
  a.AlleLoesungen = grenze.Text == "*";
  {
    const std::string& t = grenze.Text;
    int wert = 0;  // an integer of the window: anything beyond its range does not convert
    // The whole text has to be a number. "20" becomes the limit, whereas "20x", " 20", an empty
    // field and "*" leave a.Grenze at the value the request started with.
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
    if (fehler == std::errc() && ende == t.data() + t.size() && !t.empty()) a.Grenze = wert;
  }
  // The field is written back so that it shows the limit in force, for instance after an entry
  // that did not convert.
  grenze.Text = a.AlleLoesungen ? "*" : Zahl(a.Grenze);
  a.Pruefungen = Kaesten();
  a.AllePruefungen = e_[Bedienelement::PrBAllePrCB].Checked;
  a.MaxVarianten = MaxVarianten;

  // With KeinOptLauf off the checks give no explanations and report no contradictions of subsets
  // or fish, which would otherwise stop the search with dialogs.
  f_.KeinOptLauf = false;
  f_.Neuzeichnen = false;
  Beobachter beobachter(*this);
  const Loesergebnis r = l_.Loese(a, beobachter);

  if (r.Gesucht) {
    // The order of the cases matters: the memory limit comes before the general abort, so it is
    // named even if both are set. With a limit of 5, finding 5 solutions gives the reserved
    // wording, because the search cannot tell whether there are more; 4 found means that these are
    // all.
    std::string text;
    if (r.SpeicherGrenzeErreicht)
      text =
          "Die Lösungssuche wurde abgebrochen, weil der Arbeitsspeicher für weitere Lösungen nicht "
          "reicht.\rBis dahin wurden " +
          Zahl(r.AnzLoes) + " Lösungen bestimmt.";
    else if (r.Abgebrochen)
      text =
          "Die Lösungssuche wurde abgebrochen.\rBis dahin wurden " + Zahl(r.AnzLoes) + " Lösungen bestimmt.";
    else if (!a.AlleLoesungen && r.AnzLoes >= a.Grenze)
      text = "Lösungen erfolgreich bestimmt.\rEs wurden " + Zahl(r.AnzLoes) +
             " bestimmt.\rDies sind möglicherweise " +
             "nicht alle Lösungen,\rda die Anzahl der Lösungen auf " + Zahl(a.Grenze) + " begrenzt war.";
    else
      text = "Lösungen erfolgreich bestimmt.\rEs wurden " + Zahl(r.AnzLoes) +
             " bestimmt.\rDies sind alle Lösungen.";
    o_.Meldung(text);
    e_[Bedienelement::Fortschritt].Caption = "Ende: Anzahl berechneter Lösungen " + Zahl(r.AnzLoes);
  }

  for (Bedienelement name :
       {Bedienelement::LoesZeigTxt, Bedienelement::VorigeLoes, Bedienelement::NaechsteLoes,
        Bedienelement::PrAufGl, Bedienelement::Erster, Bedienelement::Letzter})
    e_[name].Visible = true;
  // Both switches go back on before LoesZeichnen, and also when no search took place.
  f_.KeinOptLauf = true;
  f_.Neuzeichnen = true;
  LoesZeichnen();
  e_[Bedienelement::LoesKommBer].Visible = true;
}

// If the solver has no variant to put on the board, the labels and the picture stay as they are.
void Loesfenster::LoesZeichnen() {
  if (l_.VarianteAufBrett()) VarianteZeigen();
}

// Needs LoesAktuell to point to a record, as it is dereferenced without a test; LoesZeichnen
// ensures this by asking VarianteAufBrett first.
void Loesfenster::VarianteZeigen() {
  const LoesListe::LoesZeiger p = l_.Loesungen.LoesAktuell;
  e_[Bedienelement::LoesNum].Caption = std::to_string(p->LoesNummer);
  e_[Bedienelement::TextLoes].Caption = p->LoesText();
  e_[Bedienelement::TextLoes2].Caption =
      p->Loesung ? "Es handelt sich um eine Lösung." : "Sonstige Variante.";
  r_.ZeichneGanzNeu();
}

void Loesfenster::Hinweis(const std::string& text) {
  o_.HinweisDialog("Automatische Lösungen", text, "weiter");
}

// True means that the list is empty and the user has been told. The stepping commands and the
// comparison leave at once in that case, so what follows can rely on at least one record.
bool Loesfenster::LeerHinweis() {
  if (!l_.Loesungen.Leer()) return false;
  Hinweis("Ein Lösungsdatensatz wurde noch nicht erzeugt.");
  return true;
}

// The position is set first because LoesZeichnen reads it, and the candidate count is refreshed
// last, when the variant is already on the board.
void Loesfenster::Zeige(LoesListe::LoesZeiger p) {
  l_.Loesungen.LoesAktuell = p;
  LoesZeichnen();
  r_.AnzOptBer();
}

void Loesfenster::ErsterClick() {
  if (!LeerHinweis()) Zeige(l_.Loesungen.LoesAnker());
}

void Loesfenster::StartLoesClick() {
  ErsterClick();
}

void Loesfenster::VorigeLoesClick() {
  if (LeerHinweis()) return;
  LoesListe& L = l_.Loesungen;
  LoesListe::LoesZeiger p = L.LoesAktuell;
  // No variant is current after saving, for example; the step back then begins at the first one.
  if (p == L.Keiner()) {
    p = L.LoesAnker();
  } else if (L.LoesVorg(p) == L.Keiner()) {
    // At the first variant p stays unchanged, so after the notice the same variant is simply shown
    // again.
    Hinweis("Ein früherer Datensatz existiert nicht.");
  } else {
    p = L.LoesVorg(p);
  }
  Zeige(p);
}

void Loesfenster::NaechsteLoesClick() {
  if (LeerHinweis()) return;
  LoesListe& L = l_.Loesungen;
  // Brings LoesLetzt up to date, which is the target below when no variant is current.
  L.BestimmeLoesLetzt();
  LoesListe::LoesZeiger p = L.LoesAktuell;
  if (p == L.Keiner()) {
    p = L.LoesLetzt;
  } else if (L.LoesNachf(p) == L.Keiner()) {
    Hinweis("Ein weiterer Datensatz existiert nicht.");
  } else {
    p = L.LoesNachf(p);
  }
  Zeige(p);
}

void Loesfenster::LetzterClick() {
  if (LeerHinweis()) return;
  l_.Loesungen.BestimmeLoesLetzt();
  Zeige(l_.Loesungen.LoesLetzt);
}

void Loesfenster::PrAufGlClick() {
  if (LeerHinweis()) return;
  // Only pairs of two solutions are reported, so only solutions need comparing: sorting them by
  // their digits brings identical ones together, and the pairs are then reported in list order.
  std::vector<std::pair<const TLoes*, long>> loesungen;
  // The position in the list is kept beside each solution, since sorting by digits loses it. The
  // pointers remain valid because the list is not changed during the comparison.
  long pos = 0;
  for (auto p = l_.Loesungen.LoesAnker(); p != l_.Loesungen.Keiner(); ++p, ++pos)
    if (p->Loesung) loesungen.emplace_back(&*p, pos);
  const auto kleiner = [](const auto& a, const auto& b) {
    // Compares the 81 cells as bytes. Equal grids are ordered by their position, which std::sort
    // would not preserve by itself, so the earlier variant comes first in each pair.
    const int v = std::memcmp(a.first->LoesSetzungen.W.data(), b.first->LoesSetzungen.W.data(), 81);
    return v != 0 ? v < 0 : a.second < b.second;
  };
  std::sort(loesungen.begin(), loesungen.end(), kleiner);
  // The first half of an entry is the two list positions and serves for sorting; the second half
  // is the two numbers for the message.
  std::vector<std::pair<std::pair<long, long>, std::pair<int, int>>> paare;
  // i marks the start of a run of equal grids and j the place behind it. A run of three gives
  // three pairs and a run of four gives six; a single solution gives none.
  for (std::size_t i = 0; i < loesungen.size();) {
    std::size_t j = i + 1;
    while (j < loesungen.size() && loesungen[i].first->LoesSetzungen.W == loesungen[j].first->LoesSetzungen.W)
      ++j;
    for (std::size_t a = i; a < j; ++a)
      for (std::size_t b = a + 1; b < j; ++b)
        paare.push_back({{loesungen[a].second, loesungen[b].second},
                         {loesungen[a].first->LoesNummer, loesungen[b].first->LoesNummer}});
    i = j;
  }
  // The runs come in the order of their digits, not of the list. If one run gave the positions 2
  // and 5 and a later one 0 and 7, the pair 0 and 7 now moves to the front.
  std::sort(paare.begin(), paare.end());
  for (const auto& [lage, nummern] : paare)
    o_.Meldung("Identität: " + std::to_string(nummern.first) + " und " + std::to_string(nummern.second));
  if (paare.empty())
    o_.Meldung("Vergleich abgeschlossen: \rDie Lösungen sind verschieden.");
  else
    o_.Meldung("Vergleich abgeschlossen: \rIn " + std::to_string(paare.size()) +
               " Fällen sind die Lösungen identisch.");
}

void Loesfenster::LoesUeberprBtnClick() {
  // The check works on the board, not on the record in the list, so it judges whatever the board
  // holds at the moment.
  const bool richtig = EingabeUberpruefung(b_);
  // The check clears duplicates from the board; the picture must not go on showing them.
  r_.ZeichneGanzNeu();
  o_.HinweisDialog("Automatisches Lösen",
                   richtig ? "Die angezeigte Lösung erfüllt die SUDOKU-Regeln."
                           : "Die angezeigte Lösung erfüllt die SUDOKU-Regeln  n i c h t .",
                   "weiter");
}

void Loesfenster::LoesKommBerAnzBtnClick() {
  e_[Bedienelement::LoesKommBer].Visible = true;
}

void Loesfenster::LoesKommBerClick() {
  e_[Bedienelement::LoesKommBer].Visible = false;
}

void Loesfenster::LoesKommBerPanelWegBtnClick() {
  e_[Bedienelement::LoesKommBer].Visible = false;
}

// Counting moves the current position along, so the last variant is current afterwards, or none if
// the list is empty. The board and the labels are not updated to match.
void Loesfenster::LoesBtnClick() {
  LoesListe& L = l_.Loesungen;
  long anzahl = 0;
  L.LoesAktuell = L.Keiner();
  for (auto p = L.LoesAnker(); p != L.Keiner(); ++p) {
    L.LoesAktuell = p;
    ++anzahl;
  }
  o_.Meldung("Anzahl der Lösungsrecords " + std::to_string(anzahl));
}
