#pragma once
// The developer panel's commands, reachable only without WebVersion.

class Gitterlupe;

class EntwPanelBefehle {
 public:
  explicit EntwPanelBefehle(Gitterlupe& g) : g_(g) {}
  // Enters the commands behind this subsystem's buttons into the core's command table.
  void Registriere() {}

  // The memo file, read at the first activation and written at closing, both only without
  // WebVersion.
  void MemoLaden() {}
  void MemoSpeichern() {}

 private:
  Gitterlupe& g_;
};
