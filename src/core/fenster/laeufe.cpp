// The runs the user starts, the placing of determined digits, the presets and "Konsequenz".

#include <bit>
#include <cmath>
#include <cstdio>
#include <string>

#include "board/optionen.h"
#include "display/anzeige.h"
#include "fenster/pruefungen.h"
#include "oberflaeche/auffrischung.h"
#include "oberflaeche/oberflaeche.h"

void Pruefungen::pruefeClick() {
  OptionenNeu(b_);
  Pruefdurchlauf();
  r_.AnzOptBer();
  if (f_.Neuzeichnen) r_.Neuschreibung();
}

// Goes on while a pass lowers the number of candidates of empty cells; the first pass is
// compared with 729, so an empty grid gets exactly one.
void Pruefungen::PRFortsetzungClick() {
  const Erklaerung::Lauf lauf(Erklaerungen);
  OptionenNeu(b_);
  int AnzOptA = 1000, AnzOptN = 729;
  while (AnzOptN < AnzOptA) {
    Pruefdurchlauf();
    AnzOptA = AnzOptN;
    r_.AnzOptBer();
    AnzOptN = b_.AnzOptionen[10][10];
  }
  if (f_.Neuzeichnen) r_.Neuschreibung();
}

void Pruefungen::WEinsetzenBtClick() {
  Brett& b = b_;
  // The entries run their own check passes; they must not stop with notices.
  const bool Merke = verbAnz_->Checked;
  verbAnz_->Checked = false;
  const int altZ = b.Aktive_Zeile, altS = b.Aktive_Spalte;
  // Sweeps until one places nothing; cells later in a sweep see what the entries before them
  // left, and a sweep after the last placement picks up the cells that it made single.
  bool gesetzt = true;
  while (gesetzt) {
    gesetzt = false;
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        if (b.Setzungen[z][s] != 0) continue;
        const Maske m = b.Opt[z][s] & kAlleOptionen;
        if (AnzahlBits(Maske(m)) != 1) continue;
        a_.SetzeAktiv(b.Aktive_Zeile, b.Aktive_Spalte, false);
        b.Aktive_Spalte = s;
        b.Aktive_Zeile = z;
        a_.SetzeAktiv(z, s, true);
        eingabe_.ZifferEingabe(std::string(1, char('0' + std::countr_zero(unsigned(m)))), Farben::Gruen);
        if (b.Setzungen[z][s] != 0) gesetzt = true;
      }
  }
  // The last placed cell gives its mark back before the old active cell gets it again.
  a_.SetzeAktiv(b.Aktive_Zeile, b.Aktive_Spalte, false);
  b.Aktive_Zeile = altZ;
  b.Aktive_Spalte = altS;
  a_.SetzeAktiv(altZ, altS, true);
  o_.BildGeaendert();
  verbAnz_->Checked = Merke;
}

void Pruefungen::Voreinstellung(int stufe) {
  const Voreinstellungsangabe& v = kVoreinstellungen[std::size_t(stufe - 1)];
  const bool an = !kasten_[v.Schluessel]->Checked;
  for (int nr = 1; nr <= LetztePruefung(stufe); ++nr) kasten_[nr]->Checked = an;
}

namespace {
// The general real-to-text form: shortest of up to 15 significant digits, with the system's
// decimal separator.
std::string RealText(double x, char trenner) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", x);
  std::string t = buf;
  for (char& c : t)
    if (c == '.') c = trenner;
  return t;
}
}  // namespace

void Pruefungen::KonsequenzBtnClick() {
  const Brett& b = b_;
  const std::string titel = "Anzahl der freienOptionen - Konsequenzen";
  int N = 0;
  std::string Txt;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      if (b.Setzungen[z][s] >= 1 && b.Setzungen[z][s] <= 9)
        ++N;
      else if (b.AnzOptionen[z][s] == 0)
        Txt += "\rIn Zeile " + std::to_string(z) + ", Spalte " + std::to_string(s) + " gibt es keine Option.";
    }
  const std::string kopf = "Es gibt " + e_[Bedienelement::FreieOptionenEd].Text +
                           " freie Optionen.\rEs gibt zur Zeit " + std::to_string(N) +
                           " bereits bestimmte Werte.\rDamit sind noch " + std::to_string(81 - N) +
                           " Felder zu besetzen.";
  if (!Txt.empty()) {
    o_.HinweisDialog(titel, kopf + "\rAllerdings gilt:" + Txt + "\rDas SUDOKU ist damit unlösbar.", "weiter");
  } else if (N < 81) {
    const double F = double(b.AnzOptionen[10][10]) / double(81 - N);
    if (std::fabs(F - 1) >= 0.0001)
      o_.HinweisDialog(
          titel,
          kopf + "\rJe freiem Feld gibt es also noch " + RealText(F, o_.Dezimaltrenner()) + " Optionen.",
          "weiter");
    else
      o_.HinweisDialog(
          titel, kopf + "\rJe freiem Feld gibt es also genau eine Option.\rDas SUDOKU ist damit gelöst.",
          "weiter");
  } else {
    o_.HinweisDialog(titel, "Es gibt keine freien Optionen mehr, das SUDOKU ist gelöst.", "weiter");
  }
}
