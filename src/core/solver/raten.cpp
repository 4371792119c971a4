// Guessing: the path of guess levels, and each branch board rebuilt from the base board plus
// the guessed digits.

#include <algorithm>
#include <bit>

#include "solver/loeser.h"

namespace {
bool ImGitter(int z, int s) {
  return z >= 1 && z <= 9 && s >= 1 && s <= 9;
}
}  // namespace

void Loeser::RatenNeu() {
  Raten = RateStand{};
  RatenVergeben = {};
  gueltigeStaende_ = 0;
  tiefe_ = 0;
}

int Loeser::TiefeGezaehlt() const {
  int r = 0;
  while (r < 81 && Raten[r + 1].Raten) ++r;
  return r;
}

void Loeser::NeuEinstellungSetzungen(int R) {
  NeuEinstellungAb(R, 1);
}

void Loeser::NeuEinstellungAb(int R, int ab) {
  // The red of the guesses goes to the board at once, and takes the place of the aqua that
  // earlier sweeps left pending there: the last colour a cell gets is the one it shows. The
  // digits and candidates follow when the board is read. In a search the cells of the levels that
  // kept their cell were coloured by an earlier call, and no branch places a digit there while
  // they stand.
  for (int i = aufschieben_ ? std::min(ab, rotGueltig_ + 1) : 1; i <= R; ++i) {
    const RateEbene& e = Raten[i];
    if (ImGitter(e.ZRaten, e.SpRaten)) FaerbeRot(e.ZRaten, e.SpRaten);
  }
  rotGueltig_ = R;
  ausstehendeEbene_ = R;
  ebeneAusStand_ = false;
  optAusstehend_ = false;
  if (!aufschieben_) BrettNachtragen();
}

void Loeser::EbeneNachtragen() {
  Brett& b = b_;
  b.Setzungen = SetzungenStartL;
  for (int z = 1; z <= 9; ++z) std::fill_n(&b.Opt[z][1], 9, kAlleOptionen);
  for (int i = 1; i <= ausstehendeEbene_; ++i) {
    if (ebeneAusStand_) {
      const ZweigStand& st = basis_.Stand[std::size_t(i)];
      b.Setzungen[st.Z][st.S] = st.N;
      continue;
    }
    const RateEbene& e = Raten[i];
    if (ImGitter(e.ZRaten, e.SpRaten)) b.Setzungen[e.ZRaten][e.SpRaten] = e.OptRaten;
  }
  ausstehendeEbene_ = -1;
}

namespace {
// Opens level r at cell (z, s): the smallest candidate is tried first, the others wait in
// ascending order.
void OeffneEbene(RateEbene& e, Feld9x9<bool>& vergeben, Maske optionen, int z, int s) {
  e.Raten = true;
  e.ZRaten = uint8_t(z);
  e.SpRaten = uint8_t(s);
  vergeben[z][s] = true;
  unsigned m = optionen & kAlleOptionen;
  e.OptRaten = 0;
  e.BlOpt = 0;
  if (m == 0) return;
  e.OptRaten = uint8_t(std::countr_zero(m));
  m &= m - 1;
  for (int j = 1; m != 0; ++j, m &= m - 1) e.SetzeBlOptRaten(j, std::countr_zero(m));
}
}  // namespace

int Loeser::RatenErster(int ZMin, int SpMin, bool& Fehler) {
  Fehler = false;
  RatenNeu();
  if (!ImGitter(ZMin, SpMin)) {
    Fehler = true;
    beob_->Fehler("RatenErster Fehler");
    return 0;
  }
  OeffneEbene(Raten[1], RatenVergeben, b_.Opt[ZMin][SpMin], ZMin, SpMin);
  tiefe_ = 1;
  NeuEinstellungSetzungen(1);
  return 1;
}

int Loeser::RatenNaechsterNachErfolg(int ZMin, int SpMin, bool& Fehler) {
  Fehler = false;
  const int R = Tiefe();
  if (!ImGitter(ZMin, SpMin)) {
    Fehler = true;
    return R;
  }
  if (R + 1 > 81) {
    Fehler = true;
    return 82;
  }
  OeffneEbene(Raten[R + 1], RatenVergeben, OptionenVon(ZMin, SpMin), ZMin, SpMin);
  tiefe_ = R + 1;
  gueltigeStaende_ = std::min(gueltigeStaende_, R);
  NeuEinstellungAb(R + 1, R + 1);
  return R + 1;
}

int Loeser::RatenNaechsterNachErledigung(bool& Ende) {
  Ende = false;
  int R = Tiefe();
  while (R > 0) {
    RateEbene& e = Raten[R];
    if (e.BlOptRaten(1) != 0) {
      e.OptRaten = uint8_t(e.BlOptRaten(1));
      e.BlOpt >>= 4;
      gueltigeStaende_ = std::min(gueltigeStaende_, R - 1);
      tiefe_ = R;
      // The level's cell stays, and with it its red.
      NeuEinstellungAb(R, R + 1);
      return R;
    }
    if (ImGitter(e.ZRaten, e.SpRaten)) RatenVergeben[e.ZRaten][e.SpRaten] = false;
    e = RateEbene{};
    --R;
  }
  gueltigeStaende_ = 0;
  tiefe_ = 0;
  Ende = true;
  return 0;
}
