// The conventional attempt on a branch board of the guessing search when only the eliminations
// are ticked, the case that almost every branch of a search with the default checks takes. It
// leaves the board, the counts and the results exactly as KonvOpt does, at a fraction of the
// cost:
//
// - the eliminations and the status sweep of one cycle run as one step: an elimination depends
//   on the digits alone, and the sweep places digits without striking them, so every cell can be
//   struck and then evaluated on its own;
// - the order in which one sweep evaluates its cells does not matter either, since nothing it
//   places is struck before the next cycle; a cycle therefore needs to look only at the cells
//   whose candidates the digits placed by the cycle before have just brought down to one or
//   none, and those digits are struck from their twenty neighbours alone;
// - a sweep that placed nothing ends the attempt: the next cycle would strike nothing and
//   recompute the same counts and guess cell;
// - the counts, sums and guess cell are found once, from the last sweep; the entry counts are
//   not kept, since a branch board's are known (every empty cell with all nine candidates).

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

#include "gitterlupe.h"

namespace {
// Row and column (1..9) and box (0..8) of cell i = 9 (row - 1) + (column - 1).
struct Zelle {
  uint8_t z, s, q;
};
constexpr std::array<Zelle, 81> kZellen = [] {
  std::array<Zelle, 81> t{};
  for (int i = 0; i < 81; ++i)
    t[std::size_t(i)] = {uint8_t(i / 9 + 1), uint8_t(i % 9 + 1), uint8_t(i / 27 * 3 + i % 9 / 3)};
  return t;
}();

// The twenty cells that share a row, column or box with cell i.
constexpr std::array<std::array<uint8_t, 20>, 81> kNachbarn = [] {
  std::array<std::array<uint8_t, 20>, 81> t{};
  for (int i = 0; i < 81; ++i) {
    int k = 0;
    for (int j = 0; j < 81; ++j) {
      const Zelle &a = kZellen[std::size_t(i)], &c = kZellen[std::size_t(j)];
      if (j != i && (a.z == c.z || a.s == c.s || a.q == c.q))
        t[std::size_t(i)][std::size_t(k++)] = uint8_t(j);
    }
  }
  return t;
}();

unsigned Von(const ZweigZiffern& d, const Zelle& c) {
  return d.Zeile[c.z] | d.Spalte[c.s] | d.Box[c.q];
}
void Setze(ZweigZiffern& d, const Zelle& c, unsigned bit) {
  d.Zeile[c.z] |= bit;
  d.Spalte[c.s] |= bit;
  d.Box[c.q] |= bit;
}

// The candidates of a cell that holds a digit: no digit bit, so striking never touches it, and
// apart from the candidates of a cell left with none.
constexpr Maske kGefuellt = 0x8000;

constexpr bool HoechstensEine(unsigned m) {
  return (m & (m - 1)) == 0;
}

void SchreibeGesamt(Element& feld, int gesamt) {
  char text[16];
  const auto ende = std::to_chars(text, text + sizeof text, gesamt).ptr;
  feld.Text.assign(text, ende);
}

void BasisAnlegen(ZweigBasis& basis, const Feld9x9<int>& setzungen) {
  basis = ZweigBasis{};
  basis.Setzungen = setzungen;
  basis.Bekannt = true;
  basis.Brauchbar = true;
  ZweigStand& st = basis.Stand[0];
  for (int i = 0; i < 81; ++i) {
    const Zelle& c = kZellen[std::size_t(i)];
    const int v = setzungen[c.z][c.s];
    st.Optionen[std::size_t(i)] = kGefuellt;
    if (v == 0) {
      basis.Leer[std::size_t(basis.AnzLeer++)] = uint8_t(i);
      continue;
    }
    const unsigned bit = 1u << v;
    if (v < 1 || v > 9 || (Von(st.Ziffern, c) & bit)) {
      basis.Brauchbar = false;
      return;
    }
    Setze(st.Ziffern, c, bit);
    ++st.AnzVoll;
  }
  for (int k = 0; k < basis.AnzLeer; ++k) {
    const int i = basis.Leer[std::size_t(k)];
    const Maske m = Maske(kAlleOptionen & ~Von(st.Ziffern, kZellen[std::size_t(i)]));
    st.Optionen[std::size_t(i)] = m;
    st.AnzGestrichen += m != kAlleOptionen;
    if (HoechstensEine(m)) st.Welle[std::size_t(i / 64)] |= uint64_t(1) << (i % 64);
  }
}

// The state of a level from the one below and the level's guess of digit n at cell i, an empty
// cell there: the digit is struck from the cell's twenty neighbours.
void StandWeiter(ZweigStand& st, const ZweigStand& unten, int i, int n) {
  st = unten;
  const Zelle& c = kZellen[std::size_t(i)];
  const unsigned bit = 1u << n;
  st.Doppelt |= (Von(st.Ziffern, c) & bit) != 0;
  Setze(st.Ziffern, c, bit);
  st.AnzGestrichen -= st.Optionen[std::size_t(i)] != kAlleOptionen;
  st.Optionen[std::size_t(i)] = kGefuellt;
  st.Welle[std::size_t(i / 64)] &= ~(uint64_t(1) << (i % 64));
  ++st.AnzVoll;
  st.Z = kZellen[std::size_t(i)].z;
  st.S = kZellen[std::size_t(i)].s;
  st.N = uint8_t(n);
#pragma GCC unroll 20
  for (const uint8_t q : kNachbarn[std::size_t(i)]) {
    const Maske alt = st.Optionen[q];
    if (!(alt & bit)) continue;
    const Maske m = Maske(alt & ~bit);
    st.Optionen[q] = m;
    st.AnzGestrichen += alt == kAlleOptionen;
    if (HoechstensEine(m) && !HoechstensEine(alt)) st.Welle[q / 64] |= uint64_t(1) << (q % 64);
  }
}

// Proposes the guess cell: the first empty cell in row order with the fewest candidates, two at
// least, that no level has guessed yet. Two is the fewest there can be, so the first such cell
// ends the scan.
void Vorschlag(KonvOptErgebnis& e, const Feld9x9<bool>& vergeben, const ZweigErgebnis& r) {
  for (int k = 0; k < r.AnzLeer && e.AnzMin > 2; ++k) {
    const int i = r.LeerZellen[k];
    const Maske m = r.Optionen[std::size_t(i)];
    if (m == kGefuellt) continue;
    const int anz = AnzahlOptionen(m);
    const Zelle& c = kZellen[std::size_t(i)];
    if (anz >= 2 && anz < e.AnzMin && !vergeben[c.z][c.s]) {
      e.ZMin = c.z;
      e.SpMin = c.s;
      e.AnzMin = anz;
    }
  }
}
}  // namespace

bool Loeser::NurEliminationen() const {
  for (int nr = 4; nr <= 14; ++nr)
    if (kasten_[std::size_t(nr)]->Checked) return false;
  return true;
}

KonvOptErgebnis Loeser::KonvOptZweig() {
  Brett& b = g_.B;
  ZweigErgebnis& r = zweig_;
  KonvOptErgebnis e;
  g_.F.Neuzeichnen = false;

  // The rebuild from the digits: filled cells lose their candidates, the others are listed in
  // row order and struck by the digits of their units. A branch board is the base board plus the
  // guessed digits, so the state is taken from the guess levels as they were found for the
  // branches before, and only the levels whose guess changed are struck anew; a guess on a
  // filled cell of the base board, or a base board with a repeated digit, needs the rebuild cell
  // by cell. In a search the start values stay the same, and the guessing says which levels kept
  // their guess.
  std::array<Maske, 81>& opt = r.Optionen;
  std::array<uint8_t, 81> welle;
  int gesetzt = 0, anzWelle = 0;
  ZweigZiffern& ziffern = r.Ziffern;
  bool doppelt = false;
  if (!basis_.Bekannt || (!aufschieben_ && basis_.Setzungen != SetzungenStartL))
    BasisAnlegen(basis_, SetzungenStartL);
  bool ausBasis = basis_.Brauchbar;
  int tiefe = aufschieben_ ? std::min(gueltigeStaende_, basis_.AnzStand) : 0;
  for (; ausBasis && tiefe < 81 && Raten[tiefe + 1].Raten; ++tiefe) {
    const RateEbene& g = Raten[tiefe + 1];
    ZweigStand& st = basis_.Stand[std::size_t(tiefe + 1)];
    if (tiefe < basis_.AnzStand && st.Z == g.ZRaten && st.S == g.SpRaten && st.N == g.OptRaten) continue;
    const int n = g.OptRaten;
    const ZweigStand& unten = basis_.Stand[std::size_t(tiefe)];
    const int i = (g.ZRaten - 1) * 9 + g.SpRaten - 1;
    if (g.ZRaten < 1 || g.ZRaten > 9 || g.SpRaten < 1 || g.SpRaten > 9 || n < 1 || n > 9 ||
        unten.Optionen[std::size_t(i)] == kGefuellt) {
      ausBasis = false;
      basis_.AnzStand = tiefe;
      break;
    }
    StandWeiter(st, unten, i, n);
    basis_.AnzStand = tiefe + 1;
  }
  if (ausBasis) {
    gueltigeStaende_ = tiefe;
    // The branch board is the base board with the guesses of these states.
    ebeneAusStand_ = ausstehendeEbene_ >= 0;
    const ZweigStand& st = basis_.Stand[std::size_t(tiefe)];
    ziffern = st.Ziffern;
    r.AnzLeer = basis_.AnzLeer;
    r.LeerZellen = basis_.Leer.data();
    opt = st.Optionen;
    gesetzt = st.AnzVoll;
    doppelt = st.Doppelt;
    if (doppelt) {
      // The attempt stops before its first sweep: the empty cells are not struck yet.
      for (int k = 0; k < r.AnzLeer; ++k)
        if (opt[r.LeerZellen[k]] != kGefuellt) opt[r.LeerZellen[k]] = kAlleOptionen;
    } else {
      e.Verbesserung = st.AnzGestrichen > 0;
      for (int w = 0; w < 2; ++w)
        for (uint64_t bits = st.Welle[std::size_t(w)]; bits != 0; bits &= bits - 1)
          welle[std::size_t(anzWelle++)] = uint8_t(w * 64 + std::countr_zero(bits));
    }
  } else {
    gueltigeStaende_ = 0;
    BrettNachtragen();
    opt.fill(kGefuellt);
    r.AnzLeer = gesetzt = 0;
    r.LeerZellen = r.Leer.data();
    ziffern = {};
    doppelt = false;
    for (int i = 0; i < 81; ++i) {
      const Zelle& c = kZellen[std::size_t(i)];
      int& v = b.Setzungen[c.z][c.s];
      if (v >= 1 && v <= 9) {
        const unsigned bit = 1u << v;
        doppelt |= (Von(ziffern, c) & bit) != 0;
        Setze(ziffern, c, bit);
        ++gesetzt;
      } else {
        v = 0;
        opt[std::size_t(i)] = kAlleOptionen;
        r.Leer[std::size_t(r.AnzLeer++)] = uint8_t(i);
      }
    }
    // The first sweep: every empty cell struck by the digits of its units. The cells left with
    // one candidate or none are the ones the sweep acts on.
    for (int k = 0; k < r.AnzLeer && !doppelt; ++k) {
      const int i = r.Leer[std::size_t(k)];
      const Maske m = Maske(kAlleOptionen & ~Von(ziffern, kZellen[std::size_t(i)]));
      opt[std::size_t(i)] = m;
      e.Verbesserung |= m != kAlleOptionen;
      if (HoechstensEine(m)) welle[std::size_t(anzWelle++)] = uint8_t(i);
    }
  }
  r.AnzPlatziert = 0;
  // The counts and sums are those of the last sweep; with a further elimination (weg) the
  // candidates lose its digits and no cell is proposed.
  const auto ende = [&](bool weg) {
    r.Weg = weg;
    optAusstehend_ = zaehlenAusstehend_ = true;
    if (!weg) Vorschlag(e, RatenVergeben, r);
    if (!aufschieben_) BrettNachtragen();
    return e;
  };
  if (doppelt) {
    // The first cycle strikes the digits and its status evaluation stops at the consistency
    // check: the counts stay nine, and so are the entry counts of the sums.
    e.Widerspruch = true;
    return ende(true);
  }
  for (;;) {
    bool kons = true, wid = false;
    const int anfang = r.AnzPlatziert;
    for (int k = 0; k < anzWelle; ++k) {
      const int i = welle[std::size_t(k)];
      const Maske m = opt[std::size_t(i)];
      if (m == 0) {
        wid = true;
        continue;
      }
      const Zelle& c = kZellen[std::size_t(i)];
      const unsigned bit = m;
      // The digits of this sweep are in ziffern already: a repeat among them is a contradiction
      // that the next cycle's consistency check finds.
      kons &= (Von(ziffern, c) & bit) == 0;
      Setze(ziffern, c, bit);
      b.ClZiffer[c.z][c.s] = Farben::Aqua;
      opt[std::size_t(i)] = kGefuellt;
      r.PlatziertBit[std::size_t(r.AnzPlatziert)] = m;
      r.Platziert[std::size_t(r.AnzPlatziert++)] = uint8_t(i);
    }
    if (wid) {
      AnzSetzungen = gesetzt;
      e.Widerspruch = true;
      return ende(false);
    }
    gesetzt += r.AnzPlatziert - anfang;
    AnzSetzungen = gesetzt;
    const bool erf = gesetzt > 80;
    if (!kons && !erf) {
      // The next cycle strikes the placed digits and then stops at the consistency check before
      // it counts: the candidates shrink, the counts stay, no guess cell is proposed.
      e.Widerspruch = true;
      return ende(true);
    }
    if (r.AnzPlatziert == anfang || erf) {
      e.Widerspruch = !kons;
      e.Erfolg = erf && kons;
      return ende(false);
    }
    // The next cycle: the placed digits struck from their neighbours. Every empty cell has two
    // candidates or more now; one that falls to one or none joins the next sweep's cells once.
    anzWelle = 0;
    for (int k = anfang; k < r.AnzPlatziert; ++k) {
      const int p = r.Platziert[std::size_t(k)];
      const Maske bit = r.PlatziertBit[std::size_t(k)];
#pragma GCC unroll 20
      for (const uint8_t q : kNachbarn[std::size_t(p)]) {
        const Maske alt = opt[q];
        if (!(alt & bit)) continue;
        const Maske m = Maske(alt & ~bit);
        opt[q] = m;
        if (HoechstensEine(m) && !HoechstensEine(alt)) welle[std::size_t(anzWelle++)] = q;
      }
    }
  }
}

void Loeser::BrettNachtragen() {
  Brett& b = g_.B;
  if (ausstehendeEbene_ >= 0) {
    b.Setzungen = SetzungenStartL;
    for (int z = 1; z <= 9; ++z) std::fill_n(&b.Opt[z][1], 9, kAlleOptionen);
    if (ebeneAusStand_) {
      for (int i = 1; i <= ausstehendeEbene_; ++i) {
        const ZweigStand& st = basis_.Stand[std::size_t(i)];
        b.Setzungen[st.Z][st.S] = st.N;
      }
    } else {
      for (int i = 1; i <= ausstehendeEbene_; ++i) {
        const RateEbene& e = Raten[i];
        if (e.ZRaten >= 1 && e.ZRaten <= 9 && e.SpRaten >= 1 && e.SpRaten <= 9)
          b.Setzungen[e.ZRaten][e.SpRaten] = e.OptRaten;
      }
    }
    ausstehendeEbene_ = -1;
  }
  const ZweigErgebnis& r = zweig_;
  if (optAusstehend_) {
    // A filled cell ends with no candidates; every cell still empty gets its own.
    for (int z = 1; z <= 9; ++z) std::fill_n(&b.Opt[z][1], 9, Maske(0));
    for (int k = 0; k < r.AnzPlatziert; ++k) {
      const Zelle& c = kZellen[r.Platziert[std::size_t(k)]];
      b.Setzungen[c.z][c.s] = std::countr_zero(unsigned(r.PlatziertBit[std::size_t(k)]));
    }
    for (int k = 0; k < r.AnzLeer; ++k) {
      const Zelle& c = kZellen[r.LeerZellen[k]];
      const Maske m = r.Optionen[r.LeerZellen[k]];
      if (m == kGefuellt) continue;
      b.Opt[c.z][c.s] = r.Weg ? Maske(m & ~Von(r.Ziffern, c)) : m;
    }
    optAusstehend_ = false;
  }
  if (zaehlenAusstehend_) {
    std::array<int, 10> zeilenSumme{}, spaltenSumme{};
    for (int z = 1; z <= 9; ++z) std::fill_n(&b.AnzOptionen[z][1], 9, 0);
    for (int k = 0; k < r.AnzLeer; ++k) {
      const Zelle& c = kZellen[r.LeerZellen[k]];
      const Maske m = r.Optionen[r.LeerZellen[k]];
      if (m == kGefuellt) continue;
      const int anz = AnzahlOptionen(m);
      b.AnzOptionen[c.z][c.s] = anz;
      zeilenSumme[c.z] += anz;
      spaltenSumme[c.s] += anz;
    }
    int gesamt = 0;
    for (int k = 1; k <= 9; ++k) {
      b.AnzOptionen[k][10] = zeilenSumme[std::size_t(k)];
      b.AnzOptionen[10][k] = spaltenSumme[std::size_t(k)];
      gesamt += zeilenSumme[std::size_t(k)];
    }
    b.AnzOptionen[10][10] = gesamt;
    SchreibeGesamt(*freieOpt_, gesamt);
    zaehlenAusstehend_ = false;
  }
}
