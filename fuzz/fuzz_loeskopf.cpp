// Any file through "Lösungen einlesen", the whole way from the dialog: the header line is quoted
// in a notice, cut to a bounded length, and every complete block becomes one variant.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_hilfe.h"
#include "gitterlupe.h"
#include "solver/loesdatei.h"
#include "textdatei/textdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  // Beyond two variants and a half every input only costs more time to read.
  constexpr std::size_t kMaxBytes = 8 << 10;
  if (groesse > kMaxBytes) return 0;
  static fuzz::DateiOberflaeche o;
  static Gitterlupe g(o);
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  o.Datei = fuzz::AlsDatei(text);
  o.Hinweise.clear();
  g.Befehl(Bedienelement::LoesEinlBtn);

  const auto zeilen = Textdatei::InZeilen(text);
  const bool gelesen = zeilen.size() >= LoesDateiFormat::kMinZeilen;
  const std::size_t varianten = gelesen ? (zeilen.size() - 1) / LoesDateiFormat::kBlockZeilen : 0;
  if (g.Loeswerk.Loesungen.Anzahl() != varianten) std::abort();
  if (gelesen) {
    const std::string kopf = Textdatei::Gekuerzt(zeilen[0]);
    bool zitiert = false;
    for (const std::string& h : o.Hinweise) {
      const std::string vor = "\rInformationszeilen:\r";
      const std::size_t pos = h.find(vor);
      zitiert = zitiert || (pos != std::string::npos && h.substr(pos + vor.size()) == kopf);
    }
    if (!zitiert || Textdatei::Zeichen(kopf, 302).size() > 301) std::abort();
  }
  g.Loeswerk.Loesungen.DisposeLoesAlle();
  return 0;
}
