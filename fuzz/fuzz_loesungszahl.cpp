// Any text in the field for the number of solutions, then "Lösen" on a puzzle with exactly two:
// the field ends as "*" or a number, and the search keeps no more solutions than it asked for.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gitterlupe.h"
#include "oberflaeche/stille_oberflaeche.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse > 32) return 0;
  static StilleOberflaeche o;
  static Gitterlupe g(o);
  // A solved grid without the four corners of a rectangle of 6s and 7s in two boxes: two
  // solutions, found in no time whatever the field asks for.
  g.Tausch.Einfuegen("534..8912672195348198342567859..1423426853791713924856961537284287419635345286179");
  // Old variants go, so that runs do not pile up.
  g.Elemente[Bedienelement::AlteLoesLoeschBtn].Checked = true;
  g.Elemente[Bedienelement::MaxAnzLoesEd].Text.assign(reinterpret_cast<const char*>(daten), groesse);
  g.Befehle["LoesungBer"]();
  const std::string& feld = g.Elemente[Bedienelement::MaxAnzLoesEd].Text;
  const bool zahl = !feld.empty() && feld.find_first_not_of("-0123456789") == std::string::npos;
  if (feld != "*" && !zahl) std::abort();
  if (g.Loeswerk.AnzLoes < 0 || g.Loeswerk.AnzLoes > 2) std::abort();
  g.Zwischenstaende.Leeren();
  return 0;
}
