// Safe subsets: k empty cells of a unit that are the only places of k digits keep only those
// digits. Every non-empty subset of a unit's empty cells is tried; the same evaluation finds
// three kinds of contradiction.

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>

#include "checks/pruefungen.h"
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

  // Without a listener for every finding (as during a solve) a subset acts only when it holds as
  // many digits of its own as cells and some other digit is still a candidate inside it; the
  // check for that is two look-ups, so the full evaluation runs only where it may act.
  const bool alle = m && !weg_->NurWirksame();
  for (const Teilmenge& t : std::span(kFolge[std::size_t(NFrei)].data(), voll)) {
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
