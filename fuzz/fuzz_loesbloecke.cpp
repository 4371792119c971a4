// A solutions file of several blocks, built from the input: two to five blocks as the program
// writes them, with lines of any block replaced by bytes of the input. Raw bytes would have to
// spell out 203 lines for each block; this way every input is a file of several blocks, and the
// fuzzer spends its time on the fields. Every variant read must be sane, and all of them written
// as one file must read back the same.
//
// Input: one byte for the number of blocks, then records up to a line feed: the block, the line
// within the block, and the line's new text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "loesdatei_hilfe.h"
#include "solver/loesdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse < 1 || groesse > (16 << 10)) return 0;
  std::string_view rest(reinterpret_cast<const char*>(daten) + 1, groesse - 1);
  const std::size_t anzahl = 2 + daten[0] % 4;
  const std::size_t n = LoesDateiFormat::kBlockZeilen;

  std::vector<std::string> zeilen{"Kopf"};
  for (std::size_t i = 0; i < anzahl; ++i) {
    const auto block = LoesDateiFormat::Block(TLoes{}, i + 1, i + 1 == anzahl);
    zeilen.insert(zeilen.end(), block.begin(), block.end());
  }
  while (rest.size() >= 2) {
    const std::size_t ende = std::min(rest.find('\n'), rest.size());
    const std::size_t block = uint8_t(rest[0]) % anzahl, zeile = uint8_t(rest[1]) % n;
    zeilen[1 + block * n + zeile] = std::string(rest.substr(2, ende > 2 ? ende - 2 : 0));
    rest.remove_prefix(std::min(ende + 1, rest.size()));
  }

  const auto varianten = LoesDateiFormat::Bloecke(zeilen);
  if (varianten.size() != anzahl) std::abort();
  std::vector<std::string> datei{"Kopf"};
  for (std::size_t i = 0; i < anzahl; ++i) {
    if (!fuzz::Vernuenftig(varianten[i])) std::abort();
    const auto block = LoesDateiFormat::Block(varianten[i], i + 1, i + 1 == anzahl);
    datei.insert(datei.end(), block.begin(), block.end());
  }
  const auto wieder = LoesDateiFormat::Bloecke(datei);
  if (wieder.size() != anzahl) std::abort();
  for (std::size_t i = 0; i < anzahl; ++i)
    if (!fuzz::Gleich(wieder[i], varianten[i])) std::abort();
  return 0;
}
