#pragma once
// What the fuzz targets of the solutions file check of every variant they read.

#include "solver/loesdatei.h"
#include "store/brettbloecke.h"

namespace fuzz {

// Every field but the number, which a block takes from its position in the file.
inline bool Gleich(const TLoes& a, const TLoes& b) {
  VarianteWeit x = a.Weit(), y = b.Weit();
  x.LoesNummer = y.LoesNummer = 0;
  return x == y;
}

inline bool Vernuenftig(const TLoes& v) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      if (v.LoesSetzungen(z, s) > 9) return false;
      if (v.LoesSchritt(z, s) < 0 || v.LoesSchritt(z, s) > Brettbloecke::kMaxSchritt) return false;
      if ((v.LoesOptionen(z, s) & ~kAlleOptionen) != 0) return false;
    }
  for (int r = 1; r <= 81; ++r) {
    const RateEbene e = v.Raten(r);
    if (e.ZRaten > 9 || e.SpRaten > 9 || e.OptRaten > 9) return false;
    for (int j = 1; j <= 8; ++j)
      if (e.BlOptRaten(j) > 9) return false;
  }
  return true;
}

}  // namespace fuzz
