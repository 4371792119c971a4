// Any bytes as a solutions file: every variant read must hold sane values and must come back
// unchanged when it is written and read again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "solver/loesdatei.h"
#include "textdatei/textdatei.h"

namespace {

// Every field but the number, which a block takes from its position in the file.
bool Gleich(const TLoes& a, const TLoes& b) {
  VarianteWeit x = a.Weit(), y = b.Weit();
  x.LoesNummer = y.LoesNummer = 0;
  return x == y;
}

bool Vernuenftig(const TLoes& v) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      if (v.LoesSetzungen(z, s) > 9) return false;
      if (v.LoesSchritt(z, s) < 0 || v.LoesSchritt(z, s) > LoesDateiFormat::kMaxSchritt) return false;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  // Every variant costs a full round trip: inputs beyond two variants and a half only slow the
  // search down without reaching any other code.
  constexpr std::size_t kMaxBytes = 8 << 10;
  if (groesse > kMaxBytes) return 0;
  const auto zeilen = Textdatei::InZeilen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  const auto varianten = LoesDateiFormat::Bloecke(zeilen);
  if (varianten.size() != (zeilen.empty() ? 0 : (zeilen.size() - 1) / LoesDateiFormat::kBlockZeilen))
    std::abort();
  for (std::size_t i = 0; i < varianten.size(); ++i) {
    const TLoes& v = varianten[i];
    if (!Vernuenftig(v)) std::abort();
    std::vector<std::string> datei{"Kopf"};
    const auto block = LoesDateiFormat::Block(v, i + 1, i + 1 == varianten.size());
    datei.insert(datei.end(), block.begin(), block.end());
    const auto wieder = LoesDateiFormat::Bloecke(datei);
    if (wieder.size() != 1 || !Gleich(wieder[0], v)) std::abort();
  }
  return 0;
}
