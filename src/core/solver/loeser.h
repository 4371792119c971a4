#pragma once
// The automatic solver: conventional attempts, the ladder of Stufen, guessing and the variant list.

class Gitterlupe;

class Loeser {
 public:
  explicit Loeser(Gitterlupe& g) : g_(g) {}
  // Enters the commands behind this subsystem's buttons into the core's command table.
  void Registriere() {}

  // Clears the guessing state when the start values change.
  void RatenNeu() {}

 private:
  Gitterlupe& g_;
};
