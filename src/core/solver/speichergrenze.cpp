/*
 * Finds the tightest memory bound by taking minima over optional values, where an empty one means
 * that no limit is known. Verfuegbar starts from the physical memory and passes the text of
 * /proc/self/cgroup to Cgroup, which picks out the lines that concern memory. For each of them
 * Kleinste climbs from the group to the root and reads one limit file per level. A file that can't
 * be read adds nothing.
 */
#include "solver/speichergrenze.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace Speichergrenze {

namespace {

// grenze becomes the lower of itself and g, where either is known.
void NimmKleinere(std::optional<uint64_t>& grenze, std::optional<uint64_t> g) {
  if (g) grenze = std::min(grenze.value_or(*g), *g);
}

// A limit file holds a number of bytes, or "max" for none.
std::optional<uint64_t> LiesGrenze(const std::filesystem::path& datei) {
  std::ifstream f(datei);
  std::string text;
  if (!(f >> text)) return std::nullopt;
  uint64_t wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  // "max" fails at its first letter, "12x" stops before the end, and a number beyond 64 bits is
  // out of range: all count as no limit.
  if (fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
  return wert;
}

// The lowest limit in the group and the groups above it.
std::optional<uint64_t> Kleinste(std::filesystem::path gruppe, const std::filesystem::path& ordner,
                                 const char* datei) {
  std::optional<uint64_t> kleinste;
  for (;;) {
    // Without relative_path the group's leading slash would make the join discard ordner.
    NimmKleinere(kleinste, LiesGrenze(ordner / gruppe.relative_path() / datei));
    // Tested after reading, so /a/b reads /a/b, /a and the root; the root is its own parent, so
    // the loop must end here.
    if (!gruppe.has_relative_path()) return kleinste;
    gruppe = gruppe.parent_path();
  }
}

}  // namespace

std::optional<uint64_t> Cgroup(std::string_view eigeneGruppen, const std::filesystem::path& wurzel) {
  std::optional<uint64_t> grenze;
  // Lines "id:controllers:/path"; v2 has the id 0 and no controllers.
  while (!eigeneGruppen.empty()) {
    const std::size_t ende = std::min(eigeneGruppen.find('\n'), eigeneGruppen.size());
    const std::string_view zeile = eigeneGruppen.substr(0, ende);
    eigeneGruppen.remove_prefix(std::min(ende + 1, eigeneGruppen.size()));
    const std::size_t a = zeile.find(':'), b = a == std::string_view::npos ? a : zeile.find(':', a + 1);
    if (b == std::string_view::npos) continue;
    const std::string_view steuerungen = zeile.substr(a + 1, b - a - 1);
    const std::filesystem::path gruppe(std::string(zeile.substr(b + 1)));
    // A ".." in the path could lead out of wurzel.
    if (!gruppe.is_absolute() || gruppe.lexically_normal() != gruppe) continue;
    if (zeile.substr(0, a) == "0" && steuerungen.empty()) {
      NimmKleinere(grenze, Kleinste(gruppe, wurzel, "memory.max"));
    } else {
      for (std::string_view rest = steuerungen; !rest.empty();) {
        const std::size_t komma = std::min(rest.find(','), rest.size());
        if (rest.substr(0, komma) == "memory")
          NimmKleinere(grenze, Kleinste(gruppe, wurzel / "memory", "memory.limit_in_bytes"));
        rest.remove_prefix(std::min(komma + 1, rest.size()));
      }
    }
  }
  return grenze;
}

std::optional<uint64_t> Verfuegbar() {
  std::optional<uint64_t> grenze;
  const long seiten = sysconf(_SC_PHYS_PAGES), groesse = sysconf(_SC_PAGESIZE);
  // Widened before multiplying, since long may have only 32 bits.
  if (seiten > 0 && groesse > 0) grenze = uint64_t(seiten) * uint64_t(groesse);
  std::ifstream f("/proc/self/cgroup");
  const std::string gruppen((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  NimmKleinere(grenze, Cgroup(gruppen, "/sys/fs/cgroup"));
  return grenze;
}

}  // namespace Speichergrenze
