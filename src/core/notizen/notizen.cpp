#include "notizen/notizen.h"

namespace {
bool ImGitter(int z, int s) {
  return z >= 1 && z <= 9 && s >= 1 && s <= 9;
}
}  // namespace

bool SchalteMarke(Notizinhalt& n, const Brett& b, int z, int s, int ziffer) {
  if (!ImGitter(z, s) || ziffer < 1 || ziffer > 9 || b.Setzungen[z][s] != 0) return false;
  n.Marken[z][s] ^= Bit(ziffer);
  return true;
}

void MarkenAusOptionen(Notizinhalt& n, const Brett& b) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (b.Setzungen[z][s] == 0) n.Marken[z][s] = b.Opt[z][s] & kAlleOptionen;
}

void MarkenLeeren(Notizinhalt& n) {
  n.Marken = {};
}

void StreicheBeiNachbarn(Notizinhalt& n, int z, int s, int d) {
  if (!ImGitter(z, s) || d < 1 || d > 9) return;
  // The grid draws the notes, so this folder stays below the solver and its cell sets.
  const Maske ohne = Maske(~Bit(d));
  const int qz = (z - 1) / 3 * 3 + 1, qs = (s - 1) / 3 * 3 + 1;
  const Maske eigene = n.Marken[z][s];
  for (int k = 1; k <= 9; ++k) {
    n.Marken[z][k] &= ohne;
    n.Marken[k][s] &= ohne;
    n.Marken[qz + (k - 1) / 3][qs + (k - 1) % 3] &= ohne;
  }
  // The cell keeps its own marks for when its digit goes again.
  n.Marken[z][s] = eigene;
}

Brett MarkenAlsOptionen(const Brett& b, const Notizinhalt& n) {
  Brett sicht = b;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const Maske m = n.Marken[z][s] & kAlleOptionen;
      if (b.Setzungen[z][s] == 0 && m != 0) sicht.Opt[z][s] = Maske((b.Opt[z][s] & ~kAlleOptionen) | m);
    }
  sicht.ZaehleOptionen();
  return sicht;
}
