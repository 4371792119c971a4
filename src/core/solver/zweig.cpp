// The conventional attempt on a branch board of the guessing search when only the eliminations
// are ticked, the case that almost every branch of a search with the default checks takes. It
// leaves the board, the counts and the results exactly as KonvOpt does, at a fraction of the
// cost:
//
// - the eliminations and the status sweep of one cycle run as one step: an elimination depends
//   on the digits alone, and the sweep places digits without striking them, so every cell can be
//   struck and then evaluated on its own;
// - the order in which one sweep evaluates its cells does not matter either, since nothing it
//   places is struck before the next cycle. So the candidates are kept per digit as sets of
//   cells: a placed digit is struck from its neighbours with one operation per word, and the
//   cells with one candidate or none are counted for all cells at once;
// - a sweep that placed nothing ends the attempt: the next cycle would strike nothing and
//   recompute the same counts and guess cell;
// - the counts, sums and guess cell are found once, from the last sweep; the entry counts are
//   not kept, since a branch board's are known (every empty cell with all nine candidates);
// - in a search, a branch starts where its parent's sweeps ended, with its guess placed, and
//   reaches the same end in fewer sweeps. Only a contradiction ends elsewhere, so what it
//   leaves on the board is computed from the branch board when the board is read.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

#include "solver/loeser.h"

using namespace Zellmengen;

namespace {
unsigned Von(const ZweigZiffern& d, const Zelle& c) {
  return d.Zeile[c.z] | d.Spalte[c.s] | d.Box[c.q];
}
void Setze(ZweigZiffern& d, const Zelle& c, unsigned bit) {
  d.Zeile[c.z] |= bit;
  d.Spalte[c.s] |= bit;
  d.Box[c.q] |= bit;
}

// The candidates of cell i as a mask (bit n for digit n).
Maske KandidatenVon(const ZweigStand& st, int i) {
  return Maske(Zellmengen::KandidatenVon(st.Kandidaten, i));
}

// Copies a state in 16-byte moves: for a block of this size the compiler picks a string
// instruction, whose start-up costs as much as the copy itself, and a branch copies two.
void Kopiere(ZweigStand& ziel, const ZweigStand& quelle) {
  static_assert(sizeof(ZweigStand) % 16 == 0 && std::is_trivially_copyable_v<ZweigStand>);
  auto* z = reinterpret_cast<unsigned char*>(&ziel);
  const auto* q = reinterpret_cast<const unsigned char*>(&quelle);
#pragma GCC unroll 32
  for (std::size_t i = 0; i < sizeof(ZweigStand); i += 16) {
    Zellmenge::Worte w;
    __builtin_memcpy(&w, q + i, 16);
    __builtin_memcpy(z + i, &w, 16);
  }
}

// The state of a board of digits 0..9: every empty cell struck by the digits of its units, unless
// a digit repeats.
void StandAnlegen(ZweigStand& st, const Feld9x9<int>& setzungen) {
  st = ZweigStand{};
  st.Leer = kAlle;
  for (int i = 0; i < 81; ++i) {
    const Zelle& c = kZellen[std::size_t(i)];
    const int v = setzungen[c.z][c.s];
    if (v < 1 || v > 9) continue;
    const unsigned bit = 1u << v;
    st.Doppelt |= (Von(st.Ziffern, c) & bit) != 0;
    Setze(st.Ziffern, c, bit);
    ++st.AnzVoll;
    st.Leer = Ohne(st.Leer, Einzeln(i));
  }
  st.Kandidaten.fill(st.Leer);
  for (int i = 0; i < 81; ++i) {
    const Zelle& c = kZellen[std::size_t(i)];
    const int v = setzungen[c.z][c.s];
    if (v >= 1 && v <= 9)
      st.Kandidaten[std::size_t(v - 1)] = Ohne(st.Kandidaten[std::size_t(v - 1)], kNachbarn[std::size_t(i)]);
  }
}

void BasisAnlegen(ZweigBasis& basis, const Feld9x9<int>& setzungen) {
  basis.Setzungen = setzungen;
  basis.Bekannt = true;
  basis.AnzStand = 0;
  basis.AnzGebaut = 0;
  basis.Brauchbar = true;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) basis.Brauchbar &= setzungen[z][s] >= 0 && setzungen[z][s] <= 9;
  StandAnlegen(basis.Stand[0], setzungen);
  basis.Brauchbar &= !basis.Stand[0].Doppelt;
}

// The state of a level from the one below and the level's guess of digit n at cell i, an empty
// cell there: the digit is struck from the cell's twenty neighbours.
void StandWeiter(ZweigStand& st, const ZweigStand& unten, int i, int n) {
  Kopiere(st, unten);
  const Zelle& c = kZellen[std::size_t(i)];
  const unsigned bit = 1u << n;
  st.Doppelt |= (Von(st.Ziffern, c) & bit) != 0;
  Setze(st.Ziffern, c, bit);
  const Zellmenge zelle = Einzeln(i);
  st.Leer = Ohne(st.Leer, zelle);
  for (Zellmenge& k : st.Kandidaten) k = Ohne(k, zelle);
  st.Kandidaten[std::size_t(n - 1)] = Ohne(st.Kandidaten[std::size_t(n - 1)], kNachbarn[std::size_t(i)]);
  ++st.AnzVoll;
  st.Z = c.z;
  st.S = c.s;
  st.N = uint8_t(n);
}

// A guess on a cell of the grid with a digit 1..9.
bool Gueltig(const RateEbene& g) {
  return g.ZRaten >= 1 && g.ZRaten <= 9 && g.SpRaten >= 1 && g.SpRaten <= 9 && g.OptRaten >= 1 &&
         g.OptRaten <= 9;
}

// Proposes the guess cell among the cells that no level has guessed yet.
void Vorschlag(KonvOptErgebnis& e, const Feld9x9<bool>& vergeben, const ZweigStand& st) {
  const auto frei = [&](int i) { return !vergeben[kZellen[std::size_t(i)].z][kZellen[std::size_t(i)].s]; };
  Zellmengen::Vorschlag(st.Kandidaten, frei, e.ZMin, e.SpMin, e.AnzMin);
}
}  // namespace

bool Loeser::NurEliminationen() const {
  for (int nr = 4; nr <= 14; ++nr)
    if (auswahl_[std::size_t(nr)]) return false;
  return true;
}

KonvOptErgebnis Loeser::KonvOptZweig() {
  Brett& b = b_;
  ZweigStand& st = zweig_.Stand;
  if (!basis_.Bekannt || (!aufschieben_ && basis_.Setzungen != SetzungenStartL))
    BasisAnlegen(basis_, SetzungenStartL);

  // The sweeps only place digits and strike them, and what they place on a board they place on
  // any board with more digits as well, unless that one turns out contradictory. So in a search
  // a branch may start from the state that its parent level's sweeps left, with its guess placed:
  // the sweeps reach the same end from there, or a contradiction where they would find one. The
  // levels below must hold their states, and the guess a candidate of the parent's.
  if (aufschieben_ && basis_.Brauchbar) {
    const int tiefe = Tiefe();
    if (tiefe >= 1 && tiefe - 1 <= std::min(gueltigeStaende_, basis_.AnzStand) &&
        basis_.HuelleBekannt[std::size_t(tiefe - 1)]) {
      const RateEbene& g = Raten[tiefe];
      const ZweigHuelle& eltern = basis_.Huelle[std::size_t(tiefe - 1)];
      const int i = (g.ZRaten - 1) * 9 + g.SpRaten - 1, n = g.OptRaten;
      if (Gueltig(g) && Enthaelt(eltern.Kandidaten[std::size_t(n - 1)] & eltern.Leer, i))
        return AusEltern(tiefe, i, n);
    }
  }
  // What follows may read the last result.
  if (nachrechnenEbene_ >= 0) Nachrechnen();

  // The rebuild from the digits: filled cells lose their candidates, the others are struck by
  // the digits of their units. A branch board is the base board plus the guessed digits, so the
  // state is taken from the guess levels as they were found for the branches before, and only
  // the levels whose guess changed are struck anew; a guess on a filled cell of the base board,
  // or a base board with a repeated digit or a value out of range, needs the rebuild from the
  // board. In a search the start values stay the same, and the guessing says which levels kept
  // their guess.
  bool ausBasis = basis_.Brauchbar;
  int tiefe = aufschieben_ ? std::min(gueltigeStaende_, basis_.AnzStand) : 0;
  for (; ausBasis && tiefe < 81 && Raten[tiefe + 1].Raten; ++tiefe) {
    const RateEbene& g = Raten[tiefe + 1];
    ZweigStand& ebene = basis_.Stand[std::size_t(tiefe + 1)];
    if (tiefe < basis_.AnzStand && ebene.Z == g.ZRaten && ebene.S == g.SpRaten && ebene.N == g.OptRaten)
      continue;
    const int n = g.OptRaten;
    const ZweigStand& unten = Gebaut(tiefe);
    const int i = (g.ZRaten - 1) * 9 + g.SpRaten - 1;
    if (!Gueltig(g) || !Enthaelt(unten.Leer, i)) {
      ausBasis = false;
      basis_.AnzStand = tiefe;
      break;
    }
    StandWeiter(ebene, unten, i, n);
    basis_.HuelleBekannt[std::size_t(tiefe + 1)] = false;
    basis_.AnzStand = basis_.AnzGebaut = tiefe + 1;
  }
  if (!ausBasis) {
    gueltigeStaende_ = 0;
    BrettNachtragen();
    b.FremdeWerteLeeren();
    StandAnlegen(st, b.Setzungen);
    return ZweigFuellen<true>(nullptr);
  }
  gueltigeStaende_ = tiefe;
  BrettVonEbene(tiefe);
  Kopiere(st, Gebaut(tiefe));
  return ZweigFuellen<true>(aufschieben_ ? &basis_.Huelle[std::size_t(tiefe)] : nullptr);
}

void Loeser::BrettVonEbene(int tiefe) {
  // The branch board is the base board with the guesses of these states, when it was built for
  // as many levels as they hold.
  if (ausstehendeEbene_ >= 0 && ausstehendeEbene_ != tiefe) BrettNachtragen();
  ebeneAusStand_ = ausstehendeEbene_ >= 0;
}

KonvOptErgebnis Loeser::AusEltern(int tiefe, int i, int n) {
  ZweigStand& st = zweig_.Stand;
  const ZweigHuelle& eltern = basis_.Huelle[std::size_t(tiefe - 1)];
  // The level's guess is noted, for the board and for its state, which is built only where it is
  // read.
  nachrechnenEbene_ = -1;
  ZweigStand& ebene = basis_.Stand[std::size_t(tiefe)];
  ebene.Z = kZellen[std::size_t(i)].z;
  ebene.S = kZellen[std::size_t(i)].s;
  ebene.N = uint8_t(n);
  basis_.AnzStand = tiefe;
  basis_.AnzGebaut = std::min(basis_.AnzGebaut, tiefe - 1);
  basis_.HuelleBekannt[std::size_t(tiefe)] = false;
  gueltigeStaende_ = tiefe;
  BrettVonEbene(tiefe);

  const Zellmenge zelle = Einzeln(i);
  for (std::size_t k = 0; k < 9; ++k) st.Kandidaten[k] = Ohne(eltern.Kandidaten[k], zelle);
  st.Kandidaten[std::size_t(n - 1)] = Ohne(st.Kandidaten[std::size_t(n - 1)], kNachbarn[std::size_t(i)]);
  st.Leer = Ohne(eltern.Leer, zelle);
  st.AnzVoll = eltern.Voll + 1;
  st.Doppelt = false;
  // The cells that the parent's sweeps filled took their colour from the sweeps of the branches
  // on its path, and no guess can have coloured them since: the guesses above it go to cells
  // that the parent's sweeps left empty.
  const KonvOptErgebnis e = ZweigFuellen<false>(&basis_.Huelle[std::size_t(tiefe)]);
  if (e.Widerspruch) {
    nachrechnenEbene_ = tiefe;
    nachrechnenZelle_ = i;
    nachrechnenZiffer_ = n;
  }
  return e;
}

const ZweigStand& Loeser::Gebaut(int tiefe) {
  for (int k = basis_.AnzGebaut + 1; k <= tiefe; ++k) {
    ZweigStand& ebene = basis_.Stand[std::size_t(k)];
    StandWeiter(ebene, basis_.Stand[std::size_t(k - 1)], (ebene.Z - 1) * 9 + ebene.S - 1, ebene.N);
  }
  basis_.AnzGebaut = std::max(basis_.AnzGebaut, tiefe);
  return basis_.Stand[std::size_t(tiefe)];
}

// The levels below the result still hold the guesses it had: the guessing has not asked for a
// branch since, and only that notes guesses.
void Loeser::Nachrechnen() {
  const int tiefe = nachrechnenEbene_;
  nachrechnenEbene_ = -1;
  // The guessing has moved on since, and the board waits for the next branch's digits.
  const bool opt = optAusstehend_;
  StandWeiter(zweig_.Stand, Gebaut(tiefe - 1), nachrechnenZelle_, nachrechnenZiffer_);
  ZweigFuellen<true>(nullptr);
  optAusstehend_ = opt;
}

template <bool genau>
KonvOptErgebnis Loeser::ZweigFuellen(ZweigHuelle* offen) {
  ZweigErgebnis& r = zweig_;
  ZweigStand& st = r.Stand;
  KonvOptErgebnis e;
  // The sweeps keep a filled cell in the candidates of its digit, so that they need not take it
  // out of them nor note its digit elsewhere: a cell that has left the empty cells holds the
  // digit whose candidates still contain it. The end splits the two.
  //
  // The counts and sums are those of the last sweep; with a further elimination (weg) the
  // candidates lose its digits and no cell is proposed.
  const auto ende = [&](bool weg) {
    if (offen && !e.Widerspruch && !e.Erfolg) {
      offen->Kandidaten = st.Kandidaten;
      offen->Leer = st.Leer;
      offen->Voll = AnzSetzungen;
      basis_.HuelleBekannt[std::size_t(offen - basis_.Huelle.data())] = true;
    }
    for (std::size_t n = 0; n < 9; ++n) {
      r.Gesetzt[n] = Ohne(st.Kandidaten[n], st.Leer);
      st.Kandidaten[n] = st.Kandidaten[n] & st.Leer;
    }
    r.Weg = weg;
    optAusstehend_ = zaehlenAusstehend_ = true;
    if (!weg) Vorschlag(e, RatenVergeben, st);
    if (!aufschieben_) BrettNachtragen();
    return e;
  };
  // Without genau a contradiction gives the result alone: what it leaves is computed again from
  // the branch board when the board is read (nachrechnenEbene_).
  const auto widerspruch = [&] {
    e.Widerspruch = true;
    optAusstehend_ = zaehlenAusstehend_ = true;
    return e;
  };
  if (st.Doppelt) {
    // The first cycle strikes the digits and its status evaluation stops at the consistency
    // check: the counts stay nine, and so are the entry counts of the sums.
    st.Kandidaten.fill(st.Leer);
    e.Widerspruch = true;
    return ende(true);
  }
  // Some empty cell with fewer than nine candidates; a branch from its parent's state leaves it
  // unset (see KonvOptZweig).
  if constexpr (genau) {
    Zellmenge alleNeun = st.Leer;
    for (const Zellmenge& k : st.Kandidaten) alleNeun = alleNeun & k;
    e.Verbesserung = !Leer(Ohne(st.Leer, alleNeun));
  }
  int gesetzt = st.AnzVoll;
  for (;;) {
    const Zaehlung z = Zaehle<false, true>(st.Kandidaten, st.Leer);
    const Zellmenge eine = Ohne(z.einsOderMehr, z.zweiOderMehr);
    // The cells with one candidate are filled with it, as sets: they leave the empty cells, and
    // take their colour when the board is written.
    aquaAusstehend_ = aquaAusstehend_ | eine;
    if (!Leer(Ohne(st.Leer, z.einsOderMehr))) {
      AnzSetzungen = gesetzt;
      e.Widerspruch = true;
      if constexpr (!genau) return widerspruch();
      st.Leer = Ohne(st.Leer, eine);
      return ende(false);
    }
    // The digits placed are struck from their neighbours, which the next cycle does first. A
    // digit placed twice in a unit shows in that: a cell placed with it still holds it when the
    // other strikes. The digits placed before were struck from their neighbours already, so no
    // cell of this sweep can repeat one of them; the digit sets of the units take in the digits
    // placed only when the board a repeat leaves is written.
    std::array<Zellmenge, 9> vorher;
    if constexpr (genau) vorher = st.Kandidaten;
    Zellmenge doppelt{};
    int platziert = 0;
    JedeZelle(eine, [&](int i) {
      Zellmenge& kand = st.Kandidaten[std::size_t(ZifferAus(z, i) - 1)];
      doppelt = doppelt | (kand & eine & kNachbarn[std::size_t(i)]);
      kand = Ohne(kand, kNachbarn[std::size_t(i)]);
      ++platziert;
    });
    const bool kons = Leer(doppelt);
    st.Leer = Ohne(st.Leer, eine);
    gesetzt += platziert;
    AnzSetzungen = gesetzt;
    const bool erf = gesetzt > 80;
    if constexpr (!genau)
      if (!kons) return widerspruch();
    // After a repeat the filled cells keep their digits as the sweep found them.
    if (!kons) st.Kandidaten = vorher;
    if (!kons && !erf) {
      // The next cycle strikes the placed digits and then stops at the consistency check before
      // it counts: the candidates shrink, the counts stay, no guess cell is proposed. So the
      // candidates are the ones before the strikes, struck by the digit sets of the units when
      // the board is written (MitGesetzten).
      e.Widerspruch = true;
      return ende(true);
    }
    if (platziert == 0 || erf) {
      e.Widerspruch = !kons;
      e.Erfolg = erf && kons;
      return ende(false);
    }
  }
}

void Loeser::FaerbeRot(int z, int s) {
  b_.ClZiffer[z][s] = Farben::Rot;
  aquaAusstehend_ = Ohne(aquaAusstehend_, Einzeln((z - 1) * 9 + s - 1));
}

namespace {
// The digit sets of the units with the digits the sweeps placed.
ZweigZiffern MitGesetzten(const ZweigErgebnis& r) {
  ZweigZiffern d = r.Stand.Ziffern;
  for (std::size_t n = 0; n < 9; ++n)
    JedeZelle(r.Gesetzt[n], [&](int i) { Setze(d, kZellen[std::size_t(i)], 1u << (n + 1)); });
  return d;
}
}  // namespace

Maske Loeser::OptionenVon(int z, int s) {
  const int i = (z - 1) * 9 + s - 1;
  if (!optAusstehend_) return b_.Opt[z][s];
  if (nachrechnenEbene_ >= 0) Nachrechnen();
  const ZweigStand& st = zweig_.Stand;
  if (!Enthaelt(st.Leer, i)) return 0;
  const Maske m = KandidatenVon(st, i);
  return zweig_.Weg ? Maske(m & ~Von(MitGesetzten(zweig_), kZellen[std::size_t(i)])) : m;
}

void Loeser::BrettNachtragen() {
  Brett& b = b_;
  if (nachrechnenEbene_ >= 0) Nachrechnen();
  if (ausstehendeEbene_ >= 0) EbeneNachtragen();
  JedeZelle(aquaAusstehend_,
            [&](int i) { b.ClZiffer[kZellen[std::size_t(i)].z][kZellen[std::size_t(i)].s] = Farben::Aqua; });
  aquaAusstehend_ = {};
  const ZweigErgebnis& r = zweig_;
  if (!optAusstehend_ && !zaehlenAusstehend_) return;
  // The candidates of every cell, none for a filled one.
  std::array<Maske, 81> m{};
  for (int n = 1; n <= 9; ++n)
    JedeZelle(r.Stand.Kandidaten[std::size_t(n - 1)], [&](int i) { m[std::size_t(i)] |= Maske(1u << n); });
  if (optAusstehend_) {
    for (int n = 1; n <= 9; ++n)
      JedeZelle(r.Gesetzt[std::size_t(n - 1)],
                [&](int i) { b.Setzungen[kZellen[std::size_t(i)].z][kZellen[std::size_t(i)].s] = n; });
    const ZweigZiffern ziffern = r.Weg ? MitGesetzten(r) : ZweigZiffern{};
    for (int i = 0; i < 81; ++i) {
      const Zelle& c = kZellen[std::size_t(i)];
      const Maske o = m[std::size_t(i)];
      b.Opt[c.z][c.s] = r.Weg ? Maske(o & ~Von(ziffern, c)) : o;
    }
    optAusstehend_ = false;
  }
  if (zaehlenAusstehend_) {
    std::array<int, 10> zeilenSumme{}, spaltenSumme{};
    for (int i = 0; i < 81; ++i) {
      const Zelle& c = kZellen[std::size_t(i)];
      const int anz = AnzahlOptionen(m[std::size_t(i)]);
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
    beob_->Kandidaten(gesamt);
    zaehlenAusstehend_ = false;
  }
}
