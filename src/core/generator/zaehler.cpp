// A depth-first search that always branches on the empty cell with the fewest free digits. The
// digit sets of rows, columns and boxes are kept as masks (bit n for digit n, as on the board), so
// a cell's free digits are one OR and one AND away.

#include "generator/zaehler.h"

#include <array>
#include <bit>
#include <span>

#include "board/brett.h"

namespace Zaehler {
namespace {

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

Einzeilig::Ziffern ZufallsGitter(Zufall& zufall) {
  Suche s;
  s.Lade(Einzeilig::Ziffern{});
  s.Fuelle(zufall);
  return s.Zellen();
}

}  // namespace Zaehler
