#include "board/optionen.h"

#include <string>

void OptionenNeu(Brett& b) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) b.Opt[z][s] = kAlleOptionen;
}

void BrettNeu(Brett& b) {
  b.Aktive_Zeile = 0;
  b.Aktive_Spalte = 0;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      b.Setzungen[z][s] = 0;
      b.Schritt[z][s] = 0;
      b.ClZiffer[z][s] = Farben::Weiss;
    }
  b.Takt = 0;
  OptionenNeu(b);
  b.ZeilenAnz = {};
  b.SpaltenAnz = {};
  b.QuadrantenAnz = {};
}

bool TippeZiffer(Brett& b, int z, int s, int d, bool pruefen) {
  b.Takt += 1;
  b.Setzungen[z][s] = d;
  b.Schritt[z][s] = b.Takt;
  b.Opt[z][s] = 0;
  if (!pruefen || EingabeUberpruefung(b)) return true;
  b.Setzungen[z][s] = 0;
  return false;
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

bool EingabeUberpruefung(Brett& B) {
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
