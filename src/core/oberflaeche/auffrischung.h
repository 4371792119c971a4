#pragma once
// The refreshes a subsystem asks for after it changed the board: the count of free candidates,
// the candidates of the empty cells, the whole grid, a frame around a cell or unit. Subsystems
// see only this, not who draws or counts; the program wires it to the board and the display.

#include "oberflaeche/farbe.h"

class Auffrischung {
 public:
  // Recounts the candidates into "Anzahl der freien Optionen".
  virtual void AnzOptBer() = 0;
  // Redraws every empty cell with its candidates.
  virtual void Neuschreibung() = 0;
  virtual void ZeichneGanzNeu() = 0;
  virtual void ZeichneUmrandungFeld(int Zeile, int Spalte, Farbe ClX) = 0;
  // The frame of a row (Art 1), column (2) or box (3); nothing for other kinds.
  virtual void ZeichneUmrandungEinheit(int Art, int Nr, Farbe ClX) = 0;
  // The frames and chains drawn since explain a notice that may close long before the player
  // has read the grid: they stay until the next command begins (ErklaerbildWeg), not only while
  // the notice is open.
  virtual void Erklaerbild() = 0;
  // Redraws the grid when it still carries such drawings.
  virtual void ErklaerbildWeg() = 0;

 protected:
  ~Auffrischung() = default;
};
