#include "checks/fund.h"

#include <cstring>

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
  f_ = Fund{};
  f_.Pruefung = pruefung;
  f_.Art = art;
  return f_;
}

void Fundmelder::Melden() {
  vorher_ = b_.Opt;
  weg_.Gefunden(f_);
}

void Fundmelder::Angewendet() {
  // Many findings strike nothing; who wants only those that do need not hear them again.
  if (nurWirksame_ && std::memcmp(&vorher_, &b_.Opt, sizeof vorher_) == 0) return;
  // Over the whole arrays, margins included, so that the loops run without a branch.
  for (std::size_t z = 0; z < 10; ++z)
    for (std::size_t s = 0; s < 10; ++s) {
      const Maske alt = vorher_[z][s], neu = b_.Opt[z][s];
      f_.Gestrichen[z][s] = Maske(alt & ~neu);
      f_.Zurueck[z][s] = Maske(neu & ~alt);
    }
  weg_.Angewendet(f_);
}
