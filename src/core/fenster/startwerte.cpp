// The reset to a new puzzle and the start values.

#include "checks/startwerte.h"
#include "board/optionen.h"
#include "fenster/eingabe.h"
#include "fenster/pruefungen.h"
#include "fenster/zwspeicher.h"
#include "oberflaeche/leinwand.h"
#include "oberflaeche/oberflaeche.h"
#include "solver/loeser.h"

// Clears board, notes and picture and resets the check boxes, but leaves EingabeStartwerte alone:
// the callers set it afterwards, each for its own kind of entry.
void Gittereingabe::SudokuNeu() {
  Leinwand& c = o_.Gitterbild();
  c.PinselFarbe(Farben::Weiss);
  c.Fuellen(1, 1, Farben::Weiss);
  f_.Neuzeichnen = true;
  // The eliminations on, the checks up to the subsets off; the fish keep their ticks.
  for (int nr = 1; nr < ErstePruefung(5); ++nr) e_[KastenDerPruefung(nr)].Checked = nr < ErstePruefung(2);
  e_[Bedienelement::EUeberPr].Checked = true;
  a_.ZeichneGrRahmen(Farben::Rot);
  a_.ZeichneQuadranten(Farben::Rot);
  BrettNeu(b_);
  // The marks and colours of the old puzzle mean nothing in a new one.
  n_.Inhalt = {};
  if (f_.Neuzeichnen) a_.Neuschreibung();
  o_.BildGeaendert();
}

void Gittereingabe::StartwerteErwarten() {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) b_.ClZiffer[z][s] = Farben::Fenstertext;
  f_.ZeigeFehler = true;
  f_.EingabeInSpeicher = false;
  f_.KeinOptLauf = true;
  f_.MeldungNeu = true;
  f_.EingabeStartwerte = true;
}

// The caption is the state of this button: exactly "Neu" begins an entry, any other text ends it.
// StartwerteLaden and the undo history write the same captions, so a changed wording must change
// there too.
void Gittereingabe::NeuBtClick() {
  Element& knopf = e_[Bedienelement::NeuBt];
  if (knopf.Caption == "Neu") {
    SudokuNeu();
    StartwerteErwarten();
    knopf.Caption = "Ende Eingabe Startwerte";
  } else {
    f_.EingabeStartwerte = false;
    zw_.DatenSpClick();
    knopf.Caption = "Neu";
  }
}

// Makes the present position the new start. A cell with a digit turns black and loses its
// candidates; an empty one takes its current candidates as start candidates, so if only 2 and 7
// are left there, eliminations already made become part of the start.
void Gittereingabe::SetzungenAlsStartwBtnClick() {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      b_.SetzungenStart[z][s] = b_.Setzungen[z][s];
      if (b_.Setzungen[z][s] >= 1 && b_.Setzungen[z][s] <= 9) {
        b_.ClZiffer[z][s] = Farben::Schwarz;
        b_.Opt[z][s] = 0;
        b_.OptStart[z][s] = 0;
      } else {
        b_.ClZiffer[z][s] = Farben::Weiss;
        b_.OptStart[z][s] = b_.Opt[z][s];
      }
    }
  l_.RatenNeu();
  f_.EingabeStartwerte = false;
  a_.ZeichneGanzNeu();
}

// Givens are told by their black colour, not by SetzungenStart, so whatever recolours a cell also
// decides whether its digit survives here. The other cells get all candidates back, and the check
// pass then thins them out before the redraw.
void Gittereingabe::ZurueckStartwBtnClick() {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (b_.ClZiffer[z][s] != Farben::Schwarz) {
        b_.Setzungen[z][s] = 0;
        b_.Opt[z][s] = kAlleOptionen;
      }
  l_.RatenNeu();
  p_.pruefeClick();
  a_.ZeichneGanzNeu();
}

namespace {
// Loading shows each given as it is entered, with the explanations of the ticked checks.
class Ladeanzeige : public Ladebeobachter {
 public:
  Ladeanzeige(Brett& b, Bedienung& e, Schalter& f, Anzeige& a, Oberflaeche& o, Pruefungen& p)
      : b_(b), e_(e), f_(f), a_(a), o_(o), p_(p) {}
  // Cells count from 1, so a 0 means that no cell was active before and there is none to unmark.
  void Aktiviert(int altZ, int altS, int z, int s) override {
    if (altZ != 0 && altS != 0) a_.SetzeAktiv(altZ, altS, false);
    a_.SetzeAktiv(z, s, true);
  }
  void Eingetragen(int z, int s, int d) override { a_.ZeichnegrZiffer(z, s, d, Farben::Schwarz); }
  // Both arguments go unused: StartwerteLaden passes in p_.V and the ticked boxes, and
  // Pruefdurchlauf works on the same two, adding the explanations.
  void Durchlauf(Pruefverfahren&, const Pruefauswahl&) override {
    p_.Pruefdurchlauf();
    if (f_.Neuzeichnen) a_.Neuschreibung();
  }
  void Abgelehnt(const std::string& text) override { o_.Meldung(text); }
  void Eingabeende() override {
    AnzOptBer(b_, e_);
    a_.ZeichneGanzNeu();
  }

 private:
  Brett& b_;
  Bedienung& e_;
  Schalter& f_;
  Anzeige& a_;
  Oberflaeche& o_;
  Pruefungen& p_;
};
}  // namespace

void Gittereingabe::StartwerteLaden(const Einzeilig::Ziffern& ziffern, const std::vector<std::string>& memo,
                                    const std::string& kommentar) {
  // The memo holds the lines read, for the store; the entries do not read it.
  if (!memo.empty()) e_[Bedienelement::Startdaten].Zeilen = memo;
  // Must come before the entries: it empties the board and sets the boxes whose ticks
  // AngehakteKaesten reads below.
  SudokuNeu();
  f_.EingabeStartwerte = true;
  Ladeanzeige anzeige(b_, e_, f_, a_, o_, p_);
  StartwerteEintragen(b_, p_.V, ziffern, AngehakteKaesten(e_), anzeige);
  f_.EingabeStartwerte = false;
  e_[Bedienelement::NeuBt].Caption = "Neu";
  e_[Bedienelement::SudKommentarEd].Text = kommentar;
  // Stored last, once the flag, the caption and the comment line have their final values.
  zw_.DatenSpClick();
}
