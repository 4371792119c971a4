// Safe subsets: k empty cells of a unit that are the only places of k digits keep only those
// digits. Every non-empty subset of a unit's empty cells is tried; the same evaluation finds
// three kinds of contradiction.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>

#include "checks/grundpruefungen.h"
#include "checks/pruefverfahren.h"

std::string ZeigeBZFeld(Maske m) {
  std::string t;
  for (int i = 1; i <= 9; ++i) t += (m & Bit(i)) ? char('0' + i) : '*';
  return t;
}

namespace {
// A subset of a unit's empty cells (bit i = list entry i) and its size.
struct Teilmenge {
  uint16_t sel;
  uint8_t k;
};

// For n empty cells, the subsets in the order of nine nested counting loops: each subset
// {I1..Ik} right after the subset without its last index ({1}, {1,2}, {1,2,3}, {1,3}, {2}, ...).
// Leaving out the subsets of the nine that reach past n keeps that order for n.
constexpr std::array<std::array<Teilmenge, 511>, 10> kFolge = [] {
  std::array<Teilmenge, 511> neun{};
  int anz = 0;
  int I[10] = {};
  int k = 1;
  unsigned sel = 1;
  while (k >= 1) {
    neun[std::size_t(anz++)] = {uint16_t(sel), uint8_t(k)};
    if (I[k] + 1 < 9) {
      I[k + 1] = I[k] + 1;
      ++k;
      sel |= 1u << I[k];
      continue;
    }
    while (k >= 1) {
      sel &= ~(1u << I[k]);
      if (++I[k] < 9) {
        sel |= 1u << I[k];
        break;
      }
      --k;
    }
  }
  std::array<std::array<Teilmenge, 511>, 10> t{};
  for (unsigned n = 1; n <= 9; ++n) {
    int j = 0;
    for (const Teilmenge& m : neun)
      if (m.sel < (1u << n)) t[n][std::size_t(j++)] = m;
  }
  return t;
}();

// The place of each subset in the order above, by its bits, for n empty cells.
constexpr std::array<std::array<uint16_t, 512>, 10> kRang = [] {
  std::array<std::array<uint16_t, 512>, 10> r{};
  for (std::size_t n = 1; n <= 9; ++n)
    for (std::size_t j = 0; j + 1 < (std::size_t(1) << n); ++j) r[n][kFolge[n][j].sel] = uint16_t(j);
  return r;
}();

// The size of each subset, by its bits.
constexpr std::array<uint16_t, 512> kGroesse = [] {
  std::array<uint16_t, 512> g{};
  for (std::size_t sel = 0; sel < 512; ++sel) g[sel] = uint16_t(std::popcount(sel));
  return g;
}();

constexpr int kKeine = 0x7FFF;

// The place in the order of the first subset after place nach that can act, or kKeine: a subset
// of the n empty cells (4 <= n <= 9; unions of their candidates in oder[sel]) acts when it holds
// as many digits of its own as it has cells and some other digit is still a candidate inside it.
// Eight subsets at a time, in one vector register, so that a unit where none acts costs a short
// pass over its subsets in the order of their bits.
int ErsteWirksame(const Maske* oder, int n, int nach) {
  using Acht = uint16_t __attribute__((vector_size(16)));
  using AchtZ = int16_t __attribute__((vector_size(16)));
  using Vier = uint32_t __attribute__((vector_size(16)));
  const auto anzahl = [](Acht x) {
    x = x - ((x >> 1) & 0x5555);
    x = (x & 0x3333) + ((x >> 2) & 0x3333);
    x = (x + (x >> 4)) & 0x0F0F;
    return (x + (x >> 8)) & 0x1F;
  };
  const unsigned bis = 1u << n;
  const AchtZ keine = AchtZ{} + int16_t(kKeine), ab = AchtZ{} + int16_t(nach);
  AchtZ erste = keine;
  for (unsigned sel = 0; sel < bis; sel += 8) {
    Acht innen, aussen;
    AchtZ rang;
    Acht zellen;
    __builtin_memcpy(&innen, oder + sel, sizeof innen);
    // The complements voll ^ (sel + j) = bis - 8 - sel + (7 - j): the block at the other end,
    // reversed.
    // The four pairs swapped, then the two halves of each pair: two shuffles the baseline
    // instruction set has.
    Vier paare;
    __builtin_memcpy(&paare, oder + (bis - 8 - sel), sizeof paare);
    paare = __builtin_shufflevector(paare, paare, 3, 2, 1, 0);
    paare = (paare << 16) | (paare >> 16);
    __builtin_memcpy(&aussen, &paare, sizeof aussen);
    __builtin_memcpy(&rang, kRang[std::size_t(n)].data() + sel, sizeof rang);
    __builtin_memcpy(&zellen, kGroesse.data() + sel, sizeof zellen);
    const AchtZ wirkt =
        AchtZ((innen & aussen) != 0) & AchtZ(anzahl(Acht(innen & ~aussen)) == zellen) & (rang > ab);
    const AchtZ kandidat = wirkt ? rang : keine;
    erste = kandidat < erste ? kandidat : erste;
  }
  int r = kKeine;
  for (int j = 0; j < 8; ++j) r = std::min(r, int(erste[j]));
  return r;
}

}  // namespace

void Pruefverfahren::SichereTeilmengenBerechnung(const int* ZFrei, const int* SFrei, int NFrei, int Art,
                                                 int Nr) {
  Brett& b = b_;
  Fundmelder* m = Melder();
  const unsigned voll = (1u << NFrei) - 1;
  // ODER[sel]: the union of the candidates of the cells in sel (bit i = list entry i). It makes
  // every evaluation a pair of look-ups; a strike that changes a cell rebuilds it, so each
  // evaluation still sees what the earlier ones struck.
  Maske oder[512];
  auto baue = [&] {
    // Doubling: the subsets with cell i are those without it, joined by cell i.
    oder[0] = 0;
    for (int i = 0; i < NFrei; ++i) {
      const Maske zelle = b.Opt[ZFrei[i]][SFrei[i]];
      const unsigned bis = 1u << i;
      for (unsigned sel = 0; sel < bis; ++sel) oder[bis + sel] = Maske(oder[sel] | zelle);
    }
  };
  baue();
  // Without a listener for every finding (as during a solve) a subset acts only when it holds as
  // many digits of its own as cells and some other digit is still a candidate inside it, and only
  // such subsets are evaluated.
  const bool alle = m && !m->NurWirksame();

  // A record of the subset sel with its counts; told at once when it is a contradiction (1..3),
  // which strikes nothing.
  auto melde = [&](FundArt art, int widerspruch, unsigned sel, int I0, int AnzInnen, int AnzAussen,
                   int AnzNurInnen, Maske nurInnen) {
    Fund& f = m->Neu(9 + Art, art);
    f.NeueEinheit(Art, Nr);
    for (int i = 0; i < NFrei; ++i)
      if (sel & (1u << i)) f.NeueZelle(ZFrei[i], SFrei[i]);
    f.Ziffern = nurInnen;
    f.Umfang = I0;
    f.AnzFrei = NFrei;
    f.AnzInnen = AnzInnen;
    f.AnzAussen = AnzAussen;
    f.AnzNurInnen = AnzNurInnen;
    f.Widerspruch = widerspruch;
    m->Melden();
    if (widerspruch != 0) m->Angewendet();
  };

  auto bewerte = [&](unsigned sel, int I0) {
    const Maske innen = oder[sel], aussen = oder[voll ^ sel];
    const Maske nurInnen = innen & Maske(~aussen);
    const int AnzInnen = AnzahlBits(innen), AnzAussen = AnzahlBits(aussen),
              AnzNurInnen = AnzahlBits(nurInnen);
    if (m) {
      // The three contradictions, in this order: fewer digits than cells inside, fewer outside,
      // more digits that can stand only inside than it has cells.
      const bool widerspruch[3] = {AnzInnen < I0, AnzAussen<NFrei - I0, AnzNurInnen> I0};
      for (int w = 0; w < 3; ++w)
        if (widerspruch[w])
          melde(FundArt::TeilmengeWiderspruch, w + 1, sel, I0, AnzInnen, AnzAussen, AnzNurInnen, nurInnen);
    }
    if (AnzNurInnen != I0) return;
    if (m) melde(FundArt::Teilmenge, 0, sel, I0, AnzInnen, AnzAussen, AnzNurInnen, nurInnen);
    bool geaendert = false;
    for (int i = 0; i < NFrei; ++i)
      if (sel & (1u << i)) {
        Maske& z = b.Opt[ZFrei[i]][SFrei[i]];
        if ((z & nurInnen) != z) {
          z &= nurInnen;
          geaendert = true;
        }
      }
    if (geaendert) baue();
    if (m) m->Angewendet();
  };

  const std::array<Teilmenge, 511>& folge = kFolge[std::size_t(NFrei)];
  if (!alle && NFrei >= 4) {
    // Straight from one subset that acts to the next; each strikes and rebuilds the unions, so
    // the next is looked for in what it left.
    for (int r = ErsteWirksame(oder, NFrei, -1); r != kKeine; r = ErsteWirksame(oder, NFrei, r))
      bewerte(folge[std::size_t(r)].sel, folge[std::size_t(r)].k);
    return;
  }
  for (const Teilmenge& t : std::span(folge.data(), voll)) {
    const Maske innen = oder[t.sel], aussen = oder[voll ^ t.sel];
    if (alle || ((innen & aussen) != 0 && AnzahlBits(Maske(innen & ~aussen)) == t.k)) bewerte(t.sel, t.k);
  }
}

// The empty cells of each unit: a row left to right, a column top to bottom, a box row by row.
void Pruefverfahren::SichereTeilmengen(int Art) {
  for (int nr = 1; nr <= 9; ++nr) {
    int ZFrei[9], SFrei[9], NFrei = 0;
    for (int k = 0; k < 9; ++k) {
      const int z = Art == 1 ? nr : Art == 2 ? k + 1 : 3 * ((nr - 1) / 3) + 1 + k / 3;
      const int s = Art == 1 ? k + 1 : Art == 2 ? nr : 3 * ((nr - 1) % 3) + 1 + k % 3;
      if (b_.Setzungen[z][s] == 0) {
        ZFrei[NFrei] = z;
        SFrei[NFrei++] = s;
      }
    }
    if (NFrei > 0) SichereTeilmengenBerechnung(ZFrei, SFrei, NFrei, Art, nr);
  }
}
