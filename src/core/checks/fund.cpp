#include "checks/fund.h"

#include <bit>

bool Fund::Fortschritt(const Brett& b) const {
  if (Ziffer != 0 && b.Setzungen[Platz.Z][Platz.S] == 0) return true;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (b.Setzungen[z][s] == 0 && Gestrichen[z][s] != 0) return true;
  return false;
}

void Fund::WendeAn(Brett& b) const {
  for (std::size_t z = 0; z < 10; ++z)
    for (std::size_t s = 0; s < 10; ++s)
      b.Opt[z][s] = Maske((b.Opt[z][s] & ~Gestrichen[z][s]) | Zurueck[z][s]);
}

Fund& Fundmelder::Neu(int pruefung, FundArt art) {
  // What it struck is written whole by Angewendet; a record of half a kilobyte is not cleared for
  // each of the thousands of findings of a solve.
  static_cast<Fundangaben&>(f_) = Fundangaben{};
  f_.Pruefung = pruefung;
  f_.Art = art;
  return f_;
}

void Fundmelder::Melden() {
  vorher_ = b_.Opt;
  weg_.Gefunden(f_);
}

bool Fundmelder::Veraendert() const {
  // Whole machine words, without a branch until the end.
  using Worte = std::array<uint64_t, sizeof(Feld9x9<Maske>) / sizeof(uint64_t)>;
  const Worte vorher = std::bit_cast<Worte>(vorher_), jetzt = std::bit_cast<Worte>(b_.Opt);
  uint64_t anders = 0;
  for (std::size_t i = 0; i < vorher.size(); ++i) anders |= vorher[i] ^ jetzt[i];
  return anders != 0;
}

void Fundmelder::Angewendet() {
  // Many findings strike nothing; who wants only those that do need not hear them again.
  if (nurWirksame_ && !Veraendert()) return;
  if (!liestStriche_) {
    weg_.Angewendet(f_);
    return;
  }
  // Over the whole arrays, margins included, so that the loops run without a branch.
  for (std::size_t z = 0; z < 10; ++z)
    for (std::size_t s = 0; s < 10; ++s) {
      const Maske alt = vorher_[z][s], neu = b_.Opt[z][s];
      f_.Gestrichen[z][s] = Maske(alt & ~neu);
      f_.Zurueck[z][s] = Maske(neu & ~alt);
    }
  weg_.Angewendet(f_);
}
