// Digit entry, the keys of the grid and the deletion of cells.

#include "fenster/eingabe.h"

#include <string>

#include "board/optionen.h"
#include "checks/startwerte.h"
#include "eingabe/tasten.h"
#include "fenster/pruefungen.h"
#include "fenster/tastenweg.h"
#include "fenster/verlauf.h"
#include "fenster/zwspeicher.h"
#include "oberflaeche/oberflaeche.h"

void Gittereingabe::SImageMouseDown(int x, int y, bool umschalten) {
  f_.EingabeInSpeicher = false;
  // Integer division truncates toward zero, so the margins left of and above the grid belong
  // to column and row 1.
  const int s = (x - g_.SUF1) / g_.SUFA + 1;
  const int z = (y - g_.SUF1) / g_.SUFA + 1;
  const bool hatAktive = b_.Aktive_Zeile != 0 && b_.Aktive_Spalte != 0;
  // Only a toggle is a command of its own: a plain click must not count as one, or it would end a
  // hint between its presses.
  if (umschalten && n_.Modus && hatAktive && z == b_.Aktive_Zeile && s == b_.Aktive_Spalte &&
      b_.Setzungen[z][s] == 0) {
    const Verlauf::Aenderung aenderung(v_);
    SchalteMarke(n_.Inhalt, b_, z, s, g_.KlZifferAn(z, s, x, y));
    a_.ZeichneGanzNeu();
    return;
  }
  if (hatAktive) a_.SetzeAktiv(b_.Aktive_Zeile, b_.Aktive_Spalte, false);
  if (z >= 1 && z <= 9 && s >= 1 && s <= 9) a_.SetzeAktiv(z, s, true);
  o_.BildGeaendert();
}

void Gittereingabe::SImageDblClick() {
  const Verlauf::Aenderung aenderung(v_);
  EingabeLoeschen();
}

void Gittereingabe::AktZelleLClick() {
  EingabeLoeschen();
}

bool Gittereingabe::FormKeyPress(const std::string& key, const std::string& fokus) {
  const Verlauf::Aenderung aenderung(v_);
  const TastenZiel ziel = Tastenweg(Taste{key}, fokus, f_.EingabeInSpeicher);
  if (ziel == TastenZiel::Steuer) return false;
  if (ziel == TastenZiel::Speicher) {
    e_[Bedienelement::Startdaten].ReadOnly = false;
    return false;
  }
  e_[Bedienelement::Startdaten].ReadOnly = true;
  if (n_.Modus && !f_.EingabeStartwerte && key.size() == 1 && key[0] >= '1' && key[0] <= '9') {
    if (SchalteMarke(n_.Inhalt, b_, b_.Aktive_Zeile, b_.Aktive_Spalte, key[0] - '0')) a_.ZeichneGanzNeu();
    return true;
  }
  ZifferEingabe(key, f_.EingabeStartwerte ? Farben::Schwarz : Farben::Kastanie);
  if (e_[Bedienelement::AutoSp].Checked) zw_.DatenSpClick();
  return true;
}

void Gittereingabe::ZifferEingabe(const std::string& ch, Farbe ClZ) {
  const int z = b_.Aktive_Zeile, s = b_.Aktive_Spalte;
  const bool aktiv = z >= 1 && z <= 9 && s >= 1 && s <= 9;
  const char c = ch.size() == 1 ? ch[0] : '\0';
  if (c >= '1' && c <= '9') {
    if (aktiv) {
      const int d = c - '0';
      const bool ersetzt = b_.Setzungen[z][s] != 0;
      if (TippeZiffer(b_, z, s, d, e_[Bedienelement::EUeberPr].Checked)) {
        b_.ClZiffer[z][s] = ClZ;
        if (n_.ZifferStreicht) StreicheBeiNachbarn(n_.Inhalt, z, s, d);
        a_.ZeichnegrZiffer(z, s, d, ClZ);
        // The pass builds on the candidates as they are; the replaced digit's eliminations
        // must not stay behind, so they are recomputed from the digits as after a deletion.
        if (ersetzt) OptionenNeu(b_);
        PruefungNachEingabe();
      } else {
        o_.Meldung(AbgelehnteEingabe(ch, z, s));
      }
    }
  } else if (c == 'a') {
    if (aktiv && s >= 2) {
      a_.SetzeAktiv(z, s, false);
      a_.SetzeAktiv(z, s - 1, true);
    }
  } else if (c == 'd' || c == 's') {
    if (aktiv && s <= 8) {
      a_.SetzeAktiv(z, s, false);
      a_.SetzeAktiv(z, s + 1, true);
    }
  } else if (c == 'w') {
    if (aktiv && z >= 2) {
      a_.SetzeAktiv(z, s, false);
      a_.SetzeAktiv(z - 1, s, true);
    }
  } else if (c == 'y') {
    if (aktiv && z <= 8) {
      a_.SetzeAktiv(z, s, false);
      a_.SetzeAktiv(z + 1, s, true);
    }
  } else if (c == 'l') {
    EingabeLoeschen();
  } else {
    o_.Meldung(AbgelehnteEingabe(ch, z, s));
  }
  AnzOptBer(b_, e_);
  a_.ZeichneGanzNeu();
}

void Gittereingabe::PruefungNachEingabe() {
  p_.Pruefdurchlauf();
  if (f_.Neuzeichnen) a_.Neuschreibung();
  if (f_.EingabeStartwerte) {
    b_.SetzungenStart = b_.Setzungen;
    b_.OptStart = b_.Opt;
  }
}

void Gittereingabe::EingabeLoeschen() {
  const int z = b_.Aktive_Zeile, s = b_.Aktive_Spalte;
  if (z >= 1 && z <= 9 && s >= 1 && s <= 9) {
    LoeschFeld(z, s);
    if (e_[Bedienelement::QuadLoeschCB].Checked) {
      const int z2 = 10 - z, s2 = 10 - s;
      if (s2 != s) LoeschFeld(z, s2);
      if (z2 != z) LoeschFeld(z2, s);
      if (z2 != z && s2 != s) LoeschFeld(z2, s2);
    }
  }
  p_.pruefeClick();
  a_.SetzeAktiv(z, s, true);
  o_.BildGeaendert();
}

void Gittereingabe::LoeschFeld(int z, int s) {
  b_.Setzungen[z][s] = 0;
  b_.ClZiffer[z][s] = Farben::Weiss;
  if (b_.Schritt[z][s] > 0) {
    const int e = b_.Schritt[z][s];
    b_.Schritt[z][s] = 0;
    b_.Takt -= 1;
    for (int i = 1; i <= 9; ++i)
      for (int k = 1; k <= 9; ++k)
        if (b_.Schritt[i][k] > e) b_.Schritt[i][k] -= 1;
  }
  a_.ZeichneGanzNeu();
}

bool Gittereingabe::Sondertaste(std::string_view tasten, const std::string& fokus) {
  const auto buchstabe = BrettTaste(tasten);
  if (!buchstabe) return false;
  const bool pfeil = *buchstabe != 'l';
  const bool ohneAktive = b_.Aktive_Zeile == 0 || b_.Aktive_Spalte == 0;
  // Without an active cell a moving key changes nothing but still takes its whole path (the
  // automatic snapshot included); only then is the first cell made active.
  if (!FormKeyPress(std::string(1, *buchstabe), fokus)) return false;
  if (pfeil && ohneAktive) {
    a_.SetzeAktiv(1, 1, true);
    o_.BildGeaendert();
  }
  return true;
}
