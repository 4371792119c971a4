/*
 * Turns a board into a graph of candidates, and turns chains and strikes back into a finding. Baue
 * first numbers the nodes, then collects links as loose records and finally sorts them by source
 * node, so node numbers must stay fixed once links exist. GemeinsamGesehen reads such a graph to
 * derive strikes from two nodes, while SchreibeKette and UebernimmStriche fill the Weiterfund.
 */
#include "verfahren/ketten_graph.h"

#include <algorithm>

namespace Ketten {

using namespace Zellmengen;

// Each cell enters three sets: cell 40 (row 5, column 5, box 4 counted from 0) goes into units 4,
// 13 and 22.
const std::array<Zellmenge, 27> kEinheit = [] {
  std::array<Zellmenge, 27> t{};
  for (int i = 0; i < 81; ++i) {
    const Zelle& c = kZellen[std::size_t(i)];
    for (int u : {c.z - 1, 9 + c.s - 1, 18 + c.q}) t[std::size_t(u)] = t[std::size_t(u)] | Einzeln(i);
  }
  return t;
}();

namespace {

// The units (as bits 0..26) that hold every cell of m.
uint32_t EinheitenVon(Zellmenge m) {
  uint32_t r = 0;
  // A unit counts when no cell of m lies outside it.
  for (int u = 0; u < 27; ++u)
    if (Leer(Ohne(m, kEinheit[std::size_t(u)]))) r |= uint32_t(1) << u;
  return r;
}

// A link that still carries its source; in the finished graph the source follows from the position
// in Kanten.
struct Roh {
  uint16_t Von, Nach;
  uint8_t Art;
};

}  // namespace

Graph Baue(const Brett& b, bool gruppen, bool kanten) {
  Graph g;
  // 0 is a valid node number, so absent candidates need -1.
  g.Einzel.fill(-1);
  for (int i = 0; i < 81; ++i) {
    const Ort o = OrtVon(i);
    // A filled cell gets an empty mask and thus no nodes, links or strikes.
    g.Opt[std::size_t(i)] = b.Setzungen[o.Z][o.S] == 0 ? Maske(b.Opt[o.Z][o.S] & kAlleOptionen) : Maske(0);
    for (int n = 1; n <= 9; ++n)
      if (g.Opt[std::size_t(i)] & Bit(n)) {
        // Taken before the push_back, so the size is the new node's number; digit 3 of cell 10 is
        // found at 92.
        g.Einzel[std::size_t(9 * i + n - 1)] = int16_t(g.Knoten.size());
        GKnoten k;
        k.N = uint8_t(n);
        k.Anz = 1;
        k.Zelle[0] = uint8_t(i);
        k.Menge = Einzeln(i);
        k.Sicht = kNachbarn[std::size_t(i)];
        g.Knoten.push_back(k);
        g.Kand[std::size_t(n)] = g.Kand[std::size_t(n)] | Einzeln(i);
      }
  }
  g.AnzEinzel = int(g.Knoten.size());
  if (gruppen)
    for (int n = 1; n <= 9; ++n)
      for (int q = 0; q < 9; ++q)
        for (int l = 0; l < 6; ++l) {
          // The three rows, then the three columns through box q.
          const int linie = l < 3 ? q / 3 * 3 + l : 9 + q % 3 * 3 + l - 3;
          // Box 5 gives linie 4 (row 5) for l = 1 and 16 (column 8) for l = 4.
          const Zellmenge m =
              g.Kand[std::size_t(n)] & kEinheit[std::size_t(18 + q)] & kEinheit[std::size_t(linie)];
          // A lone cell already has its single node.
          if (Zahl(m) < 2) continue;
          GKnoten k;
          k.N = uint8_t(n);
          k.Sicht = kAlle;
          JedeZelle(m, [&](int i) {
            k.Zelle[k.Anz++] = uint8_t(i);
            k.Sicht = k.Sicht & kNachbarn[std::size_t(i)];
          });
          k.Menge = m;
          g.Knoten.push_back(k);
        }

  // Anfang and Kanten stay empty here, so such a graph must not be walked by links.
  if (!kanten) return g;
  std::vector<Roh> roh;
  roh.reserve(g.Knoten.size() * 24);
  // In a cell every two candidates exclude each other; of exactly two, one is true.
  for (int i = 0; i < 81; ++i) {
    const Maske m = g.Opt[std::size_t(i)];
    const uint8_t art =
        AnzahlOptionen(m) == 2 ? uint8_t(kSchwachZelle | kStarkZelle) : uint8_t(kSchwachZelle);
    // Both orders of a pair are visited, which gives each link its opposite direction.
    for (int a = 1; a <= 9; ++a)
      for (int c = 1; c <= 9; ++c)
        if (a != c && (m & Bit(a)) && (m & Bit(c)))
          roh.push_back({uint16_t(g.Einzel[std::size_t(9 * i + a - 1)]),
                         uint16_t(g.Einzel[std::size_t(9 * i + c - 1)]), art});
  }
  // In a unit two disjoint nodes of a digit exclude each other; each pair once, strong when in
  // any unit they share they are the digit's only places.
  std::vector<uint32_t> einheiten(g.Knoten.size());
  for (std::size_t k = 0; k < g.Knoten.size(); ++k) {
    const GKnoten& x = g.Knoten[k];
    if (x.Anz == 1) {
      const Zelle& c = kZellen[x.Zelle[0]];
      einheiten[k] = uint32_t(1) << (c.z - 1) | uint32_t(1) << (9 + c.s - 1) | uint32_t(1) << (18 + c.q);
    } else {
      einheiten[k] = EinheitenVon(x.Menge);
    }
  }
  std::vector<uint16_t> drin;
  for (int n = 1; n <= 9; ++n)
    for (int u = 0; u < 27; ++u) {
      drin.clear();
      JedeZelle(g.Kand[std::size_t(n)] & kEinheit[std::size_t(u)],
                [&](int i) { drin.push_back(uint16_t(g.Einzel[std::size_t(9 * i + n - 1)])); });
      for (std::size_t k = std::size_t(g.AnzEinzel); k < g.Knoten.size(); ++k)
        if (g.Knoten[k].N == n && (einheiten[k] >> u & 1)) drin.push_back(uint16_t(k));
      for (std::size_t x = 0; x < drin.size(); ++x)
        for (std::size_t y = 0; y < drin.size(); ++y) {
          const GKnoten &a = g.Knoten[drin[x]], &c = g.Knoten[drin[y]];
          const uint32_t geteilt = einheiten[drin[x]] & einheiten[drin[y]];
          // Cells 0 and 1 share row unit 0 and box unit 18; only the lowest shared unit records
          // the pair, so it is not linked twice. Both nodes lie in u, so geteilt is never 0 for
          // the bit search.
          if (x == y || !Leer(a.Menge & c.Menge) || __builtin_ctz(geteilt) != u) continue;
          uint8_t art = kSchwachEinheit;
          // All shared units are tested, because a pair recorded at its row may be the digit's
          // only places in the box alone.
          for (uint32_t v = geteilt; v != 0; v &= v - 1)
            if (Gleich(g.Kand[std::size_t(n)] & kEinheit[std::size_t(__builtin_ctz(v))], a.Menge | c.Menge))
              art |= kStarkEinheit;
          roh.push_back({drin[x], drin[y], art});
        }
    }
  // By node, in the order they were found.
  g.Anfang.assign(g.Knoten.size() + 1, 0);
  // Counts are stored one place further on, so that the running sum yields start positions: 2, 0
  // and 3 links give Anfang 0, 2, 2, 5.
  for (const Roh& r : roh) ++g.Anfang[r.Von + 1u];
  for (std::size_t k = 0; k < g.Knoten.size(); ++k) g.Anfang[k + 1] += g.Anfang[k];
  g.Kanten.resize(roh.size());
  // A copy serves as write positions, since Anfang itself must keep the starts.
  std::vector<uint32_t> frei(g.Anfang.begin(), g.Anfang.end() - 1);
  for (const Roh& r : roh) g.Kanten[frei[r.Von]++] = {r.Nach, r.Art};
  return g;
}

Knoten AlsKnoten(const GKnoten& k) {
  Knoten r;
  r.N = k.N;
  r.AnzZellen = uint8_t(std::min<int>(k.Anz, 3));
  for (std::size_t j = 0; j < r.AnzZellen; ++j) r.Zellen[j] = OrtVon(k.Zelle[j]);
  return r;
}

bool GemeinsamGesehen(const Graph& g, const GKnoten& a, const GKnoten& b, Feld9x9<Maske>* strich) {
  bool etwas = false;
  auto streiche = [&](int i, Maske m) {
    if (m == 0) return;
    etwas = true;
    if (strich) (*strich)[OrtVon(i).Z][OrtVon(i).S] |= m;
  };
  // Sicht leaves out a node's own cells, so neither a nor b is struck itself.
  if (a.N == b.N) {
    const Zellmenge wo = a.Sicht & b.Sicht & g.Kand[a.N];
    if (!strich) return !Leer(wo);
    JedeZelle(wo, [&](int i) { streiche(i, Bit(a.N)); });
    return etwas;
  }
  // With different digits, only two single candidates lead to a strike.
  if (a.Anz != 1 || b.Anz != 1) return false;
  const int i = a.Zelle[0], j = b.Zelle[0];
  if (i == j) {
    streiche(i, Maske(g.Opt[std::size_t(i)] & ~Bit(a.N) & ~Bit(b.N)));
  } else if (Enthaelt(kNachbarn[std::size_t(i)], j)) {
    // If a is true, cell i holds a.N; if b is true, i sees b.N in j. Either way b.N cannot stand
    // in i, and the same holds for a.N in j.
    streiche(i, Maske(g.Opt[std::size_t(i)] & Bit(b.N)));
    streiche(j, Maske(g.Opt[std::size_t(j)] & Bit(a.N)));
  }
  return etwas;
}

void SchreibeKette(Weiterfund& f, const std::vector<Verbindung>& kette) {
  f.Kette = kette;
  bool an = false;
  auto merke = [&](const Knoten& k, bool ein) {
    f.Ziffern |= Bit(k.N);
    for (int j = 0; j < k.AnzZellen; ++j) {
      const Ort o = k.Zellen[std::size_t(j)];
      (ein ? f.FarbeEin : f.FarbeAus)[o.Z][o.S] |= Bit(k.N);
      // Neighbouring links usually share a node, so its cells come by twice but are listed once.
      // When f.Zellen is full, further cells are still coloured, just not listed.
      bool schon = false;
      for (int c = 0; c < f.AnzZellen; ++c)
        schon |= f.Zellen[std::size_t(c)].Z == o.Z && f.Zellen[std::size_t(c)].S == o.S;
      if (!schon && f.AnzZellen < int(f.Zellen.size())) f.NeueZelle(o.Z, o.S);
    }
  };
  for (const Verbindung& v : kette) {
    // A strong link leads from a false node to a true one; a weak one from true to false.
    an = v.Stark;
    merke(v.Von, !an);
    merke(v.Nach, an);
  }
}

bool UebernimmStriche(Weiterfund& f, const Feld9x9<Maske>& strich) {
  bool etwas = false;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      // Overwrites instead of adding, so strikes already in f are lost even when strich is empty.
      f.Gestrichen[z][s] = strich[z][s];
      etwas |= strich[z][s] != 0;
    }
  return etwas;
}

}  // namespace Ketten
