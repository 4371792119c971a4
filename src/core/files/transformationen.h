#pragma once
// Mirroring, band cycles and digit permutations of the grid.

class Gitterlupe;

class Transformationen {
 public:
  explicit Transformationen(Gitterlupe& g) : g_(g) {}
  // Enters the commands behind this subsystem's buttons into the core's command table.
  void Registriere() {}

 private:
  Gitterlupe& g_;
};
