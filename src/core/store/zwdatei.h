#pragma once
// The intermediate-state file: a header line, then 128 lines per entry, read back by fixed line
// positions without looking at the markers.

#include <cstddef>
#include <string>
#include <vector>

#include "store/sudstat.h"

namespace ZwDatei {

inline constexpr std::size_t kBlockZeilen = 128;
// The smallest file that holds one entry: the header and one block.
inline constexpr std::size_t kMinZeilen = 1 + kBlockZeilen;

// The 128 lines of one entry.
std::vector<std::string> Block(const TZwWert& w);

// Every complete block of a file's lines, the first starting at the second line; an incomplete
// last block is left out. The entries carry no numbers yet: the store gives them theirs.
std::vector<TZwWert> Bloecke(const std::vector<std::string>& zeilen);

}  // namespace ZwDatei
