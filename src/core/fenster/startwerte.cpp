// The reset to a new puzzle and the start values.

#include "board/optionen.h"
#include "fenster/eingabe.h"
#include "fenster/pruefungen.h"
#include "fenster/zwspeicher.h"
#include "oberflaeche/leinwand.h"
#include "oberflaeche/oberflaeche.h"
#include "solver/loeser.h"

void Gittereingabe::SudokuNeu() {
  Leinwand& c = o_.Gitterbild();
  c.PinselFarbe(Farben::Weiss);
  c.Fuellen(1, 1, Farben::Weiss);
  b_.Aktive_Zeile = 0;
  b_.Aktive_Spalte = 0;
  f_.Neuzeichnen = true;
  // The eliminations on, the checks up to the subsets off; the fish keep their ticks.
  for (int nr = 1; nr < ErstePruefung(5); ++nr) e_[KastenDerPruefung(nr)].Checked = nr < ErstePruefung(2);
  e_[Bedienelement::EUeberPr].Checked = true;
  a_.ZeichneGrRahmen(Farben::Rot);
  a_.ZeichneQuadranten(Farben::Rot);
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      b_.Setzungen[z][s] = 0;
      b_.Schritt[z][s] = 0;
      b_.ClZiffer[z][s] = Farben::Weiss;
    }
  b_.Takt = 0;
  // The marks and colours of the old puzzle mean nothing in a new one.
  n_.Inhalt = {};
  OptionenNeu(b_);
  b_.ZeilenAnz = {};
  b_.SpaltenAnz = {};
  b_.QuadrantenAnz = {};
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

int Gittereingabe::StartwerteEintragen(const Einzeilig::Ziffern& ziffern, bool sichtbar) {
  SudokuNeu();
  f_.Neuzeichnen = sichtbar;
  f_.EingabeStartwerte = true;
  int abgelehnt = 0;
  // One by one, as typed, only when the set cannot be entered at once: the input check and its
  // check pass after each given are most of the cost of loading.
  if (sichtbar || !WerteAlsMenge(ziffern))
    for (int i = 0; i < int(ziffern.size()); ++i) {
      const int ziffer = ziffern[std::size_t(i)];
      if (ziffer < 1 || ziffer > 9) continue;
      const int z = i / 9 + 1, s = i % 9 + 1;
      if (b_.Aktive_Zeile != 0 && b_.Aktive_Spalte != 0)
        a_.SetzeAktiv(b_.Aktive_Zeile, b_.Aktive_Spalte, false);
      a_.SetzeAktiv(z, s, true);
      ZifferEingabe(std::string(1, char('0' + ziffer)), Farben::Schwarz);
      if (b_.Setzungen[z][s] != ziffer) ++abgelehnt;
    }
  f_.EingabeStartwerte = false;
  e_[Bedienelement::NeuBt].Caption = "Neu";
  b_.SetzungenStart = b_.Setzungen;
  b_.OptStart = b_.Opt;
  return abgelehnt;
}

void Gittereingabe::StartwerteLaden(const Einzeilig::Ziffern& ziffern, const std::vector<std::string>& memo,
                                    const std::string& kommentar) {
  // The memo holds the lines read, for the store; the entries do not read it.
  if (!memo.empty()) e_[Bedienelement::Startdaten].Zeilen = memo;
  StartwerteEintragen(ziffern, true);
  e_[Bedienelement::SudKommentarEd].Text = kommentar;
  zw_.DatenSpClick();
}

bool Gittereingabe::WerteAlsMenge(const Einzeilig::Ziffern& ziffern) {
  for (int nr = 1; nr <= 14; ++nr)
    if (e_[KastenDerPruefung(nr)].Checked != (nr <= 3)) return false;
  int letzte = -1;
  for (int i = 0; i < int(ziffern.size()); ++i) {
    const int v = ziffern[std::size_t(i)];
    if (v < 1 || v > 9) continue;
    if (b_.Setzungen[i / 9 + 1][i % 9 + 1] != 0) return false;
    letzte = i;
  }
  if (letzte < 0) return true;
  const Feld9x9<int> vorher = b_.Setzungen;
  for (int i = 0; i <= letzte; ++i) {
    const int v = ziffern[std::size_t(i)];
    if (v >= 1 && v <= 9) b_.Setzungen[i / 9 + 1][i % 9 + 1] = v;
  }
  if (b_.Doppelt()) {
    b_.Setzungen = vorher;
    return false;
  }
  for (int i = 0; i <= letzte; ++i) {
    const int z = i / 9 + 1, s = i % 9 + 1;
    if (b_.Setzungen[z][s] == vorher[z][s]) continue;
    b_.Schritt[z][s] = ++b_.Takt;
    b_.Opt[z][s] = 0;
    b_.ClZiffer[z][s] = Farben::Schwarz;
  }
  if (b_.Aktive_Zeile != 0 && b_.Aktive_Spalte != 0) a_.SetzeAktiv(b_.Aktive_Zeile, b_.Aktive_Spalte, false);
  a_.SetzeAktiv(letzte / 9 + 1, letzte % 9 + 1, true);
  PruefungNachEingabe();
  AnzOptBer(b_, e_);
  a_.ZeichneGanzNeu();
  return true;
}
