// Two depth-first searches. The count keeps, for each digit, the set of empty cells it may go
// to, fills every cell left with one candidate in one sweep and branches on a cell with the
// fewest candidates only when no such cell is left. The random grid always branches on the empty
// cell with the fewest free digits, whose digit sets of rows, columns and boxes are kept as masks
// (bit n for digit n, as on the board), so a cell's free digits are one OR and one AND away.

#include "generator/zaehler.h"

#include <array>
#include <bit>
#include <span>

#include "solver/zellmenge.h"

namespace Zaehler {
namespace {
using namespace Zellmengen;

// The count's state: for digit n at n - 1 the empty cells it may go to; the empty cells; the
// cells filled with each digit on the way, for the first solution.
struct Zaehlstand {
  std::array<Zellmenge, 9> Kandidaten{};
  Zellmenge Leer;
  std::array<Zellmenge, 9> Gesetzt{};
};

// Fills digit n into the empty cell i and strikes it from the cell's neighbours.
void Fuelle(Zaehlstand& st, int i, int n) {
  const Zellmenge zelle = Einzeln(i);
  for (Zellmenge& k : st.Kandidaten) k = Ohne(k, zelle);
  st.Leer = Ohne(st.Leer, zelle);
  st.Kandidaten[std::size_t(n - 1)] = Ohne(st.Kandidaten[std::size_t(n - 1)], kNachbarn[std::size_t(i)]);
  st.Gesetzt[std::size_t(n - 1)] = st.Gesetzt[std::size_t(n - 1)] | zelle;
}

// A set of cells as one 128-bit number, bit i for cell i, so that it shifts as a whole (a GNU
// extension that GCC and Clang both have).
__extension__ typedef unsigned __int128 Zahl;
Zahl AlsZahl(Zellmenge a) {
  return Zahl(a.W[0]) | Zahl(a.W[1]) << 64;
}
Zellmenge AlsMenge(Zahl x) {
  return {Zellmenge::Worte{uint64_t(x), uint64_t(x >> 64)}};
}

// One kind of unit: the first cell of each unit, the places of a unit's cells relative to its
// first, and the cells of the unit that starts at cell 0.
struct Einheitenart {
  Zahl erste = 0;
  std::array<int, 9> versatz{};
  Zahl muster = 0;
};
constexpr Einheitenart Art(int ersteZeilen, int ersteSpalten, int zeilen, int spalten, int schrittZ,
                           int schrittS) {
  Einheitenart a;
  for (int z = 0; z < ersteZeilen; ++z)
    for (int s = 0; s < ersteSpalten; ++s) a.erste |= Zahl(1) << (9 * z * schrittZ + s * schrittS);
  int k = 0;
  for (int z = 0; z < zeilen; ++z)
    for (int s = 0; s < spalten; ++s) {
      a.versatz[std::size_t(k++)] = 9 * z + s;
      a.muster |= Zahl(1) << (9 * z + s);
    }
  return a;
}
// Rows start in column 1, columns in row 1, boxes every third row and column.
constexpr std::array<Einheitenart, 3> kArten = {Art(9, 1, 1, 9, 1, 1), Art(1, 9, 9, 1, 1, 1),
                                                Art(3, 3, 3, 3, 3, 3)};

// The cells of x that are alone in their row, column or box. Each kind is counted for all its
// units at once: the k-th cells of the units, shifted onto their first cells, are added up to
// "once" and "twice", and the units with exactly one cell are spread back over their cells.
Zellmenge AlleinInEinheit(Zellmenge menge) {
  const Zahl x = AlsZahl(menge);
  Zahl allein = 0;
  for (const Einheitenart& a : kArten) {
    Zahl einmal = 0, zweimal = 0;
    for (const int v : a.versatz) {
      const Zahl b = (x >> v) & a.erste;
      zweimal |= einmal & b;
      einmal |= b;
    }
    allein |= x & ((einmal & ~zweimal) * a.muster);
  }
  return AlsMenge(allein);
}

// The only place of a digit in a row, column or box must hold it: each such cell keeps that digit
// alone. Returns 1 when some cell lost candidates, 0 when none did, -1 when a cell is the only
// place of two digits.
int Verborgene(std::array<Zellmenge, 9>& kandidaten) {
  std::array<Zellmenge, 9> allein{};
  Zellmenge einmal{}, zweimal{};
  for (std::size_t n = 0; n < 9; ++n) {
    allein[n] = AlleinInEinheit(kandidaten[n]);
    zweimal = zweimal | (einmal & allein[n]);
    einmal = einmal | allein[n];
  }
  if (!Leer(zweimal)) return -1;
  bool weniger = false;
  for (std::size_t n = 0; n < 9; ++n) {
    const Zellmenge neu = Ohne(kandidaten[n], Ohne(einmal, allein[n]));
    weniger |= !Leer(Ohne(kandidaten[n], neu));
    kandidaten[n] = neu;
  }
  return weniger ? 1 : 0;
}

class Zaehlung9 {
 public:
  Zaehlung9(const Einzeilig::Ziffern& raetsel, Einzeilig::Ziffern* erste)
      : raetsel_(raetsel), erste_(erste) {}

  // False when a given repeats a digit of its row, column or box.
  bool Lade(Zaehlstand& st) const {
    std::array<Zellmenge, 9> gegeben{};
    st.Leer = kAlle;
    for (std::size_t i = 0; i < 81; ++i) {
      const int n = raetsel_[i];
      if (n < 1 || n > 9) continue;
      Zellmenge& g = gegeben[std::size_t(n - 1)];
      if (!Leer(g & kNachbarn[i])) return false;
      g = g | Einzeln(int(i));
      st.Leer = Ohne(st.Leer, Einzeln(int(i)));
    }
    for (std::size_t n = 0; n < 9; ++n) {
      st.Kandidaten[n] = st.Leer;
      JedeZelle(gegeben[n],
                [&](int i) { st.Kandidaten[n] = Ohne(st.Kandidaten[n], kNachbarn[std::size_t(i)]); });
    }
    return true;
  }

  // How a count that found anzahl solutions reached them.
  Einzelne Wie(int anzahl) const {
    if (anzahl != 1 || verzweigt_) return Einzelne::Nein;
    return einheiten_ ? Einzelne::MitEinheiten : Einzelne::Felder;
  }

  int Zaehle(Zaehlstand st, int grenze) {
    for (;;) {
      const Zaehlung z = Zellmengen::Zaehle<true, true>(st.Kandidaten);
      if (!Leer(Ohne(st.Leer, z.einsOderMehr))) return 0;
      const Zellmenge eine = Ohne(z.einsOderMehr, z.zweiOderMehr);
      if (Leer(eine)) {
        if (Leer(st.Leer)) return Geloest(st);
        // Before the first try the count takes the only places of digits as well: they shorten
        // the search, and they tell the generator which kind of fill-in completes a puzzle.
        if (!verzweigt_) {
          const int verborgen = Verborgene(st.Kandidaten);
          if (verborgen < 0) return 0;
          if (verborgen > 0) {
            einheiten_ = true;
            continue;
          }
        }
        // A cell with two candidates if there is one, else the first with three or more.
        const Zellmenge zwei = Ohne(z.zweiOderMehr, z.dreiOderMehr);
        int i = -1;
        JedeZelle(Leer(zwei) ? z.dreiOderMehr : zwei, [&](int j) { i = i < 0 ? j : i; });
        verzweigt_ = true;
        int gefunden = 0;
        for (int n = 1; n <= 9 && gefunden < grenze; ++n) {
          if (!Enthaelt(st.Kandidaten[std::size_t(n - 1)], i)) continue;
          Zaehlstand zweig = st;
          Fuelle(zweig, i, n);
          gefunden += Zaehle(zweig, grenze - gefunden);
        }
        return gefunden;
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
      if (!Leer(Ohne(eine, bleibt))) return 0;
      for (Zellmenge& k : st.Kandidaten) k = Ohne(k, eine);
      st.Leer = Ohne(st.Leer, eine);
    }
  }

 private:
  int Geloest(const Zaehlstand& st) {
    if (erste_) {
      *erste_ = raetsel_;
      for (int n = 1; n <= 9; ++n)
        JedeZelle(st.Gesetzt[std::size_t(n - 1)], [&](int i) { (*erste_)[std::size_t(i)] = uint8_t(n); });
      erste_ = nullptr;
    }
    return 1;
  }

  const Einzeilig::Ziffern& raetsel_;
  Einzeilig::Ziffern* erste_;
  // Whether the count has tried the candidates of some cell, and whether it filled in the only
  // place of a digit in a unit before.
  bool verzweigt_ = false;
  bool einheiten_ = false;
};

constexpr std::size_t BoxVon(std::size_t i) {
  return i / 27 * 3 + i % 9 / 3;
}

class Suche {
 public:
  // False when a given repeats a digit of its row, column or box.
  bool Lade(const Einzeilig::Ziffern& raetsel) {
    for (std::size_t i = 0; i < 81; ++i) {
      const int n = raetsel[i];
      if (n < 1 || n > 9) {
        leer_[anzLeer_++] = uint8_t(i);
        continue;
      }
      if (!(Frei(i) & Bit(n))) return false;
      Setze(i, n);
    }
    return true;
  }

  // Tries the free digits of each cell in a random order and stops at the first complete grid.
  bool Fuelle(Zufall& zufall) {
    Maske frei = 0;
    const int i = Waehle(frei);
    if (i < 0) return true;
    std::array<int, 9> ziffern{};
    std::size_t anzahl = 0;
    for (Maske m = frei; m != 0; m = Maske(m & (m - 1))) ziffern[anzahl++] = std::countr_zero(unsigned(m));
    zufall.Mische(std::span(ziffern.data(), anzahl));
    for (std::size_t k = 0; k < anzahl; ++k) {
      Setze(std::size_t(i), ziffern[k]);
      if (Fuelle(zufall)) return true;
      Loese(std::size_t(i), ziffern[k]);
    }
    ++anzLeer_;
    return false;
  }

  const Einzeilig::Ziffern& Zellen() const { return zelle_; }

 private:
  Maske Frei(std::size_t i) const {
    return Maske(kAlleOptionen & ~(zeile_[i / 9] | spalte_[i % 9] | box_[BoxVon(i)]));
  }
  void Setze(std::size_t i, int n) {
    zelle_[i] = uint8_t(n);
    zeile_[i / 9] |= Bit(n);
    spalte_[i % 9] |= Bit(n);
    box_[BoxVon(i)] |= Bit(n);
  }
  void Loese(std::size_t i, int n) {
    zelle_[i] = 0;
    zeile_[i / 9] &= Maske(~Bit(n));
    spalte_[i % 9] &= Maske(~Bit(n));
    box_[BoxVon(i)] &= Maske(~Bit(n));
  }
  // Takes the empty cell with the fewest free digits out of the list of empty cells (the caller
  // puts it back by counting anzLeer_ up again); -1 when the grid is full.
  int Waehle(Maske& frei) {
    if (anzLeer_ == 0) return -1;
    std::size_t beste = 0;
    int wenigste = 10;
    for (std::size_t k = 0; k < anzLeer_; ++k) {
      const Maske m = Frei(leer_[k]);
      const int a = AnzahlBits(m);
      if (a < wenigste) {
        wenigste = a;
        beste = k;
        frei = m;
        if (a <= 1) break;
      }
    }
    std::swap(leer_[beste], leer_[--anzLeer_]);
    return leer_[anzLeer_];
  }

  Einzeilig::Ziffern zelle_{};
  std::array<Maske, 9> zeile_{}, spalte_{}, box_{};
  std::array<uint8_t, 81> leer_{};
  std::size_t anzLeer_ = 0;
};

}  // namespace

int Loesungen(const Einzeilig::Ziffern& raetsel, int grenze, Einzeilig::Ziffern* erste, Einzelne* wie) {
  Zaehlung9 z(raetsel, erste);
  Zaehlstand st;
  const int anzahl = z.Lade(st) ? z.Zaehle(st, grenze) : 0;
  if (wie) *wie = z.Wie(anzahl);
  return anzahl;
}

Einzeilig::Ziffern ZufallsGitter(Zufall& zufall) {
  Suche s;
  s.Lade(Einzeilig::Ziffern{});
  s.Fuelle(zufall);
  return s.Zellen();
}

}  // namespace Zaehler
