// The conventional solve attempt: check passes until nothing improves, the status evaluation
// that places single candidates and proposes the guess cell, and the consistency check.
// Everything works on the candidate masks of the board; nothing is drawn.

#include <algorithm>
#include <bit>
#include <charconv>

#include "gitterlupe.h"

namespace {
constexpr bool Ziffer(int v) {
  return v >= 1 && v <= 9;
}

// The candidate counts of the 81 cells as AnzOptionen holds them.
using Zaehlung = std::array<int8_t, 81>;

Zaehlung Zellzahlen(const Brett& b) {
  Zaehlung a{};
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) a[std::size_t((z - 1) * 9 + s - 1)] = int8_t(b.AnzOptionen[z][s]);
  return a;
}

bool IrgendeineKleiner(const Brett& b, const Zaehlung& vorher) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (b.AnzOptionen[z][s] < vorher[std::size_t((z - 1) * 9 + s - 1)]) return true;
  return false;
}
}  // namespace

bool Loeser::KonsPruefTeil() {
  Brett& b = g_.B;
  std::array<Maske, 10> zeile{}, spalte{}, quadrant{};
  bool kons = true;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      int& v = b.Setzungen[z][s];
      if (!Ziffer(v)) {
        v = 0;
        continue;
      }
      const Maske bit = Bit(v);
      const int q = (z - 1) / 3 * 3 + (s - 1) / 3 + 1;
      if ((zeile[z] | spalte[s] | quadrant[q]) & bit) kons = false;
      zeile[z] |= bit;
      spalte[s] |= bit;
      quadrant[q] |= bit;
    }
  return kons;
}

StatusErgebnis Loeser::KonvOptStatus() {
  StatusErgebnis e;
  if (!KonsPruefTeil()) {
    e.Wid = true;
    return e;
  }
  Brett& b = g_.B;
  int alt = 99;
  for (;;) {
    AnzSetzungen = 0;
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        int& v = b.Setzungen[z][s];
        if (Ziffer(v)) {
          ++AnzSetzungen;
          b.Opt[z][s] = 0;
          b.AnzOptionen[z][s] = 0;
          continue;
        }
        const Maske m = b.Opt[z][s] & kAlleOptionen;
        const int anz = std::popcount(unsigned(m));
        b.AnzOptionen[z][s] = anz;
        if (anz == 0) {
          v = 0;
          e.Wid = true;
        } else if (anz == 1) {
          const int n = std::countr_zero(unsigned(m));
          v = n;
          b.Opt[z][s] &= Maske(~Bit(n));
          b.AnzOptionen[z][s] = 0;
          b.ClZiffer[z][s] = Farben::Aqua;
        } else if (anz < e.AnzMin && !RatenVergeben[z][s]) {
          e.ZMin = z;
          e.SpMin = s;
          e.AnzMin = anz;
        }
      }
    int gesamt = 0;
    for (int s = 1; s <= 9; ++s) b.AnzOptionen[10][s] = 0;
    for (int z = 1; z <= 9; ++z) {
      int summe = 0;
      for (int s = 1; s <= 9; ++s) {
        summe += b.AnzOptionen[z][s];
        b.AnzOptionen[10][s] += b.AnzOptionen[z][s];
      }
      b.AnzOptionen[z][10] = summe;
      gesamt += summe;
    }
    b.AnzOptionen[10][10] = gesamt;
    if (AnzSetzungen >= alt || e.Wid) break;
    alt = AnzSetzungen;
  }
  return e;
}

void Loeser::KonvOptSchritt() {
  // The eliminations always run; the other checks as their boxes say when their turn comes.
  for (int nr = 1; nr <= 3; ++nr) g_.P.Pruefung(nr);
  for (int nr = 4; nr <= 14; ++nr)
    if (kasten_[std::size_t(nr)]->Checked) g_.P.Pruefung(nr);
}

KonvOptErgebnis Loeser::KonvOpt() {
  Brett& b = g_.B;
  const bool merke = verbAnz_->Checked;
  verbAnz_->Checked = false;
  KonvOptErgebnis e;
  b.ZaehleOptionen();
  const Zaehlung eingang = Zellzahlen(b);
  g_.F.Neuzeichnen = false;
  // Candidates struck earlier are forgotten; the checks strike them again.
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      if (Ziffer(b.Setzungen[z][s])) {
        b.Opt[z][s] = 0;
        b.AnzOptionen[z][s] = 0;
      } else {
        b.Setzungen[z][s] = 0;
        b.Opt[z][s] = kAlleOptionen;
        b.AnzOptionen[z][s] = 9;
      }
    }
  StatusErgebnis st;
  bool verbess = true, erf = false;
  while (!st.Wid && verbess && !erf) {
    const Zaehlung vorher = Zellzahlen(b);
    KonvOptSchritt();
    st = KonvOptStatus();
    verbess = IrgendeineKleiner(b, vorher);
    erf = AnzSetzungen > 80;
  }
  e.Widerspruch = st.Wid;
  if (erf && !st.Wid && !KonsPruefTeil()) e.Widerspruch = true;
  e.Erfolg = erf && !e.Widerspruch;
  e.Verbesserung = IrgendeineKleiner(b, eingang);
  e.ZMin = st.ZMin;
  e.SpMin = st.SpMin;
  e.AnzMin = st.AnzMin;
  char text[16];
  const auto ende = std::to_chars(text, text + sizeof text, b.AnzOptionen[10][10]).ptr;
  freieOpt_->Text.assign(text, ende);
  verbAnz_->Checked = merke;
  return e;
}
