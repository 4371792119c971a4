#pragma once
// The graph the chains walk: the candidates of the empty cells (and, when asked, groups of two or
// three cells of one box in one line holding a digit) as nodes, with their strong and weak links,
// and what all chain techniques share to write a finding.

#include <array>
#include <cstdint>
#include <vector>

#include "solver/zellmenge.h"
#include "verfahren/weiterfund.h"

namespace Ketten {

// Kinds of link as bits, so that each technique walks only the ones its pattern allows.
enum Verbindungsart : uint8_t {
  kStarkEinheit = 1,    // the only two places of a digit in a unit
  kStarkZelle = 2,      // the only two candidates of a cell
  kSchwachEinheit = 4,  // a digit in two places of a unit
  kSchwachZelle = 8,    // two candidates of one cell
};
constexpr uint8_t kAlleStarken = kStarkEinheit | kStarkZelle;
constexpr uint8_t kAlleSchwachen = kSchwachEinheit | kSchwachZelle;

struct Kante {
  uint16_t Nach = 0;
  uint8_t Art = 0;
};

struct GKnoten {
  uint8_t N = 0;
  uint8_t Anz = 0;
  std::array<uint8_t, 3> Zelle{};  // cell numbers 9 (row - 1) + (column - 1)
  Zellmenge Menge{};               // its cells
  Zellmenge Sicht{};               // the cells that see each of its cells, its own left out
};

// The 27 units: rows 0..8, columns 9..17, boxes 18..26.
extern const std::array<Zellmenge, 27> kEinheit;

struct Graph {
  // The single candidates first, by cell and digit; the groups after them.
  std::vector<GKnoten> Knoten;
  int AnzEinzel = 0;
  // The links of node k are Kanten[Anfang[k]] up to Kanten[Anfang[k + 1]].
  std::vector<uint32_t> Anfang;
  std::vector<Kante> Kanten;
  // The node of candidate n of cell i at 9 i + n - 1, or -1.
  std::array<int16_t, 729> Einzel{};
  // The cells that have digit n as a candidate, at n.
  std::array<Zellmenge, 10> Kand{};
  std::array<Maske, 81> Opt{};
};

// Without kanten only the nodes: what the almost locked sets need.
Graph Baue(const Brett& b, bool gruppen, bool kanten = true);

inline int Zahl(Zellmenge m) {
  return __builtin_popcountll(m.W[0]) + __builtin_popcountll(m.W[1]);
}
inline bool Gleich(Zellmenge a, Zellmenge b) {
  return Zellmengen::Leer(Zellmengen::Ohne(a, b)) && Zellmengen::Leer(Zellmengen::Ohne(b, a));
}

Knoten AlsKnoten(const GKnoten& k);
inline Ort OrtVon(int i) {
  return {uint8_t(i / 9 + 1), uint8_t(i % 9 + 1)};
}

// Strikes into strich what cannot be true when one of a and b is: the candidates that see both
// (of their digit, or the other digits of their one cell). Returns whether there is any; without
// strich it only looks.
bool GemeinsamGesehen(const Graph& g, const GKnoten& a, const GKnoten& b, Feld9x9<Maske>* strich);

// Writes a chain's links into f, and its cells, digits and the two colours (on and off).
void SchreibeKette(Weiterfund& f, const std::vector<Verbindung>& kette);
// Takes the strikes into f; whether there is one.
bool UebernimmStriche(Weiterfund& f, const Feld9x9<Maske>& strich);

// What a kind of alternating chain may use: the kinds of its strong and weak links, whether it
// must pass a group, and whether its two ends must be one digit (an XY-chain's must).
struct Kettenart {
  uint8_t Stark = kAlleStarken, Schwach = kAlleSchwachen;
  bool MussGruppe = false, GleicheEnden = false;
};

// The alternating chains: from a node assumed false, strong links make a node true, weak links
// make the next one false. The shortest chain that strikes something, ties by the first node,
// goes into f.
bool SucheAlternierend(const Graph& g, const Kettenart& art, Weiterfund& f);

}  // namespace Ketten
