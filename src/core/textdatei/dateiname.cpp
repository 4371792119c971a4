/*
 * Builds a file name in three passes: separators collapse into single blanks, the length is cut,
 * the ends are trimmed. Trimming comes last because the cut can itself leave a blank or dot at the
 * end.
 */
#include "textdatei/dateiname.h"

#include <string>

namespace {
constexpr std::size_t kHoechstens = 80;

bool Trennt(unsigned char c) {
  return c < 0x20 || c == 0x7F || c == ' ' ||
         std::string_view("/\\:*?\"<>|").find(char(c)) != std::string_view::npos;
}
}  // namespace

std::string DateinameAus(std::string_view kommentar) {
  std::string name;
  bool luecke = false;
  for (const char c : kommentar) {
    if (Trennt(static_cast<unsigned char>(c))) {
      // A separator is only noted here and written before the next kept character, so "a / b"
      // becomes "a b" and leading or trailing ones vanish.
      luecke = !name.empty();
      continue;
    }
    if (luecke) name += ' ';
    luecke = false;
    name += c;
  }
  if (name.size() > kHoechstens) {
    std::size_t ende = kHoechstens;
    // Back to the first byte of a UTF-8 character, so that none is cut in half.
    while (ende > 0 && (static_cast<unsigned char>(name[ende]) & 0xC0) == 0x80) --ende;
    name.resize(ende);
  }
  const auto amRand = [](char c) { return c == ' ' || c == '.'; };
  while (!name.empty() && amRand(name.back())) name.pop_back();
  std::size_t anfang = 0;
  while (anfang < name.size() && amRand(name[anfang])) ++anfang;
  name.erase(0, anfang);
  return name.empty() ? std::string("Gitterlupe") : name;
}
