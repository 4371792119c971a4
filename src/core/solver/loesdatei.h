#pragma once
// The solutions file's format: a header line, then 203 lines per variant, read back by fixed line
// positions without looking at the headings.

#include <cstddef>
#include <string>
#include <vector>

#include "solver/varianten.h"

namespace LoesDateiFormat {

inline constexpr std::size_t kBlockZeilen = 203;
// The smallest file that holds one variant: the header and one block.
inline constexpr std::size_t kMinZeilen = 1 + kBlockZeilen;

// The 203 lines of the variant at list position p; letzte tells whether another one follows.
std::vector<std::string> Block(const TLoes& v, std::size_t p, bool letzte);

// Every complete block of a file's lines, the first starting at the second line; an incomplete
// last block is left out. The records carry no numbers yet: their place in the list gives them.
std::vector<TLoes> Bloecke(const std::vector<std::string>& zeilen);

}  // namespace LoesDateiFormat
