/*
 * Counts, checks and builds a board whose cells are indexed 1..9 both ways, with index 10 of
 * AnzOptionen kept for the sums. BrettAusText opens all options even in cells with a digit and
 * leaves the counting to ZaehleOptionen. Doppelt also answers true for a value outside 0..9, so a
 * caller that cares only about repeats has to run FremdeWerteLeeren first.
 */
#include "board/brett.h"

int Brett::ZaehleOptionen() {
  for (int z = 1; z <= 10; ++z) AnzOptionen[z][10] = 0;
  for (int s = 1; s <= 10; ++s) AnzOptionen[10][s] = 0;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      // A cell with a digit counts 0 whatever its options still say.
      const int a = (Setzungen[z][s] >= 1 && Setzungen[z][s] <= 9) ? 0 : AnzahlOptionen(Opt[z][s]);
      AnzOptionen[z][s] = a;
      AnzOptionen[z][10] += a;
      AnzOptionen[10][s] += a;
    }
  // The corner adds the row sums only; adding the column sums too would count each option twice.
  for (int z = 1; z <= 9; ++z) AnzOptionen[10][10] += AnzOptionen[z][10];
  return AnzOptionen[10][10];
}

bool Brett::Doppelt() const {
  std::array<unsigned, 10> spalte{};
  std::array<unsigned, 9> box{};
  for (int z = 1; z <= 9; ++z) {
    unsigned zeile = 0;
    for (int s = 1; s <= 9; ++s) {
      const int v = Setzungen[z][s];
      if (v == 0) continue;
      if (v < 1 || v > 9) return true;
      const unsigned bit = 1u << v;
      // Boxes are numbered 0..8 row by row: z=5, s=8 gives 4/3*3 + 7/3 = 3 + 2 = 5. The integer
      // division must come before the multiplication.
      unsigned& q = box[std::size_t((z - 1) / 3 * 3 + (s - 1) / 3)];
      if ((zeile | spalte[std::size_t(s)] | q) & bit) return true;
      zeile |= bit;
      spalte[std::size_t(s)] |= bit;
      q |= bit;
    }
  }
  return false;
}

// The cast turns a negative value into a huge one, so one comparison catches both sides of 0..9.
void Brett::FremdeWerteLeeren() {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (unsigned(Setzungen[z][s]) > 9u) Setzungen[z][s] = 0;
}

Brett BrettAusText(std::string_view text81) {
  Brett b;
  int i = 0;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s, ++i) {
      // A text shorter than 81 characters leaves the remaining cells empty; characters past the
      // 81st are not read.
      const char c = i < int(text81.size()) ? text81[std::size_t(i)] : '0';
      b.Opt[z][s] = kAlleOptionen;
      b.ClZiffer[z][s] = Farben::Weiss;
      if (c >= '1' && c <= '9') {
        b.Setzungen[z][s] = c - '0';
        b.ClZiffer[z][s] = Farben::Schwarz;
      }
    }
  return b;
}
