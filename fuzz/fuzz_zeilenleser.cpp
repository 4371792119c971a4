// Any bytes through the batch tool's line reader in reads of any size, so that a byte-order mark,
// a CR LF or the line-length limit falls across two reads: the lines must be those that "Öffnen"
// reads from the same bytes, every line beyond the limit refused instead.
//
// Input: eight bytes that choose the read sizes, then the text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "textdatei/textdatei.h"
#include "zeilenleser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse < 8) return 0;
  uint64_t saat = 0;
  std::memcpy(&saat, daten, 8);
  std::string_view text(reinterpret_cast<const char*>(daten) + 8, groesse - 8);
  const auto erwartet = Textdatei::InZeilen(text);

  std::mt19937_64 zufall(saat);
  Zeilenleser leser([&](char* ziel, std::size_t n) {
    // Mostly a few bytes, now and then up to a few kilobytes.
    const std::size_t wunsch = 1 + zufall() % (std::size_t(1) << (zufall() % 13));
    const std::size_t k = std::min({n, wunsch, text.size()});
    std::memcpy(ziel, text.data(), k);
    text.remove_prefix(k);
    return ssize_t(k);
  });
  std::string zeile;
  std::size_t i = 0;
  for (Zeilenleser::Art a; (a = leser.Naechste(zeile)) != Zeilenleser::Art::Ende; ++i) {
    if (i >= erwartet.size() || a == Zeilenleser::Art::Fehler) std::abort();
    const bool zuLang = erwartet[i].size() > Zeilenleser::kMaxZeile;
    if (zuLang != (a == Zeilenleser::Art::ZuLang)) std::abort();
    if (!zuLang && zeile != erwartet[i]) std::abort();
  }
  if (i != erwartet.size()) std::abort();
  return 0;
}
