#pragma once
// New puzzles of a chosen Stufe. A random complete grid loses its givens one at a time, or in the
// groups of up to four cells that "Lösche symmetrisch um die Mitte" deletes together, in a random
// order; a removal stays only while the puzzle keeps exactly one solution and its Stufe does not
// rise above the one asked for. What is left is minimal in that sense. A result of a lower Stufe
// starts over with the next grid.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "textdatei/einzeilig.h"

// "mit Raten": the ladder does not settle the puzzle.
inline constexpr int kStufeRaten = 6;

struct ErzeugerAuftrag {
  int Stufe = 1;  // 1..5, or kStufeRaten
  bool Symmetrisch = false;
  uint64_t Saat = 0;
  // Complete grids tried before giving up; puzzles of Stufe 5 and with guessing are rare.
  int MaxGitter = 2000;
};

struct ErzeugerErgebnis {
  bool Gefunden = false;
  bool Abgebrochen = false;
  Einzeilig::Ziffern Raetsel{};
  int Gitter = 0;  // complete grids used
};

// Cells removed together, as indices (z - 1) * 9 + (s - 1).
struct LoeschGruppe {
  std::array<uint8_t, 4> Zellen{};
  uint8_t Anzahl = 0;
};

// All cells in groups: 81 single cells, or the 25 mirror groups (z, s), (z, 10-s), (10-z, s),
// (10-z, 10-s) with the doubles of the middle row and column merged.
std::vector<LoeschGruppe> LoeschGruppen(bool symmetrisch);

// The comment line of a generated puzzle: its Stufe, the symmetry and the seed, all it takes to
// make it again ("Erzeugtes Rätsel, 4. Stufe, symmetrisch, Saat 17").
std::string ErzeugerKommentar(const ErzeugerAuftrag& auftrag);

class Erzeuger {
 public:
  Erzeuger();
  ~Erzeuger();
  Erzeuger(const Erzeuger&) = delete;
  Erzeuger& operator=(const Erzeuger&) = delete;

  // weiter is asked before each removal tried; false stops the generation (Abgebrochen).
  ErzeugerErgebnis Erzeuge(const ErzeugerAuftrag& auftrag, const std::function<bool()>& weiter = {});

  // The Stufe that "Lösen" finds for a puzzle with a solution: 1..5, kStufeRaten when the ladder
  // does not settle it.
  int Stufe(const Einzeilig::Ziffern& raetsel);

 private:
  // Runs Stufen von..bis on the puzzle as the core's ladder does (Loeser::Einstufen).
  int Leiter(const Einzeilig::Ziffern& raetsel, int von, int bis);
  // Removes what can be removed from a complete grid; false when stopped.
  bool Ausduennen(Einzeilig::Ziffern& raetsel, const ErzeugerAuftrag& auftrag,
                  std::vector<LoeschGruppe> gruppen, const std::function<bool()>& weiter);

  struct Kern;
  std::unique_ptr<Kern> kern_;
};
