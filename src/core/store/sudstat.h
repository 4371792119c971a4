#pragma once
// A snapshot of one board: what an intermediate state keeps and its file writes and reads.

#include <string>

#include "board/brett.h"

struct TSudStat {
  Feld9x9<int> Setzungen{};
  Feld9x9<Farbe> ClZiffer{};
  Feld9x9<int> Schritt{};
  Feld9x9<Maske> Optionen{};
  std::string InfoText;

  bool operator==(const TSudStat&) const = default;
};
