// A depth-first count over the sets of cells of each digit. Each node fills in every cell left
// with one candidate, in one sweep, until none is left; then every only place of a digit in a
// row, column or box, whose cell thereby keeps one candidate; then strikes what box and line
// allow; and only when none of these changes anything does it try the candidates of a cell with
// the fewest. A unit in which a digit has no place left, or a cell that is the only place of two
// digits, ends a branch at once.

#include "solver/schnell.h"

#include <algorithm>
#include <array>
#include <bit>

#include "solver/zellmenge.h"

namespace Schnell {
namespace {
using namespace Zellmengen;

// For digit n at n - 1: the empty cells it may go to, and the cells that hold it; the empty cells.
// A digit's cells and candidates together have a place in every unit, or the branch is dead.
struct Stand {
  std::array<Zellmenge, 9> Kandidaten{};
  std::array<Zellmenge, 9> Gesetzt{};
  Zellmenge Leer;
};

// Fills digit n into the empty cell i and strikes it from the cell's neighbours.
void Fuelle(Stand& st, int i, int n) {
  const Zellmenge zelle = Einzeln(i);
  for (Zellmenge& k : st.Kandidaten) k = Ohne(k, zelle);
  st.Leer = Ohne(st.Leer, zelle);
  Zellmenge& k = st.Kandidaten[std::size_t(n - 1)];
  k = Ohne(k, kNachbarn[std::size_t(i)]);
  st.Gesetzt[std::size_t(n - 1)] = st.Gesetzt[std::size_t(n - 1)] | zelle;
}

// The cells of x that are alone in their row, column or box; false when some unit holds none.
// Each kind is counted for all its units at once: the k-th cells of the units, shifted onto their
// first cells, are added up to "once" and "twice", and the units with exactly one cell are spread
// back over their cells (the units' first cells lie far enough apart that no product overlaps).
bool AlleinInEinheit(Zellmenge menge, Zellmenge& allein) {
  const Zahl x = AlsZahl(menge);
  Zahl a1 = 0;
  bool luecke = false;
  for (const Einheitenart& a : kArten) {
    Zahl einmal = 0, zweimal = 0;
    EinheitenZaehlen(x, a, einmal, zweimal);
    luecke |= (a.erste & ~einmal) != 0;
    a1 |= x & ((einmal & ~zweimal) * a.muster);
  }
  allein = AlsMenge(a1);
  return !luecke;
}

// The only place of a digit in a row, column or box must hold it: each such cell keeps that digit
// alone. Called where every empty cell has two candidates or more, so a cell found loses some.
// Returns 1 when a cell lost candidates, 0 when none did, -1 when a digit has no place left in a
// unit or a cell is the only place of two digits.
int Verborgene(Stand& st) {
  std::array<Zellmenge, 9> allein{};
  Zellmenge einmal{}, zweimal{};
  for (std::size_t n = 0; n < 9; ++n) {
    Zellmenge a;
    if (!AlleinInEinheit(st.Kandidaten[n] | st.Gesetzt[n], a)) return -1;
    allein[n] = a & st.Kandidaten[n];
    zweimal = zweimal | (einmal & allein[n]);
    einmal = einmal | allein[n];
  }
  if (!Leer(zweimal)) return -1;
  if (Leer(einmal)) return 0;
  for (std::size_t n = 0; n < 9; ++n) st.Kandidaten[n] = Ohne(st.Kandidaten[n], Ohne(einmal, allein[n]));
  return 1;
}

// Box and line: a digit whose places in a row or column all lie in one box has none elsewhere in
// that box, and one whose places in a box all lie in one row or column has none elsewhere in that
// line. Three boxes in a row (a band) or in a column (a stack) are looked at together, as nine
// segments of three cells, bit 3 i + j for line i of them in box j; the table holds, for every set
// of segments a digit may use, those that are left when both rules have run until nothing changes.
constexpr std::array<uint16_t, 512> kVerriegelt = [] {
  std::array<uint16_t, 512> t{};
  for (int v = 0; v < 512; ++v) {
    int m = v, vorher = -1;
    while (m != vorher) {
      vorher = m;
      for (int i = 0; i < 3; ++i) {
        const int boxen = (m >> (3 * i)) & 7;
        if (std::has_single_bit(unsigned(boxen)))
          for (int k = 0; k < 3; ++k)
            if (k != i) m &= ~(1 << (3 * k + std::countr_zero(unsigned(boxen))));
      }
      for (int j = 0; j < 3; ++j) {
        const int linien = ((m >> j) & 1) | ((m >> (3 + j)) & 1) << 1 | ((m >> (6 + j)) & 1) << 2;
        if (std::has_single_bit(unsigned(linien)))
          for (int k = 0; k < 3; ++k)
            if (k != j) m &= ~(1 << (3 * std::countr_zero(unsigned(linien)) + k));
      }
    }
    t[std::size_t(v)] = uint16_t(m);
  }
  return t;
}();

// Bits 0, 3 and 6 of x as bits 0, 1 and 2.
constexpr uint32_t Dicht3(uint32_t x) {
  x &= 0x49;
  return (x | x >> 2 | x >> 4) & 7;
}
// Bits 0, 1 and 2 of x as bits 0, 3 and 6.
constexpr uint32_t Weit3(uint32_t x) {
  return (x & 1) | (x & 2) << 2 | (x & 4) << 4;
}

// Strikes what box and line allow from the candidates of one digit; true when it struck any.
bool BoxUndLinie(Zellmenge& kandidaten) {
  const Zahl x = AlsZahl(kandidaten);
  std::array<uint32_t, 3> band{};
  for (int r = 0; r < 3; ++r) band[std::size_t(r)] = uint32_t(x >> (27 * r)) & 0x7FFFFFF;
  bool weniger = false;
  // Rows: segment 3 i + j of a band is the cells 3 j .. 3 j + 2 of its row i.
  for (uint32_t& b : band) {
    const uint32_t t = (b | b >> 1 | b >> 2) & 0x1249249;
    const uint32_t v = Dicht3(t) | Dicht3(t >> 9) << 3 | Dicht3(t >> 18) << 6;
    const uint32_t weg = v & ~uint32_t(kVerriegelt[v]);
    if (weg == 0) continue;
    uint32_t zellen = 0;
    for (int k = 0; k < 9; ++k)
      if (weg >> k & 1) zellen |= 7u << (3 * k);
    b &= ~zellen;
    weniger = true;
  }
  // Columns: segment 3 i + r of a stack is column i of it in band r.
  std::array<uint32_t, 3> spalten{};
  for (int r = 0; r < 3; ++r) {
    const uint32_t b = band[std::size_t(r)];
    spalten[std::size_t(r)] = (b | b >> 9 | b >> 18) & 0x1FF;
  }
  for (int st = 0; st < 3; ++st) {
    uint32_t v = 0;
    for (int r = 0; r < 3; ++r) v |= Weit3(spalten[std::size_t(r)] >> (3 * st) & 7) << r;
    const uint32_t weg = v & ~uint32_t(kVerriegelt[v]);
    if (weg == 0) continue;
    for (int r = 0; r < 3; ++r) {
      const uint32_t spalte = Dicht3(weg >> r) << (3 * st);
      band[std::size_t(r)] &= ~(spalte | spalte << 9 | spalte << 18);
    }
    weniger = true;
  }
  if (weniger) kandidaten = AlsMenge(Zahl(band[0]) | Zahl(band[1]) << 27 | Zahl(band[2]) << 54);
  return weniger;
}

// The empty cell with the fewest candidates, a cell with two if there is one: the first in row
// order among its equals.
int Verzweigung(const Stand& st, const Zaehlung& z) {
  const Zellmenge zwei = Ohne(z.zweiOderMehr, z.dreiOderMehr);
  if (!Leer(zwei)) return zwei.W[0] != 0 ? std::countr_zero(zwei.W[0]) : 64 + std::countr_zero(zwei.W[1]);
  int beste = -1, wenigste = 10;
  JedeZelle(st.Leer, [&](int i) {
    int anzahl = 0;
    for (const Zellmenge& k : st.Kandidaten) anzahl += Enthaelt(k, i);
    if (anzahl < wenigste) {
      wenigste = anzahl;
      beste = i;
    }
  });
  return beste;
}

class Zaehlung9 {
 public:
  Zaehlung9(const Einzeilig::Ziffern& raetsel, long grenze, Einzeilig::Ziffern* erste)
      : raetsel_(raetsel), grenze_(grenze), erste_(erste) {}

  // False when a given repeats a digit of its row, column or box.
  bool Lade(Stand& st) const {
    st.Leer = kAlle;
    for (std::size_t i = 0; i < 81; ++i) {
      const int n = raetsel_[i];
      if (n < 1 || n > 9) continue;
      Zellmenge& g = st.Gesetzt[std::size_t(n - 1)];
      if (!Leer(g & kNachbarn[i])) return false;
      g = g | Einzeln(int(i));
      st.Leer = Ohne(st.Leer, Einzeln(int(i)));
    }
    for (std::size_t n = 0; n < 9; ++n) {
      st.Kandidaten[n] = st.Leer;
      JedeZelle(st.Gesetzt[n],
                [&](int i) { st.Kandidaten[n] = Ohne(st.Kandidaten[n], kNachbarn[std::size_t(i)]); });
    }
    return true;
  }

  // How a count that found anzahl solutions reached them.
  Einzelne Wie(long anzahl) const {
    if (anzahl != 1 || verzweigt_ || mehr_) return Einzelne::Nein;
    return einheiten_ ? Einzelne::MitEinheiten : Einzelne::Felder;
  }

  long Gefunden() const { return gefunden_; }

  void Zaehle(Stand st) {
    for (;;) {
      const Zaehlung z = Zellmengen::Zaehle<true, true>(st.Kandidaten);
      if (!Leer(Ohne(st.Leer, z.einsOderMehr))) return;
      const Zellmenge eine = Ohne(z.einsOderMehr, z.zweiOderMehr);
      if (Leer(eine)) {
        if (Leer(st.Leer)) return Geloest(st);
        // The cells with one candidate come first, so that the generator learns whether they
        // alone complete a puzzle, and they are the cheaper sweep.
        const int verborgen = Verborgene(st);
        if (verborgen < 0) return;
        if (verborgen > 0) {
          einheiten_ |= !verzweigt_;
          continue;
        }
        bool verriegelt = false;
        for (Zellmenge& k : st.Kandidaten) verriegelt |= BoxUndLinie(k);
        if (verriegelt) {
          mehr_ |= !verzweigt_;
          continue;
        }
        const int i = Verzweigung(st, z);
        verzweigt_ = true;
        for (int n = 1; n <= 9 && gefunden_ < grenze_; ++n) {
          if (!Enthaelt(st.Kandidaten[std::size_t(n - 1)], i)) continue;
          Stand zweig = st;
          Fuelle(zweig, i, n);
          Zaehle(zweig);
        }
        return;
      }
      // Every cell with one candidate is filled with it; two of them with the same digit in one
      // unit strike each other's only candidate.
      for (std::size_t n = 0; n < 9; ++n) st.Gesetzt[n] = st.Gesetzt[n] | (eine & st.Kandidaten[n]);
      JedeZelle(eine, [&](int i) {
        Zellmenge& k = st.Kandidaten[std::size_t(ZifferAus(z, i) - 1)];
        k = Ohne(k, kNachbarn[std::size_t(i)]);
      });
      Zellmenge bleibt{};
      for (const Zellmenge& k : st.Kandidaten) bleibt = bleibt | k;
      if (!Leer(Ohne(eine, bleibt))) return;
      for (Zellmenge& k : st.Kandidaten) k = Ohne(k, eine);
      st.Leer = Ohne(st.Leer, eine);
    }
  }

 private:
  void Geloest(const Stand& st) {
    if (gefunden_++ == 0 && erste_) {
      for (int n = 1; n <= 9; ++n)
        JedeZelle(st.Gesetzt[std::size_t(n - 1)], [&](int i) { (*erste_)[std::size_t(i)] = uint8_t(n); });
    }
  }

  const Einzeilig::Ziffern& raetsel_;
  const long grenze_;
  Einzeilig::Ziffern* erste_;
  long gefunden_ = 0;
  // Whether the count has tried the candidates of some cell, and whether it filled in the only
  // place of a digit in a unit before.
  bool verzweigt_ = false;
  bool einheiten_ = false;
  // Whether it needed box and line before it tried any candidates: singles alone did not do.
  bool mehr_ = false;
};

}  // namespace

long Loesungen(const Einzeilig::Ziffern& raetsel, long grenze, Einzeilig::Ziffern* erste, Einzelne* wie) {
  Zaehlung9 z(raetsel, std::max(grenze, 1L), erste);
  Stand st;
  if (z.Lade(st)) z.Zaehle(st);
  if (wie) *wie = z.Wie(z.Gefunden());
  return z.Gefunden();
}

}  // namespace Schnell
