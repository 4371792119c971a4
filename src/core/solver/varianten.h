#pragma once
// Solution variants: one record per step of an automatic solve, kept in a list that walks both
// ways and only grows at its end.

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "board/brett.h"
#include "oberflaeche/farbe.h"

// 81 values of one kind, addressed 1-based as the board is.
template <typename T>
struct Zellen81 {
  std::array<T, 81> W{};
  T& operator()(int z, int s) { return W[std::size_t((z - 1) * 9 + (s - 1))]; }
  const T& operator()(int z, int s) const { return W[std::size_t((z - 1) * 9 + (s - 1))]; }
  bool operator==(const Zellen81&) const = default;
};

// One guess level. The untried candidates sit in eight four-bit slots (slot 1 lowest), so that
// taking the next candidate is a shift; every value that can stand there is a single digit.
struct RateEbene {
  bool Raten = false;
  uint8_t ZRaten = 0;
  uint8_t SpRaten = 0;
  uint8_t OptRaten = 0;
  uint32_t BlOpt = 0;

  int BlOptRaten(int j) const { return int((BlOpt >> (4 * (j - 1))) & 0xFu); }
  void SetzeBlOptRaten(int j, int n) {
    const int schieb = 4 * (j - 1);
    BlOpt = (BlOpt & ~(0xFu << schieb)) | ((uint32_t(n) & 0xFu) << schieb);
  }
  bool operator==(const RateEbene&) const = default;
};

// The guess state: levels 1..81.
struct RateStand {
  std::array<RateEbene, 81> Ebenen{};
  RateEbene& operator[](int r) { return Ebenen[std::size_t(r - 1)]; }
  const RateEbene& operator[](int r) const { return Ebenen[std::size_t(r - 1)]; }
  bool operator==(const RateStand&) const = default;
};

// A variant with every field in the type of the board: what a record is filled from and read
// back as, and what the file reader builds.
struct VarianteWeit {
  Zellen81<uint8_t> LoesSetzungen;
  Zellen81<Farbe> LoesClZiffer;
  Zellen81<int32_t> LoesSchritt;
  Zellen81<Maske> LoesOptionen;
  bool Loesung = false;
  int LoesNummer = 0;
  std::string LoesText;
  RateStand Raten;
  bool operator==(const VarianteWeit&) const = default;
};

// N values of B bits, packed into 64-bit words; no value spans two words.
template <std::size_t N, unsigned B>
class Gepackt {
  static constexpr std::size_t kJeWort = 64 / B;
  static constexpr uint64_t kMaske = (uint64_t(1) << B) - 1;
  std::array<uint64_t, (N + kJeWort - 1) / kJeWort> w_{};

 public:
  uint64_t operator[](std::size_t i) const { return (w_[i / kJeWort] >> (i % kJeWort * B)) & kMaske; }
  void Setze(std::size_t i, uint64_t wert) {
    const unsigned schieb = unsigned(i % kJeWort * B);
    w_[i / kJeWort] = (w_[i / kJeWort] & ~(kMaske << schieb)) | ((wert & kMaske) << schieb);
  }
  // Sets every value i to wert(i), each word at once.
  template <typename F>
  void SetzeAlle(F wert) {
    for (std::size_t k = 0; k < w_.size(); ++k) {
      uint64_t w = 0;
      for (std::size_t j = 0; j < kJeWort && k * kJeWort + j < N; ++j)
        w |= (uint64_t(wert(k * kJeWort + j)) & kMaske) << (j * B);
      w_[k] = w;
    }
  }
};

// One stored variant. A search for all solutions can write millions, so the record holds each
// value in the fewest bits that carry it: colours as an index into the palette the program
// paints with, candidates as nine bits, a guess level as cell, digit and the set of waiting
// digits. Step numbers and the text rarely change from one record to the next and are shared
// with the predecessor. Whatever does not fit this form (a colour from elsewhere, a guess state a
// file made up) is kept whole beside the record, so nothing read is ever altered.
class TLoes {
 public:
  // The record of VarianteWeit{}: every field empty, white cells, no guess level. A new record
  // of the list starts so and is filled right after, so it is made without packing anything.
  TLoes() : gemeinsam_(LeerGemeinsam()) {}
  // vorg, the record before it in the list, lends its step numbers and text when they are equal.
  explicit TLoes(const VarianteWeit& w, const TLoes* vorg = nullptr);

  Zellen81<uint8_t> LoesSetzungen;
  bool Loesung = false;
  int LoesNummer = 0;

  const std::string& LoesText() const { return gemeinsam_->Text; }
  Farbe LoesClZiffer(int z, int s) const;
  int32_t LoesSchritt(int z, int s) const { return gemeinsam_->Schritt(z, s); }
  Maske LoesOptionen(int z, int s) const;
  RateEbene Raten(int r) const;
  VarianteWeit Weit() const;
  bool operator==(const TLoes& b) const { return Weit() == b.Weit(); }

 private:
  struct Gemeinsam {
    Zellen81<int32_t> Schritt;
    std::string Text;
  };
  static std::size_t Zelle(int z, int s) { return std::size_t((z - 1) * 9 + (s - 1)); }
  // No step numbers and no text, shared by every record that has none.
  static const std::shared_ptr<const Gemeinsam>& LeerGemeinsam();

  Gepackt<81, 4> farben_;
  Gepackt<81, 9> optionen_;
  // Per level: cell index (7 bits), digit tried (4 bits), waiting digits as a set (9 bits).
  Gepackt<81, 20> raten_;
  uint8_t tiefe_ = 0;
  std::shared_ptr<const Gemeinsam> gemeinsam_;
  std::shared_ptr<const VarianteWeit> ausnahme_;
};

// The list of variants. A reference to a record (LoesZeiger) is an iterator; "none" is end(),
// which stays valid whatever is added or removed, so no reference can dangle.
class LoesListe {
  std::list<TLoes> liste_;

 public:
  using LoesZeiger = std::list<TLoes>::iterator;

  LoesListe() = default;
  LoesListe(const LoesListe&) = delete;
  LoesListe& operator=(const LoesListe&) = delete;

  LoesZeiger Keiner() { return liste_.end(); }
  bool Leer() const { return liste_.empty(); }
  // The first record, or none.
  LoesZeiger LoesAnker() { return liste_.begin(); }
  LoesZeiger LoesNachf(LoesZeiger p) { return p == liste_.end() ? p : std::next(p); }
  LoesZeiger LoesVorg(LoesZeiger p) {
    return (p == liste_.end() || p == liste_.begin()) ? liste_.end() : std::prev(p);
  }
  // Creates an empty record at the end of the list; LoesWegschreiben fills it.
  LoesZeiger NeuerDatensatz() { return liste_.emplace(liste_.end()); }
  std::size_t Anzahl() const { return liste_.size(); }

  // Removes the K-th record (1 = first); nothing when the list is shorter. References to it
  // become none.
  void DisposeLoes(long K);
  void DisposeLoesAlle();
  // LoesLetzt := the last record.
  void BestimmeLoesLetzt();

  LoesZeiger LoesAktuell = liste_.end();
  LoesZeiger LoesVorgaenger = liste_.end();
  LoesZeiger LoesLetzt = liste_.end();
};

// What one variant costs in memory: the record, its list links and the allocator's bookkeeping.
inline constexpr std::size_t kBytesJeVariante = sizeof(TLoes) + 4 * sizeof(void*);
// As many variants as fit in a quarter of the memory the process may take.
std::size_t StandardMaxVarianten();

// Fills a record from the board and the guess state; vorg is the record before it, if any.
void FuelleDatensatz(TLoes& d, const Brett& b, const RateStand& raten, bool loesung, const std::string& txt,
                     int nummer, const TLoes* vorg);
