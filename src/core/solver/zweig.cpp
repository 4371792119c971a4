// The conventional attempt on a branch board of the guessing search when only the eliminations
// are ticked, the case that almost every branch of a search with the default checks takes. It
// leaves the board, the counts and the results exactly as KonvOpt does, but works on a list of
// the empty cells instead of all 81 cells:
//
// - the eliminations and the status sweep run as one pass over that list: an elimination depends
//   on the digits alone, and the sweep places digits without striking them, so every cell can be
//   struck and then evaluated before the sweep moves on;
// - the digit sets of the rows, columns and boxes are carried from one sweep to the next, with
//   the consistency of the board the sweep leaves found on the way;
// - a sweep that placed nothing ends the attempt: the next cycle would strike nothing and
//   recompute the same counts and guess cell;
// - a cell is looked at again only when its candidates shrank: the counts, the sums and the
//   guess cell are found once, from the last sweep; the entry counts are not kept, since the
//   branch board's are known (every empty cell with all nine candidates).

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

#include "gitterlupe.h"

namespace {
// An empty cell: row, column, box (0..8) and its candidates as the last sweep left them.
struct LeereZelle {
  uint8_t z, s, q;
  Maske m;
};

// The digits of each row, column and box (bit n for digit n).
struct Einheiten {
  std::array<unsigned, 10> Zeile{}, Spalte{};
  std::array<unsigned, 9> Box{};
  unsigned Von(const LeereZelle& c) const { return Zeile[c.z] | Spalte[c.s] | Box[c.q]; }
  void Setze(const LeereZelle& c, unsigned bit) {
    Zeile[c.z] |= bit;
    Spalte[c.s] |= bit;
    Box[c.q] |= bit;
  }
};

void SchreibeGesamt(Element& feld, int gesamt) {
  char text[16];
  const auto ende = std::to_chars(text, text + sizeof text, gesamt).ptr;
  feld.Text.assign(text, ende);
}

// Writes the candidates and counts of the cells still empty, the sums and the total, and
// proposes the guess cell. The counts are those of the last sweep; with a further elimination
// (weg) the candidates lose its digits and no cell is proposed.
KonvOptErgebnis Abschluss(KonvOptErgebnis e, Brett& b, const Feld9x9<bool>& vergeben, Element& freieOpt,
                          const LeereZelle* leer, int anzLeer, const Einheiten* weg) {
  std::array<int, 10> zeilenSumme{}, spaltenSumme{};
  int bester = 10 * 128;
  for (int i = 0; i < anzLeer; ++i) {
    const LeereZelle& c = leer[i];
    const int anz = AnzahlOptionen(c.m);
    b.AnzOptionen[c.z][c.s] = anz;
    zeilenSumme[c.z] += anz;
    spaltenSumme[c.s] += anz;
    if (weg) {
      b.Opt[c.z][c.s] = Maske(c.m & ~weg->Von(c));
      continue;
    }
    b.Opt[c.z][c.s] = c.m;
    // The list is no longer in row order: the first cell in row order among those with the
    // fewest candidates has the smallest key.
    const int schluessel = anz * 128 + (c.z - 1) * 9 + (c.s - 1);
    if (anz >= 2 && schluessel < bester && !vergeben[c.z][c.s]) bester = schluessel;
  }
  if (bester < 10 * 128) {
    e.AnzMin = bester / 128;
    e.ZMin = bester % 128 / 9 + 1;
    e.SpMin = bester % 128 % 9 + 1;
  }
  int gesamt = 0;
  for (int k = 1; k <= 9; ++k) {
    b.AnzOptionen[k][10] = zeilenSumme[std::size_t(k)];
    b.AnzOptionen[10][k] = spaltenSumme[std::size_t(k)];
    gesamt += zeilenSumme[std::size_t(k)];
  }
  b.AnzOptionen[10][10] = gesamt;
  SchreibeGesamt(freieOpt, gesamt);
  return e;
}
}  // namespace

bool Loeser::NurEliminationen() const {
  for (int nr = 4; nr <= 14; ++nr)
    if (kasten_[std::size_t(nr)]->Checked) return false;
  return true;
}

KonvOptErgebnis Loeser::KonvOptZweig() {
  Brett& b = g_.B;
  KonvOptErgebnis e;
  g_.F.Neuzeichnen = false;

  // The rebuild from the digits: filled cells lose their candidates, the others join the list.
  std::array<LeereZelle, 81> leer;
  int anzLeer = 0, gesetzt = 0;
  Einheiten ziffern;
  bool doppelt = false;
  for (uint8_t z = 1; z <= 9; ++z)
    for (uint8_t s = 1; s <= 9; ++s) {
      int& v = b.Setzungen[z][s];
      const LeereZelle c{z, s, uint8_t((z - 1) / 3 * 3 + (s - 1) / 3), kAlleOptionen};
      if (v >= 1 && v <= 9) {
        const unsigned bit = 1u << v;
        doppelt |= (ziffern.Von(c) & bit) != 0;
        ziffern.Setze(c, bit);
        b.Opt[z][s] = 0;
        b.AnzOptionen[z][s] = 0;
        ++gesetzt;
      } else {
        v = 0;
        leer[std::size_t(anzLeer++)] = c;
      }
    }

  if (doppelt) {
    // The first cycle strikes the digits and its status evaluation stops at the consistency
    // check: the counts stay nine, and so are the entry counts of the sums.
    e.Widerspruch = true;
    return Abschluss(e, b, RatenVergeben, *freieOpt_, leer.data(), anzLeer, &ziffern);
  }
  for (;;) {
    // Digits placed by this sweep are struck only in the next one; the sets for it grow here.
    // A cell whose candidates did not change keeps two or more: one would have been placed, none
    // would have ended the attempt.
    Einheiten naechste = ziffern;
    bool kons = true, wid = false;
    // Within a sweep the order of the cells does not matter (nothing it places is struck before
    // the next sweep), so a placed cell leaves the list by taking its last cell in its place.
    int platziert = 0, i = 0;
    while (i < anzLeer) {
      LeereZelle& c = leer[std::size_t(i)];
      const Maske m = Maske(c.m & ~ziffern.Von(c));
      if (m == c.m) {
        ++i;
        continue;
      }
      e.Verbesserung = true;
      if ((m & (m - 1)) == 0 && m != 0) {
        const int n = std::countr_zero(unsigned(m));
        const unsigned bit = 1u << n;
        kons &= (naechste.Von(c) & bit) == 0;
        naechste.Setze(c, bit);
        b.Setzungen[c.z][c.s] = n;
        b.Opt[c.z][c.s] = 0;
        b.AnzOptionen[c.z][c.s] = 0;
        b.ClZiffer[c.z][c.s] = Farben::Aqua;
        ++platziert;
        c = leer[std::size_t(--anzLeer)];
        continue;
      }
      wid |= m == 0;
      c.m = m;
      ++i;
    }
    if (wid) {
      AnzSetzungen = gesetzt;
      e.Widerspruch = true;
      return Abschluss(e, b, RatenVergeben, *freieOpt_, leer.data(), anzLeer, nullptr);
    }
    gesetzt += platziert;
    AnzSetzungen = gesetzt;
    const bool erf = gesetzt > 80;
    if (!kons && !erf) {
      // The next cycle strikes the placed digits and then stops at the consistency check before
      // it counts: the candidates shrink, the counts stay, no guess cell is proposed.
      e.Widerspruch = true;
      return Abschluss(e, b, RatenVergeben, *freieOpt_, leer.data(), anzLeer, &naechste);
    }
    if (platziert == 0 || erf) {
      e.Widerspruch = !kons;
      e.Erfolg = erf && kons;
      return Abschluss(e, b, RatenVergeben, *freieOpt_, leer.data(), anzLeer, nullptr);
    }
    ziffern = naechste;
  }
}
