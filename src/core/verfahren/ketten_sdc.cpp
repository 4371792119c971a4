// Sue de Coq: two or three cells where a box meets a line hold at least two digits more than
// cells. Cells of the rest of the line and of the rest of the box, with no digit in common
// between the two, make up the difference: all of them together hold as many digits as cells,
// and no digit can stand twice among them, so each stands once. A digit not in the box's part
// then lies in the line's, and the other way round.

#include "verfahren/ketten.h"
#include "verfahren/ketten_graph.h"

using namespace Ketten;
using namespace Zellmengen;

namespace {

struct Teil {
  std::array<int, 9> Zellen{};
  int Anz = 0;
};

// The digits of each subset of the cells of t, by subset.
std::array<Maske, 512> Teilziffern(const Graph& g, const Teil& t) {
  std::array<Maske, 512> r{};
  for (unsigned w = 1; w < (1u << t.Anz); ++w) {
    const int j = __builtin_ctz(w);
    r[w] = Maske(r[w & (w - 1)] | g.Opt[std::size_t(t.Zellen[std::size_t(j)])]);
  }
  return r;
}

Zellmenge Menge(const Teil& t, unsigned w) {
  Zellmenge m{};
  for (int j = 0; j < t.Anz; ++j)
    if (w >> j & 1) m = m | Einzeln(t.Zellen[std::size_t(j)]);
  return m;
}

Zellgruppe Gruppe(const Graph& g, Zellmenge m) {
  Zellgruppe gr;
  JedeZelle(m, [&](int i) {
    gr.Zellen.push_back(OrtVon(i));
    gr.Ziffern |= g.Opt[std::size_t(i)];
  });
  return gr;
}

}  // namespace

bool SueDeCoq(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  const Graph g = Baue(b, false, false);
  int bestZellen = 1 << 30;
  for (int q = 0; q < 9; ++q)
    for (int l = 0; l < 6; ++l) {
      const int linie = l < 3 ? q / 3 * 3 + l : 9 + q % 3 * 3 + l - 3;
      const Zellmenge box = kEinheit[std::size_t(18 + q)], zeile = kEinheit[std::size_t(linie)];
      Teil mitte, rest, block;
      auto sammle = [&](Zellmenge m, Teil& t) {
        JedeZelle(m, [&](int i) {
          if (g.Opt[std::size_t(i)] != 0) t.Zellen[std::size_t(t.Anz++)] = i;
        });
      };
      sammle(box & zeile, mitte);
      sammle(Ohne(zeile, box), rest);
      sammle(Ohne(box, zeile), block);
      if (mitte.Anz < 2) continue;
      const auto dMitte = Teilziffern(g, mitte), dRest = Teilziffern(g, rest), dBlock = Teilziffern(g, block);
      for (unsigned c = 1; c < (1u << mitte.Anz); ++c) {
        const int nc = __builtin_popcount(c);
        if (nc < 2 || AnzahlOptionen(dMitte[c]) < nc + 2) continue;
        for (unsigned a = 1; a < (1u << rest.Anz); ++a) {
          const int na = __builtin_popcount(a);
          if (!(dRest[a] & dMitte[c])) continue;
          for (unsigned k = 1; k < (1u << block.Anz); ++k) {
            const int nk = __builtin_popcount(k);
            const Maske alle = Maske(dMitte[c] | dRest[a] | dBlock[k]);
            if (nc + na + nk >= bestZellen || (dRest[a] & dBlock[k]) || !(dBlock[k] & dMitte[c]) ||
                AnzahlOptionen(alle) != nc + na + nk)
              continue;
            const Zellmenge mc = Menge(mitte, c), ma = Menge(rest, a), mk = Menge(block, k);
            Feld9x9<Maske> strich{};
            bool etwas = false;
            auto streiche = [&](Zellmenge wo, Maske ziffern) {
              JedeZelle(wo, [&](int i) {
                const Maske m = Maske(g.Opt[std::size_t(i)] & ziffern);
                strich[OrtVon(i).Z][OrtVon(i).S] |= m;
                etwas |= m != 0;
              });
            };
            streiche(Ohne(zeile, mc | ma), Maske(alle & ~dBlock[k]));
            streiche(Ohne(box, mc | mk), Maske(alle & ~dRest[a]));
            if (!etwas) continue;
            bestZellen = nc + na + nk;
            f.Gestrichen = {};
            f.AnzZellen = f.AnzEinheiten = 0;
            f.Gruppen.clear();
            f.NeueEinheit(linie < 9 ? 1 : 2, linie % 9 + 1);
            f.NeueEinheit(3, q + 1);
            JedeZelle(mc | ma | mk, [&](int i) { f.NeueZelle(OrtVon(i).Z, OrtVon(i).S); });
            for (Zellmenge m : {mc, ma, mk}) f.Gruppen.push_back(Gruppe(g, m));
            f.Ziffern = alle;
            UebernimmStriche(f, strich);
          }
        }
      }
    }
  return bestZellen < (1 << 30);
}
