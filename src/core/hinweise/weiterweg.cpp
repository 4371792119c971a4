#include "hinweise/weiterweg.h"

#include "hinweise/naechster_schritt.h"
#include "verfahren/verfahren.h"

void SchrittAnwenden(Brett& b, const Fund& f) {
  f.WendeAn(b);
  if (f.Ziffer != 0) b.Setzungen[f.Platz.Z][f.Platz.S] = f.Ziffer;
  b.ZaehleOptionen();
}

bool Ausgefuellt(const Brett& b) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (b.Setzungen[z][s] == 0) return false;
  return true;
}

namespace {

// Takes b along the steps of the fourteen until none makes progress, appending them to the path
// when one is given.
void Vierzehn(Brett& b, std::vector<Weiterfund>* schritte) {
  while (const auto f = NaechsterSchritt::Suche(b)) {
    if (schritte) {
      Weiterfund w;
      static_cast<Fund&>(w) = *f;
      schritte->push_back(w);
    }
    SchrittAnwenden(b, *f);
  }
}
}  // namespace

Weiterweg BerechneWeiterweg(const Feld9x9<int>& startwerte, const Weiterkontext& k) {
  Weiterweg w;
  Brett b;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = startwerte[z][s];
      b.Setzungen[z][s] = v >= 1 && v <= 9 ? v : 0;
      b.Opt[z][s] = kAlleOptionen;
    }
  b.ZaehleOptionen();
  Vierzehn(b, nullptr);
  w.AnfangSetzungen = b.Setzungen;
  w.AnfangOpt = b.Opt;
  while (!Ausgefuellt(b)) {
    const auto f = SucheWeiter(b, k);
    if (!f) break;
    w.Schritte.push_back(*f);
    ++w.AnzWeitere;
    if (f->Verfahren > w.Schwerstes) w.Schwerstes = f->Verfahren;
    SchrittAnwenden(b, *f);
    Vierzehn(b, &w.Schritte);
  }
  w.Geloest = Ausgefuellt(b);
  if (!w.Geloest) w.Raten = NaechsterSchritt::Ratefeld(b);
  return w;
}
