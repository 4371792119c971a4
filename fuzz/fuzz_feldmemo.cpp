// Any text in the green memo, as the user may type it: "Feld speichern" always makes nine lines,
// each of nine pieces taken whole from the memo or "0".

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fenster/dateien.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  // The window hands the memo over as lines split at LF only.
  std::vector<std::string> memo;
  std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  for (std::size_t ende; (ende = text.find('\n')) != std::string_view::npos; text.remove_prefix(ende + 1))
    memo.emplace_back(text.substr(0, ende));
  memo.emplace_back(text);
  const auto feld = FeldZeilen(memo);
  if (feld.size() != 9) std::abort();
  for (const std::string& zeile : feld)
    if (zeile.size() < 9 || zeile.size() > 9 * 4) std::abort();
  return 0;
}
