#include "notizen/notizen.h"

#include "solver/zellmenge.h"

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
  Zellmengen::JedeZelle(Zellmengen::kNachbarn[std::size_t((z - 1) * 9 + s - 1)],
                        [&](int i) { n.Marken[i / 9 + 1][i % 9 + 1] &= Maske(~Bit(d)); });
}
