// Almost locked sets (n cells of a unit with n + 1 digits) linked by restricted common digits (a
// digit of two sets whose places in the one all see its places in the other, so that it is true
// in at most one of them): two sets (ALS-XZ), three around a pivot (ALS-XY-wing), and chains of
// four and more. Once a set loses its link digit it is locked, which carries the chain on; a
// digit of both ends then lies in one of them.

#include <algorithm>
#include <bit>

#include "verfahren/ketten.h"
#include "verfahren/ketten_graph.h"

using namespace Ketten;
using namespace Zellmengen;

namespace {

struct Als {
  Zellmenge Zellen{};
  Maske Ziffern = 0;
  int Anz = 0;
  std::array<Zellmenge, 10> Mit{};    // its cells with digit n
  std::array<Zellmenge, 10> Sicht{};  // the cells that see each of them
};

// Sets of up to this many cells; bigger ones rarely link and cost the most.
constexpr int kGroesste = 6;

std::vector<Als> AlleAls(const Graph& g) {
  std::vector<Als> r;
  for (int u = 0; u < 27; ++u) {
    std::array<int, 9> frei{};
    int anz = 0;
    JedeZelle(kEinheit[std::size_t(u)], [&](int i) {
      if (g.Opt[std::size_t(i)] != 0) frei[std::size_t(anz++)] = i;
    });
    for (unsigned wahl = 1; wahl < (1u << anz); ++wahl) {
      const int n = __builtin_popcount(wahl);
      if (n > kGroesste || n >= anz) continue;
      Als a;
      a.Anz = n;
      for (int j = 0; j < anz; ++j)
        if (wahl >> j & 1) {
          a.Zellen = a.Zellen | Einzeln(frei[std::size_t(j)]);
          a.Ziffern |= g.Opt[std::size_t(frei[std::size_t(j)])];
        }
      if (AnzahlOptionen(a.Ziffern) != n + 1) continue;
      // A set inside a row or column as well as a box is taken once, from the first unit.
      bool frueher = false;
      for (int v = 0; v < u; ++v) frueher |= Leer(Ohne(a.Zellen, kEinheit[std::size_t(v)]));
      if (frueher) continue;
      for (int d = 1; d <= 9; ++d) {
        if (!(a.Ziffern & Bit(d))) continue;
        a.Mit[std::size_t(d)] = a.Zellen & g.Kand[std::size_t(d)];
        a.Sicht[std::size_t(d)] = kAlle;
        JedeZelle(a.Mit[std::size_t(d)], [&](int i) {
          a.Sicht[std::size_t(d)] = a.Sicht[std::size_t(d)] & kNachbarn[std::size_t(i)];
        });
      }
      r.push_back(a);
    }
  }
  return r;
}

// The restricted common digits of two disjoint sets.
Maske Beschraenkt(const Als& a, const Als& b) {
  if (!Leer(a.Zellen & b.Zellen)) return 0;
  Maske r = 0;
  for (Maske gemein = a.Ziffern & b.Ziffern; gemein != 0; gemein &= Maske(gemein - 1)) {
    const int d = std::countr_zero(gemein);
    if (Leer(Ohne(a.Mit[std::size_t(d)], b.Sicht[std::size_t(d)]))) r |= Bit(d);
  }
  return r;
}

// Strikes digit d from the cells that see its places in both sets.
bool StreicheGesehen(const Graph& g, const Als& a, const Als& b, int d, Feld9x9<Maske>& strich) {
  bool etwas = false;
  JedeZelle(a.Sicht[std::size_t(d)] & b.Sicht[std::size_t(d)] & g.Kand[std::size_t(d)], [&](int i) {
    strich[OrtVon(i).Z][OrtVon(i).S] |= Bit(d);
    etwas = true;
  });
  return etwas;
}

// A link digit's places in a set as a node of the chain, when they fit one (up to three cells).
Knoten Stelle(const Als& a, int d) {
  Knoten k;
  k.N = uint8_t(d);
  JedeZelle(a.Mit[std::size_t(d)], [&](int i) {
    if (k.AnzZellen < 3) k.Zellen[k.AnzZellen++] = OrtVon(i);
  });
  return k;
}

void Schreibe(Weiterfund& f, const std::vector<const Als*>& kette, const std::vector<int>& verbindungen,
              const Feld9x9<Maske>& strich) {
  for (std::size_t j = 0; j < kette.size(); ++j) {
    Zellgruppe gruppe;
    JedeZelle(kette[j]->Zellen, [&](int i) {
      gruppe.Zellen.push_back(OrtVon(i));
      if (f.AnzZellen < int(f.Zellen.size())) f.NeueZelle(OrtVon(i).Z, OrtVon(i).S);
    });
    gruppe.Ziffern = kette[j]->Ziffern;
    f.Gruppen.push_back(gruppe);
  }
  for (std::size_t j = 0; j < verbindungen.size(); ++j) {
    f.Kette.push_back({Stelle(*kette[j], verbindungen[j]), Stelle(*kette[j + 1], verbindungen[j]), false});
    f.Ziffern |= Bit(verbindungen[j]);
  }
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) f.Ziffern |= strich[z][s];
  UebernimmStriche(f, strich);
}

struct Verweis {
  int Nach;
  int Ziffer;
};

// Chains of von to bis sets: each start's chains breadth first, over the set and the
// digit it was reached by; the fewest cells decide among chains of one length.
bool AlsKetten(const Brett& b, int von, int bis, Weiterfund& f) {
  const Graph g = Baue(b, false, false);
  const std::vector<Als> als = AlleAls(g);
  const int anz = int(als.size());
  std::vector<std::vector<Verweis>> nach(als.size());
  // A link holds both ways; each list still comes out by the other set's number.
  for (int x = 0; x < anz; ++x)
    for (int y = x + 1; y < anz; ++y) {
      if (!(als[std::size_t(x)].Ziffern & als[std::size_t(y)].Ziffern)) continue;
      const Maske r = Beschraenkt(als[std::size_t(x)], als[std::size_t(y)]);
      for (int d = 1; d <= 9; ++d)
        if (r & Bit(d)) {
          nach[std::size_t(x)].push_back({y, d});
          nach[std::size_t(y)].push_back({x, d});
        }
    }
  struct Zustand {
    int Set, Ziffer, Erste, Vor, Laenge, Zellen;
    Zellmenge Belegt;  // the cells of the sets on the way, which the next set may not share
  };
  int bestZellen = 1 << 30, bestLaenge = 1 << 30;
  std::vector<const Als*> bestKette;
  std::vector<int> bestVerb;
  Feld9x9<Maske> bestStrich{};
  std::vector<Zustand> zustaende;
  std::vector<int> besucht(std::size_t(anz) * 10, -1);
  for (int start = 0; start < anz; ++start) {
    const Als& a = als[std::size_t(start)];
    zustaende.clear();
    zustaende.push_back({start, 0, 0, -1, 1, a.Anz, a.Zellen});
    for (std::size_t k = 0; k < zustaende.size(); ++k) {
      const Zustand z = zustaende[k];
      if (z.Laenge > bestLaenge) break;
      if (z.Laenge >= von && (z.Laenge < bestLaenge || z.Zellen < bestZellen)) {
        // A digit of both ends other than the first and the last link lies in one of them.
        const Als& e = als[std::size_t(z.Set)];
        const Maske ende = Maske(a.Ziffern & e.Ziffern & ~Bit(z.Erste) & ~Bit(z.Ziffer));
        bool etwas = false;
        for (int d = 1; d <= 9; ++d)
          if (ende & Bit(d))
            etwas |= !Leer(a.Sicht[std::size_t(d)] & e.Sicht[std::size_t(d)] & g.Kand[std::size_t(d)]);
        if (etwas) {
          bestLaenge = z.Laenge;
          bestZellen = z.Zellen;
          bestStrich = {};
          for (int d = 1; d <= 9; ++d)
            if (ende & Bit(d)) StreicheGesehen(g, a, e, d, bestStrich);
          bestKette.clear();
          bestVerb.clear();
          for (int x = int(k); x >= 0; x = zustaende[std::size_t(x)].Vor) {
            bestKette.insert(bestKette.begin(), &als[std::size_t(zustaende[std::size_t(x)].Set)]);
            if (zustaende[std::size_t(x)].Vor >= 0)
              bestVerb.insert(bestVerb.begin(), zustaende[std::size_t(x)].Ziffer);
          }
        }
      }
      if (z.Laenge >= bis || z.Laenge >= bestLaenge) continue;
      for (const Verweis& v : nach[std::size_t(z.Set)]) {
        const std::size_t s = std::size_t(v.Nach) * 10 + std::size_t(v.Ziffer);
        const Als& n = als[std::size_t(v.Nach)];
        if (v.Ziffer == z.Ziffer || besucht[s] == start || !Leer(n.Zellen & z.Belegt)) continue;
        besucht[s] = start;
        zustaende.push_back({v.Nach, v.Ziffer, z.Vor < 0 ? v.Ziffer : z.Erste, int(k), z.Laenge + 1,
                             z.Zellen + n.Anz, z.Belegt | n.Zellen});
      }
    }
  }
  if (bestKette.empty()) return false;
  Schreibe(f, bestKette, bestVerb, bestStrich);
  return true;
}

}  // namespace

bool AlsXZ(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  const Graph g = Baue(b, false, false);
  const std::vector<Als> als = AlleAls(g);
  int bestZellen = 1 << 30;
  const Als *bestA = nullptr, *bestC = nullptr;
  int bestVerb = 0;
  Feld9x9<Maske> bestStrich{};
  for (std::size_t x = 0; x < als.size(); ++x)
    for (std::size_t y = x + 1; y < als.size(); ++y) {
      const Als &a = als[x], &c = als[y];
      if (a.Anz + c.Anz >= bestZellen || !(a.Ziffern & c.Ziffern)) continue;
      const Maske r = Beschraenkt(a, c);
      if (r == 0) continue;
      Feld9x9<Maske> strich{};
      bool etwas = false;
      const Maske gemein = a.Ziffern & c.Ziffern;
      if (AnzahlOptionen(r) == 1) {
        for (int d = 1; d <= 9; ++d)
          if ((gemein & Bit(d)) && !(r & Bit(d))) etwas |= StreicheGesehen(g, a, c, d, strich);
      } else {
        // Linked twice: neither set may lose both links, so each is locked without them; a link
        // digit lies in one of the two, every other digit in its own set.
        for (int d = 1; d <= 9; ++d) {
          if (r & Bit(d)) etwas |= StreicheGesehen(g, a, c, d, strich);
          for (const Als* s : {&a, &c})
            if ((s->Ziffern & Bit(d)) && !(r & Bit(d))) etwas |= StreicheGesehen(g, *s, *s, d, strich);
        }
      }
      if (!etwas) continue;
      bestZellen = a.Anz + c.Anz;
      bestA = &a;
      bestC = &c;
      bestVerb = std::countr_zero(r);
      bestStrich = strich;
    }
  if (!bestA) return false;
  Schreibe(f, {bestA, bestC}, {bestVerb}, bestStrich);
  return true;
}

bool AlsXYFluegel(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  return AlsKetten(b, 3, 3, f);
}

bool AlsKette(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  return AlsKetten(b, 4, 6, f);
}
