/*
 * Turns a board snapshot into 112 text lines and back. Schreibe appends four headed blocks in a
 * fixed order, and Lies finds each row again purely by its offset from the first heading, so the
 * two must change together. Malformed characters become 0, white or no candidate instead of
 * stopping the read.
 */
#include "store/brettbloecke.h"

#include <algorithm>
#include <string_view>

#include "textdatei/textdatei.h"

namespace Brettbloecke {

namespace {

// Offsets from the first heading to each block's first row: a heading and nine rows take ten
// lines, so the colour rows start at 11, and the 81 candidate lines fill 31 to 111.
constexpr std::size_t kSetzungen = 1, kFarben = 11, kSchritt = 21, kOptionen = 31;

void LiesSchritte(std::string_view zeile, int z, TSudStat& st) {
  std::size_t pos = 0;
  for (int s = 1; s <= 9; ++s) {
    long long wert = 0;
    while (pos < zeile.size() && zeile[pos] >= '0' && zeile[pos] <= '9') {
      // Capping after each digit keeps the product below ten billion, so a digit run of any length
      // cannot overflow.
      wert = std::min<long long>(wert * 10 + (zeile[pos] - '0'), kMaxSchritt);
      ++pos;
    }
    st.Schritt[z][s] = int(wert);
    // Skips exactly one separator, so two spaces in a row yield a 0 for the cell between them.
    pos += Textdatei::ZeichenLaenge(zeile, pos);
  }
}

void LiesOptionen(std::string_view zeile, TSudStat& st) {
  const std::vector<std::string_view> zeichen = Textdatei::Zeichen(zeile, 13);
  // A cell without candidates has only row, column and space, and keeps the empty mask Lies gave
  // it. "57 129" adds 1, 2 and 9 to row 5, column 7.
  if (zeichen.size() < 4) return;
  const int z = Ziffer(zeichen[0]), s = Ziffer(zeichen[1]);
  if (z == 0 || s == 0) return;
  for (std::size_t i = 3; i < zeichen.size(); ++i)
    if (const int n = Ziffer(zeichen[i]); n != 0) st.Optionen[z][s] |= Bit(n);
}

}  // namespace

int Ziffer(std::string_view zeichen) {
  return zeichen.size() == 1 && zeichen[0] >= '0' && zeichen[0] <= '9' ? zeichen[0] - '0' : 0;
}

char ZiffernZeichen(int v) {
  return char('0' + (v >= 0 && v <= 9 ? v : 0));
}

std::string_view ZeichenAn(const std::vector<std::string_view>& zeichen, std::size_t s) {
  return s <= zeichen.size() ? zeichen[s - 1] : std::string_view();
}

void Schreibe(const TSudStat& st, std::vector<std::string>& b) {
  b.emplace_back(">>>   Setzungen");
  for (int z = 1; z <= 9; ++z) {
    std::string t;
    for (int s = 1; s <= 9; ++s) t += ZiffernZeichen(st.Setzungen[z][s]);
    b.push_back(t);
  }
  b.emplace_back(">>>   Farben");
  for (int z = 1; z <= 9; ++z) {
    std::string t;
    for (int s = 1; s <= 9; ++s) t += DateiCode(st.ClZiffer[z][s]);
    b.push_back(t);
  }
  b.emplace_back(">>>   Schritt");
  for (int z = 1; z <= 9; ++z) {
    std::string t;
    // The format has no sign; a negative step would shift every later value of the line.
    for (int s = 1; s <= 9; ++s) t += std::to_string(std::max(st.Schritt[z][s], 0)) + " ";
    b.push_back(t);
  }
  b.emplace_back(">>>   Optionen");
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      std::string t{char('0' + z), char('0' + s), ' '};
      for (int n = 1; n <= 9; ++n)
        if (st.Optionen[z][s] & Bit(n)) t += char('0' + n);
      b.push_back(t);
    }
}

void Lies(const std::vector<std::string>& zeilen, std::size_t a, TSudStat& st) {
  // Needed because LiesOptionen only adds bits.
  st.Optionen = {};
  for (int z = 1; z <= 9; ++z) {
    const auto ziffern = Textdatei::Zeichen(zeilen[a + kSetzungen + std::size_t(z - 1)], 9);
    const auto farben = Textdatei::Zeichen(zeilen[a + kFarben + std::size_t(z - 1)], 9);
    for (int s = 1; s <= 9; ++s) {
      st.Setzungen[z][s] = Ziffer(ZeichenAn(ziffern, std::size_t(s)));
      const std::string_view f = ZeichenAn(farben, std::size_t(s));
      st.ClZiffer[z][s] = f.size() == 1 ? FarbeAusCode(f[0]) : Farben::Weiss;
    }
    LiesSchritte(zeilen[a + kSchritt + std::size_t(z - 1)], z, st);
  }
  for (std::size_t i = 0; i < 81; ++i) LiesOptionen(zeilen[a + kOptionen + i], st);
}

}  // namespace Brettbloecke
