// The solutions file's blocks: the lines of one variant, and the variants of a file's lines.

#include "solver/loesdatei.h"

#include <string_view>

#include "store/brettbloecke.h"
#include "textdatei/textdatei.h"

namespace LoesDateiFormat {

namespace {

// Offsets from a block's first line, counted from 0. The 81 guess lines fill 119 to 199, and the
// heading and two neighbour lines after them end the block at 202.
constexpr std::size_t kText = 3, kLoesung = 5, kSetzungen = 6, kRaten = 119;
// The 1 is the "Raten" heading between board and guesses; a board block of another length stops
// the build here.
static_assert(kSetzungen + Brettbloecke::kZeilen + 1 == kRaten);
// Character positions of the twelve values of a guess line.
constexpr std::size_t kRatenSpalten[12] = {1, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};

using Brettbloecke::ZeichenAn;
using Brettbloecke::Ziffer;
using Brettbloecke::ZiffernZeichen;

// Positions count from 1: in "1  4 7 2" the mark stands at 1 and the values at 4, 6 and 8, as
// Block writes them.
void LiesRaten(std::string_view zeile, RateEbene& e) {
  const std::vector<std::string_view> zeichen = Textdatei::Zeichen(zeile, kRatenSpalten[11]);
  int w[12];
  for (std::size_t i = 0; i < 12; ++i) w[i] = Ziffer(ZeichenAn(zeichen, kRatenSpalten[i]));
  // Without the mark 1 the level keeps its defaults, whatever digits follow.
  if (w[0] != 1) return;
  e.Raten = true;
  e.ZRaten = uint8_t(w[1]);
  e.SpRaten = uint8_t(w[2]);
  e.OptRaten = uint8_t(w[3]);
  // The eight values come from w[4] to w[11].
  for (int j = 1; j <= 8; ++j) e.SetzeBlOptRaten(j, w[3 + j]);
}

// The caller must make sure that a whole block follows k, as the lines are indexed unchecked. The
// number line is not read.
VarianteWeit LiesBlock(const std::vector<std::string>& zeilen, std::size_t k) {
  VarianteWeit v;
  v.LoesText = zeilen[k + kText];
  v.Loesung = zeilen[k + kLoesung].find("JA") != std::string::npos;
  TSudStat st;
  Brettbloecke::Lies(zeilen, k + kSetzungen, st);
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      v.LoesSetzungen(z, s) = uint8_t(st.Setzungen[z][s]);
      v.LoesClZiffer(z, s) = st.ClZiffer[z][s];
      v.LoesSchritt(z, s) = int32_t(st.Schritt[z][s]);
      v.LoesOptionen(z, s) = st.Optionen[z][s];
    }
  for (int r = 1; r <= 81; ++r) LiesRaten(zeilen[k + kRaten + std::size_t(r - 1)], v.Raten[r]);
  return v;
}

}  // namespace

// p counts from 1. The order and number of lines pushed here must match the offsets LiesBlock
// reads by.
std::vector<std::string> Block(const TLoes& v, std::size_t p, bool letzte) {
  std::vector<std::string> b;
  b.reserve(kBlockZeilen);
  b.emplace_back(" ");
  b.push_back(">>> >>>  Neuer Lösungsdatensatz Nummer " + std::to_string(p));
  b.emplace_back(">>>   Überschrift");
  b.push_back(v.LoesText());
  b.push_back("Nummer " + std::to_string(v.LoesNummer));
  b.emplace_back(v.Loesung ? "Lösung JA" : "Lösung NEIN");
  TSudStat st;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      st.Setzungen[z][s] = v.LoesSetzungen(z, s);
      st.ClZiffer[z][s] = v.LoesClZiffer(z, s);
      st.Schritt[z][s] = v.LoesSchritt(z, s);
      st.Optionen[z][s] = v.LoesOptionen(z, s);
    }
  Brettbloecke::Schreibe(st, b);
  b.emplace_back(">>>   Raten");
  for (int r = 1; r <= 81; ++r) {
    const RateEbene e = v.Raten(r);
    std::string t = e.Raten ? "1 " : "0 ";
    // Each value adds a space and one character, which keeps the columns fixed for LiesRaten.
    for (const int w : {int(e.ZRaten), int(e.SpRaten), int(e.OptRaten)}) t += {' ', ZiffernZeichen(w)};
    for (int j = 1; j <= 8; ++j) t += {' ', ZiffernZeichen(e.BlOptRaten(j))};
    b.push_back(t);
  }
  b.emplace_back(">>>   Vorgänger / Nachfolger");
  // The neighbour lines come from p and letzte alone, and reading ignores them.
  b.push_back(p == 1 ? "Vorg  0 (kein Vorgänger)"
                     : "Vorg  " + std::to_string(p - 1) + " (Vorgänger existiert)");
  b.push_back(letzte ? "Nachf 0 (kein Nachfolger)"
                     : "Nachf " + std::to_string(p + 1) + " (Nachfolger existiert)");
  return b;
}

std::vector<TLoes> Bloecke(const std::vector<std::string>& zeilen) {
  std::vector<TLoes> varianten;
  // Index 0 is the header. With 407 lines, blocks start at 1 and 204; with 406 the second is
  // incomplete and dropped.
  for (std::size_t k = 1; k + kBlockZeilen <= zeilen.size(); k += kBlockZeilen) {
    // The pointer to the preceding record holds only until push_back, which may move the records.
    TLoes v(LiesBlock(zeilen, k), varianten.empty() ? nullptr : &varianten.back());
    varianten.push_back(std::move(v));
  }
  return varianten;
}

}  // namespace LoesDateiFormat
