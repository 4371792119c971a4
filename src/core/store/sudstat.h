#pragma once
// A snapshot of one board: what an intermediate state keeps and its file writes and reads, and
// the entry of the store that holds it.

#include <string>
#include <vector>

#include "board/brett.h"

struct TSudStat {
  Feld9x9<int> Setzungen{};
  Feld9x9<Farbe> ClZiffer{};
  Feld9x9<int> Schritt{};
  Feld9x9<Maske> Optionen{};
  std::string InfoText;

  bool operator==(const TSudStat&) const = default;
};

// One intermediate state: the 13 lines the memo shows for it, its number and the board.
struct TZwWert {
  std::vector<std::string> ZwWertDaten;
  int ZwWertNummer = 0;
  TSudStat ZwWertStatus;
};
