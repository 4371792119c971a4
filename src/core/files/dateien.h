#pragma once
// Puzzle file, grid file and picture export.

class Gitterlupe;

class Dateien {
 public:
  explicit Dateien(Gitterlupe& g) : g_(g) {}
  // Enters the commands behind this subsystem's buttons into the core's command table.
  void Registriere() {}

 private:
  Gitterlupe& g_;
};
