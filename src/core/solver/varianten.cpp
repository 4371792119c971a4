// The variant list: appending, removing and finding its end.

#include "solver/varianten.h"

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// Emptying a list at least this long hands the freed memory back to the system; for a few records
// the allocator keeps it, as it would anyway.
constexpr std::size_t kZurueckgebenAb = 4096;
}  // namespace

void LoesListe::DisposeLoes(long K) {
  if (K < 1) return;
  LoesZeiger p = liste_.begin();
  for (long i = 1; i < K && p != liste_.end(); ++i) ++p;
  if (p == liste_.end()) return;
  for (LoesZeiger* ref : {&LoesAktuell, &LoesVorgaenger, &LoesLetzt})
    if (*ref == p) *ref = liste_.end();
  liste_.erase(p);
}

void LoesListe::DisposeLoesAlle() {
  const bool viele = liste_.size() >= kZurueckgebenAb;
  while (!liste_.empty()) DisposeLoes(1);
  LoesAktuell = LoesVorgaenger = LoesLetzt = liste_.end();
#if defined(__GLIBC__)
  // glibc keeps freed small blocks for reuse; after a search for all solutions that would hold
  // gigabytes that the rest of the desktop needs.
  if (viele) malloc_trim(0);
#else
  (void)viele;
#endif
}

std::size_t StandardMaxVarianten() {
  const long seiten = sysconf(_SC_PHYS_PAGES), groesse = sysconf(_SC_PAGESIZE);
  // Unknown memory: a bound that still stops a runaway search on a small machine.
  if (seiten <= 0 || groesse <= 0) return (std::size_t(1) << 30) / kBytesJeVariante;
  return std::size_t(seiten) / 4 * std::size_t(groesse) / kBytesJeVariante;
}

void LoesListe::BestimmeLoesLetzt() {
  if (liste_.empty()) {
    LoesLetzt = liste_.end();
    return;
  }
  LoesZeiger p = LoesLetzt == liste_.end() ? liste_.begin() : LoesLetzt;
  while (std::next(p) != liste_.end()) ++p;
  LoesLetzt = p;
}

void FuelleDatensatz(TLoes& d, const Brett& b, const RateStand& raten, bool loesung, const std::string& txt,
                     int nummer) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      d.LoesSetzungen(z, s) = uint8_t(b.Setzungen[z][s]);
      d.LoesClZiffer(z, s) = b.ClZiffer[z][s];
      d.LoesSchritt(z, s) = b.Schritt[z][s];
      d.LoesOptionen(z, s) = b.Opt[z][s];
    }
  d.Loesung = loesung;
  d.LoesNummer = nummer;
  d.LoesText = txt;
  d.Raten = raten;
}
