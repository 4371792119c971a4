#pragma once
// A further technique's pattern drawn over the grid picture: a line between every two linked
// candidates, solid for a strong link and dashed for a weak one, and the candidates of the two
// colours marked by shape as well as by colour (a filled square and an open one), so that they
// stay apart for eyes that do not tell the colours apart. The picture itself is always light,
// whatever the desktop's palette.

#include "display/geometrie.h"
#include "oberflaeche/farbe.h"
#include "verfahren/weiterfund.h"

class Oberflaeche;

namespace Kettenfarben {
constexpr Farbe Linie{0x009E73};  // bluish green: apart from the blue candidates and red frames
constexpr Farbe Ein{0xFFC20A};    // amber, filled behind the candidate
constexpr Farbe Aus{0x8E3B87};    // purple, an open square around the candidate
constexpr int Linienbreite = 2;
}  // namespace Kettenfarben

struct Bildpunkt {
  int x = 0, y = 0;
};

// The middle of candidate n's place in a cell, in picture pixels.
Bildpunkt KandidatMitte(const Geometrie& g, int z, int s, int n);
// Where a link ends at a chain point: the middle of its candidate, or of the candidates of a group.
Bildpunkt KnotenMitte(const Geometrie& g, const Knoten& k);

// Draws the colour marks and then the links of f onto the grid picture; nothing for a finding
// that has neither.
void ZeichneKette(Oberflaeche& o, const Geometrie& g, const Weiterfund& f);
