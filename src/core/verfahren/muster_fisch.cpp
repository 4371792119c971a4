// Fish with fins: k base lines (rows, or columns) whose places of a digit lie in k cover lines
// but for a few, the fins, all in one box. Either a fin holds the digit, or the fish without fins
// does; a cell of a cover line in the fins' box, outside the base lines, loses the digit either
// way. Fisch mit Flosse: every base line keeps two places or more in the cover lines. Sashimi-
// Fisch: one keeps one or none, so that without fins it would be no fish.

#include <array>

#include "verfahren/muster.h"
#include "verfahren/muster_lage.h"

using namespace Muster;

namespace {
bool Flossen(const Brett& b, bool sashimi, Weiterfund& f) {
  const Lage l(b);
  for (int art = 0; art < 2; ++art)  // base rows, then base columns
    for (int k = 2; k <= 4; ++k)
      for (int n = 1; n <= 9; ++n) {
        const auto& P = l.P[std::size_t(n)];
        std::array<int, 9> linien{};
        int anzL = 0;
        for (int i = 0; i < 9; ++i)
          if (P[std::size_t(art * 9 + i)] != 0) linien[std::size_t(anzL++)] = i;
        if (anzL < k) continue;
        // Every combination of k of the lines, in counting order.
        std::array<int, 4> w{};
        for (int j = 0; j < k; ++j) w[std::size_t(j)] = j;
        for (;;) {
          unsigned alle = 0, basis = 0;
          for (int j = 0; j < k; ++j) {
            const int li = linien[std::size_t(w[std::size_t(j)])];
            alle |= P[std::size_t(art * 9 + li)];
            basis |= 1u << li;
          }
          const int breite = Bits(alle);
          if (breite > k && breite <= k + 3)
            for (int t = 0; t < 3; ++t) {
              const unsigned stapel = 7u << (3 * t);
              const unsigned muss = alle & ~stapel, frei = alle & stapel;
              const int fehlt = k - Bits(muss);
              if (fehlt < 1) continue;
              for (unsigned s = frei; s != 0; s = (s - 1) & frei) {
                if (Bits(s) != fehlt || s == frei) continue;
                const unsigned deck = muss | s;
                // The fins: the places of the base lines outside the cover lines, all in one band.
                int band = -1;
                bool einBlock = true, duenn = false;
                for (int j = 0; j < k; ++j) {
                  const int li = linien[std::size_t(w[std::size_t(j)])];
                  const unsigned m = P[std::size_t(art * 9 + li)];
                  if (Bits(m & deck) <= 1) duenn = true;
                  if ((m & ~deck) == 0) continue;
                  if (band >= 0 && band != li / 3) einBlock = false;
                  band = li / 3;
                }
                if (!einBlock || band < 0 || duenn != sashimi) continue;
                // The cells of the cover lines in the fins' box outside the base lines.
                Zellmenge ziel{};
                for (unsigned d = s; d != 0; d &= d - 1) {
                  const int quer = std::countr_zero(d);
                  for (int li = band * 3; li < band * 3 + 3; ++li) {
                    if (basis & (1u << li)) continue;
                    const int i = art == 0 ? li * 9 + quer : quer * 9 + li;
                    if (l.K[std::size_t(i)] & Bit(n)) ziel = ziel | Einzeln(i);
                  }
                }
                if (Leer(ziel)) continue;
                Beginne(f, FundArt::Fisch);
                f.Ziffern = Bit(n);
                f.Umfang = k;
                Zellgruppe flossen;
                flossen.Ziffern = Bit(n);
                for (int j = 0; j < k; ++j) {
                  const int li = linien[std::size_t(w[std::size_t(j)])];
                  MitEinheit(f, art * 9 + li);
                  const unsigned m = P[std::size_t(art * 9 + li)];
                  for (unsigned d = m; d != 0; d &= d - 1) {
                    const int quer = std::countr_zero(d);
                    const int i = art == 0 ? li * 9 + quer : quer * 9 + li;
                    if (deck & (1u << quer))
                      MitZelle(f, i);
                    else
                      flossen.Zellen.push_back(OrtVon(i));
                  }
                }
                for (unsigned d = deck; d != 0; d &= d - 1)
                  f.Kreuzlinien[std::size_t(f.AnzKreuzlinien++)] = std::countr_zero(d) + 1;
                f.Gruppen.push_back(std::move(flossen));
                Streiche(f, ziel, n);
                return true;
              }
            }
          // Next combination.
          int j = k - 1;
          while (j >= 0 && w[std::size_t(j)] == anzL - k + j) --j;
          if (j < 0) break;
          ++w[std::size_t(j)];
          for (int i = j + 1; i < k; ++i) w[std::size_t(i)] = w[std::size_t(i - 1)] + 1;
        }
      }
  return false;
}
}  // namespace

bool FlossenFisch(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  return Flossen(b, false, f);
}

bool SashimiFisch(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  return Flossen(b, true, f);
}
