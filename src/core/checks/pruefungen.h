#pragma once
// The fourteen checks, the check runs, the presets and the consequence report.

class Gitterlupe;

class Pruefungen {
 public:
  explicit Pruefungen(Gitterlupe& g) : g_(g) {}
  // Enters the commands behind this subsystem's buttons into the core's command table.
  void Registriere() {}

  // One pass of the ticked checks in list order, on the candidates as they are.
  void Pruefdurchlauf() {}
  // "Eimfache Prüfung": one pass from freshly reset candidates.
  void pruefeClick() {}

 private:
  Gitterlupe& g_;
};
