// Any bytes as the two fields of the transformations: typed key by key through their key filters,
// and pasted whole. Typing never makes a cycle that only pasting can make; a cycle read as valid
// and a permutation read without error move a valid grid to a valid grid.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/brett.h"
#include "files/transformationen.h"
#include "fuzz_hilfe.h"

namespace {

// A solved grid with a few holes: every transformation must keep it a grid without repeats.
Brett Gitter() {
  constexpr std::string_view kGitter =
      "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
  Brett b;
  for (std::size_t i = 0; i < kGitter.size(); ++i)
    b.Setzungen[int(i / 9) + 1][int(i % 9) + 1] = i % 7 == 0 ? 0 : kGitter[i] - '0';
  return b;
}

// The byte DEL stands for the backspace key, as the filters name it "\b".
std::string Taste(char c) {
  return c == '\x7f' ? std::string("\b") : std::string(1, c);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse > 256) return 0;
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);

  std::string zyklus, permutation;
  for (const char c : text) {
    std::string taste = Taste(c);
    if (ZyklusTaste(zyklus, taste)) {
      if (taste == "\b") {
        if (!zyklus.empty()) zyklus.pop_back();
      } else {
        zyklus += taste;
      }
    }
    ZyklusKuerzen(zyklus);
    if (ZyklusLesen(zyklus).Art == ZyklusArt::Unzulaessig) std::abort();

    std::string ptaste = Taste(c);
    ZifPermutTaste(permutation, ptaste);
    if (ptaste != Taste(c) && ptaste != " ") std::abort();
    if (ptaste != "\b") permutation += ptaste;
  }

  for (const std::string_view eingabe : {text, std::string_view(zyklus)}) {
    const Zyklus z = ZyklusLesen(eingabe);
    if (z.Art != ZyklusArt::Gueltig) continue;
    int gesehen = 0;
    for (int i = 1; i <= 3; ++i) {
      if (z.Ziele[std::size_t(i)] < 1 || z.Ziele[std::size_t(i)] > 3) std::abort();
      gesehen |= 1 << z.Ziele[std::size_t(i)];
    }
    if (gesehen != 0b1110) std::abort();
    for (const int basis : {0, 3, 6})
      for (const bool zeilen : {true, false}) {
        Brett b = Gitter();
        VertauscheBand(b, basis, zeilen, z.Ziele);
        if (!fuzz::Gesund(b)) std::abort();
      }
  }

  for (const std::string_view eingabe : {text, std::string_view(permutation)}) {
    const Ziffernpermutation p = PermutationLesen(eingabe);
    int bild = 0;
    for (int d = 1; d <= 9; ++d) {
      const int n = p.NX[std::size_t(d)];
      if (n < 1 || n > 9 || (!p.Fehler.empty() && n != d)) std::abort();
      bild |= 1 << n;
    }
    if (bild != 0b1111111110) std::abort();
    Brett b = Gitter();
    PermutiereZiffern(b, p.NX);
    if (!fuzz::Gesund(b)) std::abort();
  }
  return 0;
}
