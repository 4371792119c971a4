#pragma once
// The intermediate-state store beside the grid and its text file.

class Gitterlupe;

class ZwSpeicher {
 public:
  explicit ZwSpeicher(Gitterlupe& g) : g_(g) {}
  // Enters the commands behind this subsystem's buttons into the core's command table.
  void Registriere() {}

  // Stores the current board as a new intermediate state and shows it in the memo.
  void DatenSpClick() {}
  // Empties the list (window creation).
  void Leeren() {}

 private:
  Gitterlupe& g_;
};
