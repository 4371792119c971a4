// Any bytes split into lines: no line may hold a line break, and the lines joined again with LF
// must split into the same lines.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "textdatei/textdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  const auto zeilen = Textdatei::InZeilen(text);
  std::string wieder;
  std::size_t laenge = 0;
  for (const std::string& z : zeilen) {
    if (z.find_first_of("\r\n") != std::string::npos) std::abort();
    laenge += z.size();
    wieder += z + "\n";
    std::size_t zeichen = 0;
    for (std::string_view c : Textdatei::Zeichen(z, z.size() + 1)) zeichen += c.size();
    if (zeichen != z.size()) std::abort();
  }
  if (laenge > text.size() || zeilen.size() > text.size()) std::abort();
  // A byte-order mark at the start of the first line would be dropped a second time.
  if (!(zeilen.empty() || zeilen[0].rfind("\xEF\xBB\xBF", 0) == 0) && Textdatei::InZeilen(wieder) != zeilen)
    std::abort();
  return 0;
}
