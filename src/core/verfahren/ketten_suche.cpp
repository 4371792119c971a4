// The breadth-first search of alternating chains, shared by the X-, XY-, alternating and grouped
// chains: each start's first chain that strikes is its shortest, and a start's search stops at
// the length of the best chain so far.

#include <algorithm>

#include "verfahren/ketten_graph.h"

namespace Ketten {

namespace {

// The edges of node von lie from Anfang[von] up to Anfang[von + 1], so Anfang needs one entry more
// than there are nodes.
bool SchwachVerbunden(const Graph& g, int von, int nach, uint8_t schwach) {
  for (uint32_t e = g.Anfang[std::size_t(von)]; e < g.Anfang[std::size_t(von) + 1]; ++e)
    if (g.Kanten[e].Nach == nach && (g.Kanten[e].Art & schwach)) return true;
  return false;
}

struct Bester {
  int Laenge = 1 << 30;
  std::vector<int> Zustaende;  // node 2 k + 1 true, 2 k false, from the start
  bool Schleife = false;
  bool Setzt = false;
  Feld9x9<Maske> Strich{};
};

}  // namespace

// Assumes each node false in turn and follows strong links to true and weak links to false; if the
// start is false, a true state reached must hold, so start or end is true. When nothing strikes, f
// stays untouched.
bool SucheAlternierend(const Graph& g, const Kettenart& art, Weiterfund& f) {
  const int anz = int(g.Knoten.size());
  // stempel names the start that last reached a state, so nothing is cleared between starts; vor
  // and tiefe count only where the stamp matches.
  std::vector<int> vor(std::size_t(2 * anz)), tiefe(std::size_t(2 * anz)), stempel(std::size_t(2 * anz), -1);
  std::vector<int> schlange(std::size_t(2 * anz));
  std::vector<int> pfad;
  Bester best;
  for (int start = 0; start < anz; ++start) {
    int kopf = 0, ende = 0;
    const int s0 = 2 * start;
    stempel[std::size_t(s0)] = start;
    tiefe[std::size_t(s0)] = 0;
    vor[std::size_t(s0)] = -1;
    schlange[std::size_t(ende++)] = s0;
    bool gefunden = false;
    while (kopf < ende && !gefunden) {
      const int s = schlange[std::size_t(kopf++)];
      const int k = s / 2, t = tiefe[std::size_t(s)];
      const bool an = s & 1;
      // True states lie at odd depths, so 3 (strong, weak, strong) is the shortest chain tested;
      // depth 1 is a single strong link.
      if (an && t >= 3 && t < best.Laenge) {
        const GKnoten &a = g.Knoten[std::size_t(start)], &e = g.Knoten[std::size_t(k)];
        // False leads to true: the candidate is the cell's digit.
        const bool setzt = k == start && start < g.AnzEinzel;
        // The chain closes into a loop: of each weak link one end is true.
        const bool schleife = !setzt && SchwachVerbunden(g, k, start, art.Schwach);
        const bool enden = !art.GleicheEnden || a.N == e.N;
        if (setzt || schleife || (enden && GemeinsamGesehen(g, a, e, nullptr))) {
          pfad.clear();
          bool gruppe = false;
          for (int x = s; x >= 0; x = vor[std::size_t(x)]) {
            pfad.push_back(x);
            gruppe |= x / 2 >= g.AnzEinzel;
          }
          std::reverse(pfad.begin(), pfad.end());
          Feld9x9<Maske> strich{};
          bool etwas = !setzt && enden && GemeinsamGesehen(g, a, e, &strich);
          // Weak links run from odd to even positions: a path of 6 states gives the pairs 1-2 and
          // 3-4. The closing link was handled with the ends above.
          if (schleife)
            for (std::size_t p = 1; p + 1 < pfad.size(); p += 2)
              etwas |= GemeinsamGesehen(g, g.Knoten[std::size_t(pfad[p] / 2)],
                                        g.Knoten[std::size_t(pfad[p + 1] / 2)], &strich);
          // The closing link counts too: a loop found at depth 3 has length 4 and loses to an open
          // chain of 3.
          const int laenge = t + (schleife ? 1 : 0);
          if ((etwas || setzt) && (!art.MussGruppe || gruppe) && laenge < best.Laenge) {
            best.Laenge = laenge;
            best.Zustaende = pfad;
            best.Schleife = schleife;
            best.Setzt = setzt;
            best.Strich = strich;
            gefunden = true;
          }
        }
      }
      // Successors would lie at t + 1, and only a shorter chain can replace the best; equal
      // lengths keep the earlier start.
      if (t + 1 >= best.Laenge) continue;
      const uint8_t folge = an ? art.Schwach : art.Stark;
      for (uint32_t e = g.Anfang[std::size_t(k)]; e < g.Anfang[std::size_t(k) + 1]; ++e) {
        if (!(g.Kanten[e].Art & folge)) continue;
        // From false state 6 (node 3), a strong link to node 5 gives 11, true; from there a weak
        // link to node 2 gives 4, false.
        const int n = 2 * g.Kanten[e].Nach + (an ? 0 : 1);
        if (stempel[std::size_t(n)] == start) continue;
        stempel[std::size_t(n)] = start;
        tiefe[std::size_t(n)] = t + 1;
        vor[std::size_t(n)] = s;
        schlange[std::size_t(ende++)] = n;
      }
    }
  }
  if (best.Zustaende.empty()) return false;
  std::vector<Verbindung> kette;
  // A link that leaves a false state is strong, so the flags alternate, beginning and ending with
  // true.
  for (std::size_t p = 0; p + 1 < best.Zustaende.size(); ++p)
    kette.push_back({AlsKnoten(g.Knoten[std::size_t(best.Zustaende[p] / 2)]),
                     AlsKnoten(g.Knoten[std::size_t(best.Zustaende[p + 1] / 2)]),
                     (best.Zustaende[p] & 1) == 0});
  if (best.Schleife) kette.push_back({kette.back().Nach, kette.front().Von, false});
  SchreibeKette(f, kette);
  // Setzt requires start < AnzEinzel, so the node is no group and its first cell is the place;
  // best.Strich is empty then.
  if (best.Setzt) {
    const GKnoten& k = g.Knoten[std::size_t(best.Zustaende.front() / 2)];
    f.Platz = OrtVon(k.Zelle[0]);
    f.Ziffer = k.N;
  }
  UebernimmStriche(f, best.Strich);
  return true;
}

}  // namespace Ketten
