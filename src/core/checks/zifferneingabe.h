#pragma once
// How the checks' command "Alle eindeutig bestimmten Werte einsetzen" places a digit: as a typed
// one, with the input check and the pass of the ticked checks that follows. The entry implements
// it; the checks know only this, since the entry in turn runs the checks.

#include <string>

#include "oberflaeche/farbe.h"

class Zifferneingabe {
 public:
  // ch is the typed character; ClZ the colour the digit gets when it is accepted.
  virtual void ZifferEingabe(const std::string& ch, Farbe ClZ) = 0;

 protected:
  ~Zifferneingabe() = default;
};
