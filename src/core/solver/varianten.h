#pragma once
// Solution variants: one record per step of an automatic solve, kept in a list that walks both
// ways and only grows at its end. The record is compact (a few hundred bytes of board, the
// guess path packed into nibbles), because a search for all solutions can write millions.

#include <array>
#include <cstdint>
#include <list>
#include <string>

#include "board/brett.h"
#include "farbe.h"

// 81 values of one kind, addressed 1-based as the board is.
template <typename T>
struct Zellen81 {
  std::array<T, 81> W{};
  T& operator()(int z, int s) { return W[std::size_t((z - 1) * 9 + (s - 1))]; }
  const T& operator()(int z, int s) const { return W[std::size_t((z - 1) * 9 + (s - 1))]; }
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
};

// The guess state: levels 1..81.
struct RateStand {
  std::array<RateEbene, 81> Ebenen{};
  RateEbene& operator[](int r) { return Ebenen[std::size_t(r - 1)]; }
  const RateEbene& operator[](int r) const { return Ebenen[std::size_t(r - 1)]; }
};

struct TLoes {
  Zellen81<uint8_t> LoesSetzungen;
  Zellen81<Farbe> LoesClZiffer;
  Zellen81<int32_t> LoesSchritt;
  Zellen81<Maske> LoesOptionen;
  bool Loesung = false;
  int LoesNummer = 0;
  std::string LoesText;
  RateStand Raten;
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
// As many variants as fit in a quarter of the machine's physical memory.
std::size_t StandardMaxVarianten();

// Fills a record from the board and the guess state. The number follows the predecessor's.
void FuelleDatensatz(TLoes& d, const Brett& b, const RateStand& raten, bool loesung, const std::string& txt,
                     int nummer);
