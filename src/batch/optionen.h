#pragma once
// The command line of gitterlupe-batch.

#include <optional>
#include <string>
#include <vector>

#include "checks/pruefverfahren.h"

struct Einstellungen {
  std::string Grenze = "1";
  Pruefauswahl Pruefungen = kNurEliminationen;
  bool Alle = false;
  bool Json = false;
  // The solving path after the usual columns (or as "weg" in the JSON object).
  bool Weg = false;
  // The path goes on past the fourteen checks with the further techniques before it guesses.
  bool Weiter = false;
  // The count and the solution by the fast count, without the ladder and the recorded search.
  bool Schnell = false;
  // Puzzles solved at the same time; 0 until the command line or the processor count sets it.
  int Jobs = 0;
  std::vector<std::string> Dateien;
};

// With --json every variant of a puzzle is kept until its object is written; past this many the
// search stops, so that no puzzle can exhaust the memory.
inline constexpr long kJsonMaxVarianten = 10000;

enum class Aufruf { Loesen, Hilfe, Version, Fehler };

struct Befehlszeile {
  Aufruf Art = Aufruf::Loesen;
  Einstellungen E;
  std::string Fehler;
};

Befehlszeile LiesOptionen(const std::vector<std::string>& args);

extern const char* const kHilfe;
