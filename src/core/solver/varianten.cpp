// The variant list: appending, removing and finding its end.

#include "solver/varianten.h"

#include <array>
#include <bit>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "solver/speichergrenze.h"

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
  // Read once: every request of a solve starts from this bound, and the machine's memory is a
  // few files to read. Unknown memory gives a bound that still stops a runaway search on a small
  // machine.
  static const std::size_t kGrenze =
      std::size_t(Speichergrenze::Verfuegbar().value_or(uint64_t(4) << 30) / 4 / kBytesJeVariante);
  return kGrenze;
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
                     int nummer, const TLoes* vorg) {
  VarianteWeit w;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      w.LoesSetzungen(z, s) = uint8_t(b.Setzungen[z][s]);
      w.LoesClZiffer(z, s) = b.ClZiffer[z][s];
      w.LoesSchritt(z, s) = b.Schritt[z][s];
      w.LoesOptionen(z, s) = b.Opt[z][s];
    }
  w.Loesung = loesung;
  w.LoesNummer = nummer;
  w.LoesText = txt;
  w.Raten = raten;
  d = TLoes(w, vorg);
}

namespace {

// Every colour the program gives a digit; the index is what a record stores.
constexpr Farbe kPalette[] = {Farben::Weiss, Farben::Schwarz, Farben::Kastanie,   Farben::Gruen,
                              Farben::Aqua,  Farben::Rot,     Farben::Oliv,       Farben::Blau,
                              Farben::Gelb,  Farben::Grau,    Farben::Fenstertext};
constexpr std::size_t kFarben = sizeof kPalette / sizeof kPalette[0];

// The palette index found without a search, since a record is made of 81 colours: the top four
// bits of the colour value times kFaktor (the smallest odd one that does it) tell the palette's
// colours apart, and a table gives each its index.
constexpr uint32_t Streuung(uint32_t wert, uint32_t faktor) {
  return (wert * faktor) >> 28;
}
constexpr uint32_t kFaktor = 1065201;
static_assert(
    [] {
      uint32_t belegt = 0;
      for (const Farbe f : kPalette) {
        if (belegt & (1u << Streuung(f.Wert, kFaktor))) return false;
        belegt |= 1u << Streuung(f.Wert, kFaktor);
      }
      return true;
    }(),
    "kFaktor tells every colour of the palette apart");
constexpr std::array<uint8_t, 16> kIndexJeStreuung = [] {
  std::array<uint8_t, 16> t{};
  for (uint8_t i = 0; i < kFarben; ++i) t[Streuung(kPalette[i].Wert, kFaktor)] = i;
  return t;
}();

std::size_t PalettenIndex(Farbe f) {
  const std::size_t i = kIndexJeStreuung[Streuung(f.Wert, kFaktor)];
  return kPalette[i] == f ? i : kFarben;
}

// A guess level as cell index, digit and the set of waiting digits; nothing when the level is not
// one that the search writes (waiting digits ascending, then empty slots).
std::optional<uint64_t> PackeEbene(const RateEbene& e) {
  if (e.ZRaten < 1 || e.ZRaten > 9 || e.SpRaten < 1 || e.SpRaten > 9 || e.OptRaten > 9) return std::nullopt;
  uint64_t menge = 0;
  int letzte = 0;
  bool leer = false;
  for (int j = 1; j <= 8; ++j) {
    const int d = e.BlOptRaten(j);
    if (d == 0) {
      leer = true;
      continue;
    }
    if (leer || d <= letzte || d > 9) return std::nullopt;
    menge |= uint64_t(1) << (d - 1);
    letzte = d;
  }
  return uint64_t((e.ZRaten - 1) * 9 + (e.SpRaten - 1)) | uint64_t(e.OptRaten) << 7 | menge << 11;
}

}  // namespace

static_assert(sizeof(TLoes) <= 512, "a stored variant stays within 512 bytes");

TLoes::TLoes(const VarianteWeit& w, const TLoes* vorg)
    : LoesSetzungen(w.LoesSetzungen), Loesung(w.Loesung), LoesNummer(w.LoesNummer) {
  bool passt = true;
  farben_.SetzeAlle([&](std::size_t i) {
    const std::size_t farbe = PalettenIndex(w.LoesClZiffer.W[i]);
    passt &= farbe < kFarben;
    return farbe;
  });
  optionen_.SetzeAlle([&](std::size_t i) {
    const Maske m = w.LoesOptionen.W[i];
    passt &= (m & ~kAlleOptionen) == 0;
    return m >> 1;
  });
  int tiefe = 0;
  while (tiefe < 81 && w.Raten[tiefe + 1].Raten) ++tiefe;
  for (int r = 1; r <= tiefe && passt; ++r) {
    const auto ebene = PackeEbene(w.Raten[r]);
    passt = ebene.has_value();
    if (ebene) raten_.Setze(std::size_t(r - 1), *ebene);
  }
  for (int r = tiefe + 1; r <= 81 && passt; ++r) passt = w.Raten[r] == RateEbene{};
  tiefe_ = uint8_t(tiefe);
  if (!passt) ausnahme_ = std::make_shared<const VarianteWeit>(w);

  if (vorg && vorg->gemeinsam_->Schritt == w.LoesSchritt && vorg->gemeinsam_->Text == w.LoesText)
    gemeinsam_ = vorg->gemeinsam_;
  else if (LeerGemeinsam()->Schritt == w.LoesSchritt && w.LoesText.empty())
    gemeinsam_ = LeerGemeinsam();
  else
    gemeinsam_ = std::make_shared<const Gemeinsam>(Gemeinsam{w.LoesSchritt, w.LoesText});
}

const std::shared_ptr<const TLoes::Gemeinsam>& TLoes::LeerGemeinsam() {
  static const auto leer = std::make_shared<const Gemeinsam>();
  return leer;
}

Farbe TLoes::LoesClZiffer(int z, int s) const {
  return ausnahme_ ? ausnahme_->LoesClZiffer(z, s) : kPalette[farben_[Zelle(z, s)]];
}

Maske TLoes::LoesOptionen(int z, int s) const {
  return ausnahme_ ? ausnahme_->LoesOptionen(z, s) : Maske(optionen_[Zelle(z, s)] << 1);
}

RateEbene TLoes::Raten(int r) const {
  if (ausnahme_) return ausnahme_->Raten[r];
  RateEbene e;
  if (r > tiefe_) return e;
  const uint64_t v = raten_[std::size_t(r - 1)];
  e.Raten = true;
  e.ZRaten = uint8_t((v & 0x7F) / 9 + 1);
  e.SpRaten = uint8_t((v & 0x7F) % 9 + 1);
  e.OptRaten = uint8_t((v >> 7) & 0xF);
  int j = 1;
  for (uint64_t m = v >> 11; m != 0; m &= m - 1) e.SetzeBlOptRaten(j++, std::countr_zero(m) + 1);
  return e;
}

VarianteWeit TLoes::Weit() const {
  VarianteWeit w;
  w.LoesSetzungen = LoesSetzungen;
  w.Loesung = Loesung;
  w.LoesNummer = LoesNummer;
  w.LoesText = LoesText();
  w.LoesSchritt = gemeinsam_->Schritt;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      w.LoesClZiffer(z, s) = LoesClZiffer(z, s);
      w.LoesOptionen(z, s) = LoesOptionen(z, s);
    }
  for (int r = 1; r <= 81; ++r) w.Raten[r] = Raten(r);
  return w;
}
