// The alternating chains by the links they may use: of one digit (X-chain), through cells of two
// candidates (XY-chain), of any kind (alternating inference chains and nice loops), and with
// groups of cells as nodes.

#include "verfahren/ketten.h"
#include "verfahren/ketten_graph.h"

using namespace Ketten;

bool XKette(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  return SucheAlternierend(Baue(b, false), {kStarkEinheit, kSchwachEinheit}, f);
}

bool XYKette(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  return SucheAlternierend(Baue(b, false), {kStarkZelle, kSchwachEinheit, false, true}, f);
}

bool AlternierendeKette(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  return SucheAlternierend(Baue(b, false), {}, f);
}

bool GruppierteKette(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  return SucheAlternierend(Baue(b, true), {kAlleStarken, kAlleSchwachen, true}, f);
}
