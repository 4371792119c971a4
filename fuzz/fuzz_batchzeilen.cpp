// Any bytes as the batch tool's input, line by line as the tool takes it: each line is left out,
// solved or reported, and a line taken as a puzzle is exactly the puzzle the one-line reader sees,
// written back as the tool prints it in its first column.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "raetselzeile.h"
#include "textdatei/einzeilig.h"
#include "zeilenleser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  std::string_view rest(reinterpret_cast<const char*>(daten), groesse);
  Zeilenleser leser([&rest](char* ziel, std::size_t n) {
    const std::size_t k = std::min({n, rest.size(), std::size_t(97)});
    std::memcpy(ziel, rest.data(), k);
    rest.remove_prefix(k);
    return ssize_t(k);
  });
  std::string zeile;
  for (Zeilenleser::Art a; (a = leser.Naechste(zeile)) != Zeilenleser::Art::Ende;) {
    if (a == Zeilenleser::Art::Fehler) std::abort();
    if (a != Zeilenleser::Art::Zeile) continue;
    const Raetselzeile r = LiesRaetselzeile(zeile);
    if (zeile.find(r.text) == std::string::npos) std::abort();
    switch (r.art) {
      case Raetselzeile::Art::Leer:
        if (!r.text.empty() && r.text[0] != '#') std::abort();
        break;
      case Raetselzeile::Art::Raetsel: {
        const auto ziffern = Einzeilig::LiesZeile(zeile);
        if (!ziffern || *ziffern != r.ziffern || r.text.size() != Einzeilig::kZellen) std::abort();
        std::string gelesen = r.text;
        std::replace(gelesen.begin(), gelesen.end(), '0', '.');
        if (Einzeilig::Schreibe(r.ziffern) != gelesen) std::abort();
        break;
      }
      case Raetselzeile::Art::KeinRaetsel:
        if (r.text.empty() || r.text[0] == '#' || Einzeilig::LiesZeile(zeile)) std::abort();
        break;
    }
  }
  return 0;
}
