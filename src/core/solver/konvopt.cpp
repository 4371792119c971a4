// The conventional solve attempt: check passes until nothing improves, the status evaluation
// that places single candidates and proposes the guess cell, and the consistency check.
// Everything works on the candidate masks of the board; nothing is drawn.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "checks/pruefverfahren.h"
#include "solver/loeser.h"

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
  b_.FremdeWerteLeeren();
  return !b_.Doppelt();
}

StatusErgebnis Loeser::KonvOptStatus() {
  bool kleiner = false;
  int kons = -1;
  return Status(kleiner, kons);
}

// The status evaluation. kleiner tells whether some cell's count fell below the count it had
// before, which is what the attempt's cycle loop asks after every pass (the checks in between
// strike candidates but never touch the counts). kons carries the consistency check along: on
// entry -1 when it must run, else its known result; on return its result for the board the sweep
// leaves, gathered on the way. The attempt passes it to the next cycle, as the checks in between
// never change a digit.
StatusErgebnis Loeser::Status(bool& kleiner, int& kons) {
  StatusErgebnis e;
  kleiner = false;
  if (kons < 0 ? !KonsPruefTeil() : kons == 0) {
    e.Wid = true;
    kons = 0;
    return e;
  }
  Brett& b = b_;
  int gesetzt = 0, platziert = 0;
  std::array<int, 10> spalte{};
  // Digit sets of the columns and boxes; plain unsigned words keep the running masks in
  // registers.
  std::array<unsigned, 10> spaltenZiffern{};
  std::array<unsigned, 9> boxZiffern{};
  int gesamt = 0, verschiedene = 0;
  for (int z = 1; z <= 9; ++z) {
    int zeile = 0;
    unsigned zeilenZiffern = 0;
    for (int s0 = 1; s0 <= 7; s0 += 3) {
      unsigned boxBits = 0;
      for (int s = s0; s < s0 + 3; ++s) {
        int& v = b.Setzungen[z][s];
        int& anzahl = b.AnzOptionen[z][s];
        const int vorher = anzahl;
        if (Ziffer(v)) {
          ++gesetzt;
          b.Opt[z][s] = 0;
          anzahl = 0;
        } else {
          const Maske m = b.Opt[z][s] & kAlleOptionen;
          const int anz = AnzahlOptionen(m);
          anzahl = anz;
          if (anz == 0) {
            v = 0;
            e.Wid = true;
          } else if (anz == 1) {
            const int n = std::countr_zero(unsigned(m));
            v = n;
            b.Opt[z][s] &= Maske(~Bit(n));
            anzahl = 0;
            b.ClZiffer[z][s] = Farben::Aqua;
            ++platziert;
          } else if (anz < e.AnzMin && !RatenVergeben[z][s]) {
            e.ZMin = z;
            e.SpMin = s;
            e.AnzMin = anz;
          }
        }
        kleiner |= anzahl < vorher;
        zeile += anzahl;
        spalte[std::size_t(s)] += anzahl;
        const unsigned bit = 1u << v;
        zeilenZiffern |= bit;
        spaltenZiffern[std::size_t(s)] |= bit;
        boxBits |= bit;
      }
      boxZiffern[std::size_t((z - 1) / 3 * 3 + (s0 - 1) / 3)] |= boxBits;
    }
    b.AnzOptionen[z][10] = zeile;
    gesamt += zeile;
    verschiedene += AnzahlOptionen(Maske(zeilenZiffern));
  }
  for (int s = 1; s <= 9; ++s) b.AnzOptionen[10][s] = spalte[std::size_t(s)];
  b.AnzOptionen[10][10] = gesamt;
  // The same count of distinct digits per unit as in the consistency check.
  const int gefuellt = gesetzt + platziert;
  int spaltenVerschiedene = 0, boxVerschiedene = 0;
  for (int s = 1; s <= 9; ++s) spaltenVerschiedene += AnzahlOptionen(Maske(spaltenZiffern[std::size_t(s)]));
  for (const unsigned m : boxZiffern) boxVerschiedene += AnzahlOptionen(Maske(m));
  kons = verschiedene == gefuellt && spaltenVerschiedene == gefuellt && boxVerschiedene == gefuellt;
  // The second sweep finds the cells of the first unchanged: the placed ones are now filled with
  // no candidates and count 0, the others keep their counts and cannot improve the proposal. So
  // it only counts the placed digits as filled, which ends the repetition. A contradiction ends
  // it after the first sweep.
  AnzSetzungen = e.Wid ? gesetzt : gesetzt + platziert;
  return e;
}

bool Loeser::WenigerAlsNeun() const {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (!Ziffer(b_.SetzungenStart[z][s]) && b_.AnzOptionen[z][s] < 9) return true;
  return false;
}

void Loeser::KonvOptSchritt() {
  // The eliminations always run; the other checks as their boxes say when their turn comes.
  v_.Eliminationen();
  for (int nr = 4; nr <= 14; ++nr)
    if (auswahl_[std::size_t(nr)]) v_.Pruefung(nr);
}

KonvOptErgebnis Loeser::KonvOpt() {
  Brett& b = b_;
  KonvOptErgebnis e;
  // AnzOptBer's recount, without writing the edit: the attempt writes its own total when it ends.
  b.ZaehleOptionen();
  const Zaehlung eingang = Zellzahlen(b);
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
  int kons = -1;
  Fundweg* hoerer = v_.Hoerer();
  if (hoerer)
    hoerer->Neuanfang();
  else if (KonvOptMengen(st, verbess, kons))
    erf = AnzSetzungen > 80;
  while (!st.Wid && verbess && !erf) {
    KonvOptSchritt();
    st = Status(verbess, kons);
    // The singles the status evaluation placed are findings of their own for whoever listens.
    if (hoerer) hoerer->Beendet(kEinzigeOption);
    erf = AnzSetzungen > 80;
  }
  e.Widerspruch = st.Wid;
  // The check once more on the completed board: its result came with the last sweep.
  if (erf && !st.Wid && kons == 0) e.Widerspruch = true;
  e.Erfolg = erf && !e.Widerspruch;
  e.Verbesserung = IrgendeineKleiner(b, eingang);
  e.ZMin = st.ZMin;
  e.SpMin = st.SpMin;
  e.AnzMin = st.AnzMin;
  beob_->Kandidaten(b.AnzOptionen[10][10]);
  return e;
}
