// Any bytes as an intermediate-state file: every entry read must hold sane values and must come
// back unchanged when it is written and read again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "store/brettbloecke.h"
#include "store/zwdatei.h"
#include "textdatei/textdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const auto zeilen = Textdatei::InZeilen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  const auto eintraege = ZwDatei::Bloecke(zeilen);
  // The first line is a header and an incomplete block at the end yields no entry, so two blocks'
  // worth of lines plus a few more give 2. The size is unsigned: without the first case, an empty
  // file would wrap around at the subtraction.
  if (eintraege.size() !=
      (zeilen.size() < 1 + ZwDatei::kBlockZeilen ? 0 : (zeilen.size() - 1) / ZwDatei::kBlockZeilen))
    std::abort();
  for (const TZwWert& w : eintraege) {
    if (w.ZwWertDaten.size() != 13) std::abort();
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        const TSudStat& st = w.ZwWertStatus;
        if (st.Setzungen[z][s] < 0 || st.Setzungen[z][s] > 9) std::abort();
        if (st.Schritt[z][s] < 0 || st.Schritt[z][s] > Brettbloecke::kMaxSchritt) std::abort();
        // No bit may be set outside the candidate mask.
        if ((st.Optionen[z][s] & ~kAlleOptionen) != 0) std::abort();
      }
    // Any text serves as the header; without this line the file would be one line short of a block
    // and yield no entry.
    std::vector<std::string> datei{"Kopf"};
    const auto block = ZwDatei::Block(w);
    datei.insert(datei.end(), block.begin(), block.end());
    const auto wieder = ZwDatei::Bloecke(datei);
    // The count is tested first, so that wieder[0] exists when it is compared.
    if (wieder.size() != 1 || wieder[0].ZwWertDaten != w.ZwWertDaten ||
        !(wieder[0].ZwWertStatus == w.ZwWertStatus))
      std::abort();
  }
  return 0;
}
