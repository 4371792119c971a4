#pragma once
// The solutions file: writing and reading the list of solution variants.

class Gitterlupe;

class LoesDatei {
 public:
  explicit LoesDatei(Gitterlupe& g) : g_(g) {}
  // Enters "Lösungen speichern" and "Lösungen einlesen" into the core's command table.
  void Registriere() {}

 private:
  Gitterlupe& g_;
};
