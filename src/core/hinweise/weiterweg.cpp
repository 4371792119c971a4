/*
 * Walks a board forward one deduction at a time and records the steps. Both walks share a loop:
 * HinweisSchritt finds a step, the step is recorded, SchrittAnwenden applies it, and this repeats
 * until the board is full or nothing is found. One walk starts from a board as it stands and also
 * stops at a cell without candidates; the other builds its board from start values.
 */
#include "hinweise/weiterweg.h"

#include "hinweise/naechster_schritt.h"
#include "verfahren/verfahren.h"

void SchrittAnwenden(Brett& b, const Fund& f) {
  f.WendeAn(b);
  if (f.Ziffer != 0) b.Setzungen[f.Platz.Z][f.Platz.S] = f.Ziffer;
  // Comes last so that the counting sees both the strikes and the new digit.
  b.ZaehleOptionen();
}

bool Ausgefuellt(const Brett& b) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (b.Setzungen[z][s] == 0) return false;
  return true;
}

namespace {
// The first empty cell without a candidate, row by row; row 0 when there is none.
Ort OhneOption(const Brett& b) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (b.Setzungen[z][s] == 0 && (b.Opt[z][s] & kAlleOptionen) == 0) return {uint8_t(z), uint8_t(s)};
  return {};
}
}  // namespace

Hinweisweg BerechneHinweisweg(const Brett& start, const Weiterkontext& k) {
  Hinweisweg w;
  Brett b = start;
  b.ZaehleOptionen();
  // Looked for before the first step too: a board that already has such a cell yields no steps.
  w.Widerspruch = OhneOption(b);
  while (w.Widerspruch.Z == 0 && !Ausgefuellt(b)) {
    const std::optional<Weiterfund> f = HinweisSchritt(b, k);
    if (!f) {
      w.Raten = NaechsterSchritt::Ratefeld(b);
      break;
    }
    w.Schritte.push_back(*f);
    SchrittAnwenden(b, *f);
    w.Widerspruch = OhneOption(b);
  }
  w.Geloest = Ausgefuellt(b) && w.Widerspruch.Z == 0;
  return w;
}

Weiterweg BerechneWeiterweg(const Feld9x9<int>& startwerte, const Weiterkontext& k) {
  Weiterweg w;
  Brett b;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = startwerte[z][s];
      // Values outside 1 to 9 count as empty.
      b.Setzungen[z][s] = v >= 1 && v <= 9 ? v : 0;
      b.Opt[z][s] = kAlleOptionen;
    }
  b.ZaehleOptionen();
  // The ladder's own steps come first and are not recorded again.
  while (const auto f = NaechsterSchritt::Suche(b)) SchrittAnwenden(b, *f);
  w.AnfangSetzungen = b.Setzungen;
  w.AnfangOpt = b.Opt;
  while (!Ausgefuellt(b)) {
    const auto f = HinweisSchritt(b, k);
    if (!f) break;
    w.Schritte.push_back(*f);
    // Steps with number 0 are recorded but neither counted nor ranked.
    if (f->Verfahren != 0) {
      ++w.AnzWeitere;
      if (f->Verfahren > w.Schwerstes) w.Schwerstes = f->Verfahren;
    }
    SchrittAnwenden(b, *f);
  }
  w.Geloest = Ausgefuellt(b);
  if (!w.Geloest) w.Raten = NaechsterSchritt::Ratefeld(b);
  return w;
}
