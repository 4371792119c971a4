// Any bytes as a solutions file: every variant read must hold sane values and must come back
// unchanged when it is written and read again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "loesdatei_hilfe.h"
#include "solver/loesdatei.h"
#include "textdatei/textdatei.h"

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
    if (!fuzz::Vernuenftig(v)) std::abort();
    std::vector<std::string> datei{"Kopf"};
    const auto block = LoesDateiFormat::Block(v, i + 1, i + 1 == varianten.size());
    datei.insert(datei.end(), block.begin(), block.end());
    const auto wieder = LoesDateiFormat::Bloecke(datei);
    if (wieder.size() != 1 || !fuzz::Gleich(wieder[0], v)) std::abort();
  }
  return 0;
}
