// The cycles of the conventional attempt on per-digit cell sets, for when nobody hears the
// checks' findings: the ladder of Stufen, the generator's grading and every attempt without a
// listener. They leave the board, the counts and the results exactly as the cycles on the
// candidate masks do:
//
// - the candidates of the empty cells are kept per digit as sets of cells, and beside them, per
//   digit, the cells that share a unit with one holding it: the eliminations are one operation
//   per digit, and a digit placed adds its neighbours to its set;
// - the checks 4 to 9, 13 and 14 work on those sets in the order in which the checks on the
//   masks visit units and digits wherever one finding can change what a later one sees; the
//   subsets run on the board, written for them and read back;
// - the status sweep places the cells with one candidate as a set. It decides nothing in an
//   order: every cell is evaluated on the candidates the checks left. The counts fall somewhere
//   exactly when the sets changed, since between two sweeps a cell only loses candidates, except
//   a hermit's, whose count falls anyway (it had two at least and keeps at most one);
// - a sweep that places a digit twice in a unit leaves a board with a repeated digit, on which
//   the checks run once more before the attempt stops: the board is written and the cycles on
//   the masks take over.

#include <array>
#include <bit>
#include <cstdint>

#include "checks/fischsuche.h"
#include "checks/pruefverfahren.h"
#include "solver/loeser.h"

using namespace Zellmengen;

namespace {

// The row and column of cell i without the cell: where a count evaluation's single strikes.
const std::array<Zellmenge, 81> kZeileSpalte = [] {
  std::array<Zellmenge, 81> t{};
  for (int i = 0; i < 81; ++i) {
    const Zelle& c = kZellen[std::size_t(i)];
    t[std::size_t(i)] =
        Ohne(kEinheiten.Zeile[std::size_t(c.z - 1)] | kEinheiten.Spalte[std::size_t(c.s - 1)], Einzeln(i));
  }
  return t;
}();

struct Mengen {
  std::array<Zellmenge, 9> Kandidaten;  // for digit n at n - 1: the empty cells it may go to
  std::array<Zellmenge, 9> Gesperrt;    // for digit n at n - 1: the cells whose units hold it
  Zellmenge Leer;
};

// The count evaluation's single: cell i keeps digit index d alone, and d goes from the rest of
// the cell's row and column.
void Einzelner(Mengen& m, int d, int i) {
  const Zellmenge zelle = Einzeln(i);
  for (Zellmenge& k : m.Kandidaten) k = Ohne(k, zelle);
  Zellmenge& k = m.Kandidaten[std::size_t(d)];
  k = Ohne(k, kZeileSpalte[std::size_t(i)]) | zelle;
}

// The only places of the digits in their units of kind art (0 rows, 1 columns, 2 boxes), per
// digit index, and all of them together.
struct Plaetze {
  std::array<Zellmenge, 9> Ziffer;
  Zellmenge Alle;
};
template <std::size_t art>
Plaetze EinzigePlaetze(const Mengen& m) {
  Plaetze p{};
  for (std::size_t d = 0; d < 9; ++d) {
    p.Ziffer[d] = AlleinIn<art>(m.Kandidaten[d]);
    p.Alle = p.Alle | p.Ziffer[d];
  }
  return p;
}

// The singles at cell i, by ascending digit: the first whose digit the cell still holds is set.
// Within one unit the singles meet only in a shared cell, so a unit's cells may go in any order
// as long as each cell takes its digits in turn.
bool Setze(Mengen& m, const Plaetze& p, int i) {
  for (int d = 0; d < 9; ++d)
    if (Enthaelt(p.Ziffer[std::size_t(d)], i) && Enthaelt(m.Kandidaten[std::size_t(d)], i)) {
      Einzelner(m, d, i);
      return true;
    }
  return false;
}

// The row (column) count evaluation: the counts are taken for all lines first; then line by
// line, digit by digit, a single whose cell has lost the digit meanwhile (to a single of a line
// before, or to a smaller digit's in the same cell) changes nothing.
void ZeilenAnzahl(Mengen& m) {
  const Plaetze p = EinzigePlaetze<0>(m);
  JedeZelle(p.Alle, [&](int i) { Setze(m, p, i); });
}
void SpaltenAnzahl(Mengen& m) {
  const Plaetze p = EinzigePlaetze<1>(m);
  for (const Zellmenge& spalte : kEinheiten.Spalte)
    JedeZelle(p.Alle & spalte, [&](int i) { Setze(m, p, i); });
}

// The box count evaluation: box by box, each counted just before its turn, so after a box that
// set a single the rest are counted again.
void BoxAnzahl(Mengen& m) {
  Plaetze p = EinzigePlaetze<2>(m);
  for (const Zellmenge& box : kEinheiten.Box) {
    bool gesetzt = false;
    JedeZelle(p.Alle & box, [&](int i) { gesetzt |= Setze(m, p, i); });
    if (gesetzt) p = EinzigePlaetze<2>(m);
  }
}

// Hermits: an empty cell whose units leave it one digit or none gets exactly those, even a digit
// another check had struck.
void Einsiedler(Mengen& m) {
  std::array<Zellmenge, 9> frei;
  for (std::size_t d = 0; d < 9; ++d) frei[d] = Ohne(m.Leer, m.Gesperrt[d]);
  const Zellmenge einsiedler = Ohne(m.Leer, Zaehle<false, false>(frei).zweiOderMehr);
  if (Leer(einsiedler)) return;
  for (std::size_t d = 0; d < 9; ++d)
    m.Kandidaten[d] = Ohne(m.Kandidaten[d], einsiedler) | (frei[d] & einsiedler);
}

// A digit's cells as three bands of 27 bits, three rows of nine each, and back.
std::array<uint32_t, 3> Baender(Zellmenge k) {
  const Zahl x = AlsZahl(k);
  return {uint32_t(x) & 0x7FFFFFF, uint32_t(x >> 27) & 0x7FFFFFF, uint32_t(x >> 54) & 0x7FFFFFF};
}
Zellmenge AusBaendern(const std::array<uint32_t, 3>& band) {
  return AlsMenge(Zahl(band[0]) | Zahl(band[1]) << 27 | Zahl(band[2]) << 54);
}
bool EinBit(unsigned x) {
  return x != 0 && (x & (x - 1)) == 0;
}

// Safe rows (columns): a digit whose candidates inside a box lie in one line of it goes from that
// line outside the box. The boxes in turn, as each sees what the ones before struck; the digits do
// not meet. Box j of band b is box 3 b + j.
template <bool Spalten>
void SichereLinien(Mengen& m) {
  for (Zellmenge& k : m.Kandidaten) {
    std::array<uint32_t, 3> band = Baender(k);
    bool weniger = false;
    for (std::size_t b = 0; b < 3; ++b)
      for (unsigned j = 0; j < 3; ++j) {
        unsigned linien = 0;
        for (unsigned r = 0; r < 3; ++r) {
          const uint32_t t = Spalten ? (band[b] | band[b] >> 9 | band[b] >> 18) >> (3 * j + r)
                                     : (band[b] >> (9 * r + 3 * j)) & 7;
          linien |= unsigned((t & (Spalten ? 1 : 7)) != 0) << r;
        }
        if (!EinBit(linien)) continue;
        const unsigned r = unsigned(std::countr_zero(linien));
        if (Spalten) {
          const uint32_t spalte = 0x40201u << (3 * j + r);
          for (std::size_t u = 0; u < 3; ++u)
            if (u != b) {
              weniger |= (band[u] & spalte) != 0;
              band[u] &= ~spalte;
            }
        } else {
          const uint32_t weg = (0x1FFu & ~(7u << (3 * j))) << (9 * r);
          weniger |= (band[b] & weg) != 0;
          band[b] &= ~weg;
        }
      }
    if (weniger) k = AusBaendern(band);
  }
}

// Row (column) fish, digit by digit, each from the positions it has when its turn comes. The
// lines with one place first, one after the other: each takes the digit from its crossing line
// and gives it back to its own cell, even where a line before in the same crossing line took it.
// Then the fish of two to four lines, from the positions taken before.
template <bool Spalten>
void Fische(Mengen& m) {
  const std::array<Zellmenge, 9>& kreuz = Spalten ? kEinheiten.Zeile : kEinheiten.Spalte;
  const auto zelle = [](int linie, int platz) {
    return Spalten ? 9 * (platz - 1) + linie - 1 : 9 * (linie - 1) + platz - 1;
  };
  for (Zellmenge& k : m.Kandidaten) {
    const Zahl x = AlsZahl(k);
    Maske pos[10] = {};
    for (int i = 0; i < 9; ++i) {
      const unsigned zeile = unsigned(x >> (9 * i)) & 0x1FF;
      if (!Spalten)
        pos[i + 1] = Maske(zeile << 1);
      else
        for (int j = 0; j < 9; ++j) pos[j + 1] |= Maske(((zeile >> j) & 1) << (i + 1));
    }
    int anzPos[10] = {};
    for (int i = 1; i <= 9; ++i) anzPos[i] = AnzahlBits(pos[i]);
    for (int i = 1; i <= 9; ++i) {
      if (anzPos[i] != 1) continue;
      const int j = std::countr_zero(unsigned(pos[i]));
      k = Ohne(k, kreuz[std::size_t(j - 1)]) | Einzeln(zelle(i, j));
    }
    Maske ausserhalb[10] = {};
    Fischsuche::OhneMeldungAb2(anzPos, pos, [&](Maske fischLinien, Maske vereinigt) {
      for (unsigned rest = vereinigt; rest != 0; rest &= rest - 1)
        ausserhalb[std::countr_zero(rest)] |= Maske(~fischLinien);
    });
    Zellmenge weg{};
    for (int j = 1; j <= 9; ++j)
      for (unsigned rest = ausserhalb[j] & kAlleOptionen; rest != 0; rest &= rest - 1)
        weg = weg | Einzeln(zelle(std::countr_zero(rest), j));
    k = Ohne(k, weg);
  }
}

void AufsBrett(const Mengen& m, Brett& b) {
  std::array<Maske, 81> o{};
  for (int n = 1; n <= 9; ++n)
    JedeZelle(m.Kandidaten[std::size_t(n - 1)], [&](int i) { o[std::size_t(i)] |= Bit(n); });
  for (int i = 0; i < 81; ++i)
    b.Opt[kZellen[std::size_t(i)].z][kZellen[std::size_t(i)].s] = o[std::size_t(i)];
}

void VomBrett(Mengen& m, const Brett& b) {
  std::array<Zellmenge::Worte, 9> k{};
  JedeZelle(m.Leer, [&](int i) {
    const uint64_t o = b.Opt[kZellen[std::size_t(i)].z][kZellen[std::size_t(i)].s];
    const int w = i / 64, j = i % 64;
    for (std::size_t d = 0; d < 9; ++d) k[d][w] |= ((o >> (d + 1)) & 1) << j;
  });
  for (std::size_t d = 0; d < 9; ++d) m.Kandidaten[d].W = k[d];
}

}  // namespace

bool Loeser::KonvOptMengen(StatusErgebnis& st, bool& verbess, int& kons) {
  Brett& b = b_;
  Mengen m{};
  m.Leer = kAlle;
  std::array<unsigned, 27> einheit{};
  for (int i = 0; i < 81; ++i) {
    const Zelle& c = kZellen[std::size_t(i)];
    const int v = b.Setzungen[c.z][c.s];
    if (v == 0) continue;
    // A repeated start digit is the consistency check's at once; the masks handle it.
    unsigned& zeile = einheit[std::size_t(c.z - 1)];
    unsigned& spalte = einheit[std::size_t(9 + c.s - 1)];
    unsigned& box = einheit[std::size_t(18 + c.q)];
    const unsigned bit = 1u << v;
    if ((zeile | spalte | box) & bit) return false;
    zeile |= bit;
    spalte |= bit;
    box |= bit;
    m.Leer = Ohne(m.Leer, Einzeln(i));
    m.Gesperrt[std::size_t(v - 1)] = m.Gesperrt[std::size_t(v - 1)] | kNachbarn[std::size_t(i)];
  }
  m.Kandidaten.fill(m.Leer);
  const Pruefauswahl& a = auswahl_;
  bool aufDemBrett = false;
  for (int nr = 10; nr <= 12; ++nr) aufDemBrett |= a[std::size_t(nr)];
  const auto frei = [&](int i) {
    return !RatenVergeben[kZellen[std::size_t(i)].z][kZellen[std::size_t(i)].s];
  };

  bool konsistent = true, kleiner = true;
  // The candidates as the last sweep counted them; before the first, all nine of every empty cell.
  std::array<Zellmenge, 9> gezaehlt = m.Kandidaten;
  for (;;) {
    for (std::size_t d = 0; d < 9; ++d) m.Kandidaten[d] = Ohne(m.Kandidaten[d], m.Gesperrt[d]);
    if (a[4]) ZeilenAnzahl(m);
    if (a[5]) SpaltenAnzahl(m);
    if (a[6]) BoxAnzahl(m);
    if (a[7]) Einsiedler(m);
    if (a[8]) SichereLinien<false>(m);
    if (a[9]) SichereLinien<true>(m);
    if (aufDemBrett) {
      AufsBrett(m, b);
      for (int nr = 10; nr <= 12; ++nr)
        if (a[std::size_t(nr)]) v_.Pruefung(nr);
      VomBrett(m, b);
    }
    if (a[13]) Fische<false>(m);
    if (a[14]) Fische<true>(m);

    // The status sweep.
    const Zaehlung zl = Zaehle<false, true>(m.Kandidaten);
    const Zellmenge eine = Ohne(zl.einsOderMehr, zl.zweiOderMehr);
    st = {};
    st.Wid = !Leer(Ohne(m.Leer, zl.einsOderMehr));
    const int gesetzt = 81 - Anzahl(m.Leer);
    Zellmenge doppelt{};
    JedeZelle(eine, [&](int i) {
      const int n = ZifferAus(zl, i);
      const Zelle& c = kZellen[std::size_t(i)];
      doppelt = doppelt | (m.Kandidaten[std::size_t(n - 1)] & eine & kNachbarn[std::size_t(i)]);
      m.Gesperrt[std::size_t(n - 1)] = m.Gesperrt[std::size_t(n - 1)] | kNachbarn[std::size_t(i)];
      b.Setzungen[c.z][c.s] = n;
      b.ClZiffer[c.z][c.s] = Farben::Aqua;
    });
    for (Zellmenge& k : m.Kandidaten) k = Ohne(k, eine);
    m.Leer = Ohne(m.Leer, eine);
    konsistent = Leer(doppelt);
    AnzSetzungen = st.Wid ? gesetzt : 81 - Anzahl(m.Leer);
    kleiner = false;
    for (std::size_t d = 0; d < 9; ++d) kleiner |= !Gleich(m.Kandidaten[d], gezaehlt[d]);
    gezaehlt = m.Kandidaten;
    Vorschlag(m.Kandidaten, frei, st.ZMin, st.SpMin, st.AnzMin);
    if (st.Wid || !kleiner || AnzSetzungen > 80 || !konsistent) break;
  }

  AufsBrett(m, b);
  std::array<int, 10> spalte{};
  int gesamt = 0;
  for (int z = 1; z <= 9; ++z) {
    int zeile = 0;
    for (int s = 1; s <= 9; ++s) {
      const int anz = AnzahlOptionen(b.Opt[z][s]);
      b.AnzOptionen[z][s] = anz;
      zeile += anz;
      spalte[std::size_t(s)] += anz;
    }
    b.AnzOptionen[z][10] = zeile;
    gesamt += zeile;
  }
  for (int s = 1; s <= 9; ++s) b.AnzOptionen[10][s] = spalte[std::size_t(s)];
  b.AnzOptionen[10][10] = gesamt;
  verbess = kleiner;
  kons = konsistent ? 1 : 0;
  return true;
}
