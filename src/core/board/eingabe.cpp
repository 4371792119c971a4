// Digit entry, the input check and the deletion of cells.

#include <string>

#include "gitterlupe.h"
#include "tastenweg.h"

void Gitterlupe::SImageMouseDown(int x, int y) {
  F.EingabeInSpeicher = false;
  // Integer division truncates toward zero, so the margins left of and above the grid belong
  // to column and row 1.
  const int s = (x - G.SUF1) / G.SUFA + 1;
  const int z = (y - G.SUF1) / G.SUFA + 1;
  const bool hatAktive = B.Aktive_Zeile != 0 && B.Aktive_Spalte != 0;
  if (hatAktive) SetzeAktiv(B.Aktive_Zeile, B.Aktive_Spalte, false);
  if (z >= 1 && z <= 9 && s >= 1 && s <= 9) SetzeAktiv(z, s, true);
  O.BildGeaendert();
}

void Gitterlupe::SImageDblClick() {
  const Verlauf::Aenderung aenderung(V);
  EingabeLoeschen();
}

void Gitterlupe::AktZelleLClick() {
  EingabeLoeschen();
}

bool Gitterlupe::FormKeyPress(const std::string& key, const std::string& fokus) {
  const Verlauf::Aenderung aenderung(V);
  const TastenZiel ziel = Tastenweg(Taste{key}, fokus, F.EingabeInSpeicher);
  if (ziel == TastenZiel::Steuer) return false;
  if (ziel == TastenZiel::Speicher) {
    E["Startdaten"].ReadOnly = false;
    return false;
  }
  E["Startdaten"].ReadOnly = true;
  ZifferEingabe(key, F.EingabeStartwerte ? Farben::Schwarz : Farben::Kastanie);
  if (E["AutoSp"].Checked) ZW.DatenSpClick();
  return true;
}

namespace {
std::string Abgelehnt(const std::string& ch, int z, int s) {
  return "Die Eingabe " + ch + " ist in der aktiven Zelle (" + std::to_string(z) + "," + std::to_string(s) +
         ") nicht möglich";
}
}  // namespace

void Gitterlupe::ZifferEingabe(const std::string& ch, Farbe ClZ) {
  const int z = B.Aktive_Zeile, s = B.Aktive_Spalte;
  const bool aktiv = z >= 1 && z <= 9 && s >= 1 && s <= 9;
  const char c = ch.size() == 1 ? ch[0] : '\0';
  if (c >= '1' && c <= '9') {
    if (aktiv) {
      const int d = c - '0';
      const bool ersetzt = B.Setzungen[z][s] != 0;
      B.Takt += 1;
      B.Setzungen[z][s] = d;
      B.Schritt[z][s] = B.Takt;
      B.Opt[z][s] = 0;
      const bool richtig = !E["EUeberPr"].Checked || EingabeUberpruefung();
      if (richtig) {
        B.ClZiffer[z][s] = ClZ;
        ZeichnegrZiffer(z, s, d, ClZ);
        // The pass builds on the candidates as they are; the replaced digit's eliminations
        // must not stay behind, so they are recomputed from the digits as after a deletion.
        if (ersetzt) OptionenNeu();
        PruefungNachEingabe();
      } else {
        B.Setzungen[z][s] = 0;
        O.Meldung(Abgelehnt(ch, z, s));
      }
    }
  } else if (c == 'a') {
    if (aktiv && s >= 2) {
      SetzeAktiv(z, s, false);
      SetzeAktiv(z, s - 1, true);
    }
  } else if (c == 'd' || c == 's') {
    if (aktiv && s <= 8) {
      SetzeAktiv(z, s, false);
      SetzeAktiv(z, s + 1, true);
    }
  } else if (c == 'w') {
    if (aktiv && z >= 2) {
      SetzeAktiv(z, s, false);
      SetzeAktiv(z - 1, s, true);
    }
  } else if (c == 'y') {
    if (aktiv && z <= 8) {
      SetzeAktiv(z, s, false);
      SetzeAktiv(z + 1, s, true);
    }
  } else if (c == 'l') {
    EingabeLoeschen();
  } else {
    O.Meldung(Abgelehnt(ch, z, s));
  }
  AnzOptBer();
  ZeichneGanzNeu();
}

void Gitterlupe::PruefungNachEingabe() {
  P.Pruefdurchlauf();
  if (F.Neuzeichnen) Neuschreibung();
  if (F.EingabeStartwerte) {
    B.SetzungenStart = B.Setzungen;
    B.OptStart = B.Opt;
  }
}

namespace {
// Of two equal digits the later entry goes; on equal steps the first one found. Returns false
// when the pair was a duplicate; sets stop when the scan's outer cell was the one removed.
bool Vergleiche(Brett& b, int z1, int s1, int z2, int s2, bool& stop) {
  if (b.Setzungen[z2][s2] != b.Setzungen[z1][s1]) return true;
  if (b.Schritt[z2][s2] > b.Schritt[z1][s1]) {
    b.Setzungen[z2][s2] = 0;
  } else {
    b.Setzungen[z1][s1] = 0;
    stop = true;
  }
  return false;
}
}  // namespace

bool Gitterlupe::EingabeUberpruefung() {
  // Only a repeated value gives the pair scan below anything to remove.
  if (!B.Doppelt()) return true;
  bool richtig = true;
  for (int s = 1; s <= 9; ++s)
    for (int z = 1; z <= 8; ++z) {
      if (B.Setzungen[z][s] == 0) continue;
      bool stop = false;
      for (int l = z + 1; l <= 9 && !stop; ++l) richtig &= Vergleiche(B, z, s, l, s, stop);
    }
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 8; ++s) {
      if (B.Setzungen[z][s] == 0) continue;
      bool stop = false;
      for (int l = s + 1; l <= 9 && !stop; ++l) richtig &= Vergleiche(B, z, s, z, l, stop);
    }
  for (int q = 0; q < 9; ++q) {
    const int z0 = 3 * (q / 3) + 1, s0 = 3 * (q % 3) + 1;
    for (int i = 0; i <= 7; ++i) {
      const int zi = z0 + i / 3, si = s0 + i % 3;
      if (B.Setzungen[zi][si] == 0) continue;
      bool stop = false;
      for (int j = i + 1; j <= 8 && !stop; ++j)
        richtig &= Vergleiche(B, zi, si, z0 + j / 3, s0 + j % 3, stop);
    }
  }
  return richtig;
}

void Gitterlupe::EingabeLoeschen() {
  const int z = B.Aktive_Zeile, s = B.Aktive_Spalte;
  if (z >= 1 && z <= 9 && s >= 1 && s <= 9) {
    LoeschFeld(z, s);
    if (E["QuadLoeschCB"].Checked) {
      const int z2 = 10 - z, s2 = 10 - s;
      if (s2 != s) LoeschFeld(z, s2);
      if (z2 != z) LoeschFeld(z2, s);
      if (z2 != z && s2 != s) LoeschFeld(z2, s2);
    }
  }
  P.pruefeClick();
  SetzeAktiv(z, s, true);
  O.BildGeaendert();
}

void Gitterlupe::LoeschFeld(int z, int s) {
  B.Setzungen[z][s] = 0;
  B.ClZiffer[z][s] = Farben::Weiss;
  if (B.Schritt[z][s] > 0) {
    const int e = B.Schritt[z][s];
    B.Schritt[z][s] = 0;
    B.Takt -= 1;
    for (int i = 1; i <= 9; ++i)
      for (int k = 1; k <= 9; ++k)
        if (B.Schritt[i][k] > e) B.Schritt[i][k] -= 1;
  }
  ZeichneGanzNeu();
}
