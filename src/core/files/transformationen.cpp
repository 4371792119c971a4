// Mirroring, band cycles and digit permutations of the grid.

#include "files/transformationen.h"

#include <utility>
#include <vector>

#include "board/brett.h"
#include "notizen/notizen.h"

namespace {

// Mirrors the grid, moves lines within a band and renames digits, and reads the text fields that
// describe the last two. Each transformation exists once for the board and once for the notes with
// the same mapping, so both must be run with the same arguments to keep notes and digits together.
// Board mirroring swaps pairs of cells, while notes are moved from a full copy. The key functions
// filter typing, and ZyklusLesen and PermutationLesen turn the finished text into the target
// tables.
void TauscheZellen(Brett& b, int z1, int s1, int z2, int s2) {
  std::swap(b.Setzungen[z1][s1], b.Setzungen[z2][s2]);
  std::swap(b.ClZiffer[z1][s1], b.ClZiffer[z2][s2]);
  std::swap(b.Opt[z1][s1], b.Opt[z2][s2]);
}

// The characters of a UTF-8 text, each as its whole byte sequence, so that a pasted umlaut counts
// as one character and is never cut in half.
std::vector<std::string> Zeichen(std::string_view text) {
  std::vector<std::string> z;
  for (char c : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx. "ü" is C3 BC: C3 starts an element and BC
    // is appended to it. A continuation byte at the very start becomes an element of its own.
    const bool folgebyte = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (folgebyte && !z.empty())
      z.back() += c;
    else
      z.emplace_back(1, c);
  }
  return z;
}

std::string Verbinde(const std::vector<std::string>& zeichen) {
  std::string t;
  for (const std::string& z : zeichen) t += z;
  return t;
}

bool IstZiffer(char c, char bis) {
  return c >= '1' && c <= bis;
}

// The notes of every cell (z, s) moved to ziel(z, s), which must be a bijection of the grid.
template <typename Ziel>
void BewegeNotizen(Notizinhalt& n, Ziel ziel) {
  // Targets overwrite cells that are still to be read, so reading has to come from the copy.
  const Notizinhalt alt = n;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const auto [nz, ns] = ziel(z, s);
      n.Marken[nz][ns] = alt.Marken[z][s];
      n.Zellfarbe[nz][ns] = alt.Zellfarbe[z][s];
      n.Markenfarbe[nz][ns] = alt.Markenfarbe[z][s];
    }
}

}  // namespace

// Visits only the cells above the main diagonal, such as (2,5), swapped with (5,2). Running over
// the whole grid would swap each pair back.
void SpiegelnHD(Brett& b) {
  for (int z = 1; z <= 8; ++z)
    for (int s = z + 1; s <= 9; ++s) TauscheZellen(b, z, s, s, z);
}

// Visits only cells with row plus column below 10, so each pair is swapped once: (1,2) goes with
// (8,9). Cells on the secondary diagonal stay.
void SpiegelnND(Brett& b) {
  for (int z = 1; z <= 8; ++z)
    for (int s = 1; s <= 9 - z; ++s) TauscheZellen(b, z, s, 10 - s, 10 - z);
}

Zyklus ZyklusLesen(std::string_view text) {
  Zyklus ergebnis;
  if (Zeichen(text).size() < 2) return ergebnis;
  ergebnis.Art = ZyklusArt::Unzulaessig;
  if (text.size() > 3) return ergebnis;
  bool gesehen[4] = {};
  for (char c : text) {
    if (!IstZiffer(c, '3') || gesehen[c - '0']) return ergebnis;
    gesehen[c - '0'] = true;
  }
  // Each named line moves to the position of the next one, the last to the first; a line not
  // named stays where it is.
  for (size_t i = 0; i < text.size(); ++i) ergebnis.Ziele[text[i] - '0'] = text[(i + 1) % text.size()] - '0';
  ergebnis.Art = ZyklusArt::Gueltig;
  return ergebnis;
}

// Moves lines basis + 1 to basis + 3, so basis 3 means rows or columns 4 to 6. ziele must be a
// permutation of 1 to 3, otherwise one line overwrites another.
void VertauscheBand(Brett& b, int basis, bool zeilen, const BandZiele& ziele) {
  struct Zelle {
    int Setzung, Schritt;
    Farbe ClZiffer;
    Maske Opt;
  };
  for (int quer = 1; quer <= 9; ++quer) {
    auto zelle = [&](int linie) -> std::pair<int, int> {
      return zeilen ? std::pair{basis + linie, quer} : std::pair{quer, basis + linie};
    };
    // All three cells are copied before any is written, since each target is also a source. Index
    // 0 is unused, so that i matches the line numbers.
    Zelle kopie[4];
    for (int i = 1; i <= 3; ++i) {
      const auto [z, s] = zelle(i);
      kopie[i] = {b.Setzungen[z][s], b.Schritt[z][s], b.ClZiffer[z][s], b.Opt[z][s]};
    }
    for (int i = 1; i <= 3; ++i) {
      const auto [z, s] = zelle(ziele[i]);
      b.Setzungen[z][s] = kopie[i].Setzung;
      b.Schritt[z][s] = kopie[i].Schritt;
      b.ClZiffer[z][s] = kopie[i].ClZiffer;
      b.Opt[z][s] = kopie[i].Opt;
    }
  }
}

// Returns true when taste is still to be inserted by the caller, false when the backspace has
// already been carried out on text. A digit typed after "123" starts afresh, and any other key
// clears the text and becomes "1".
bool ZyklusTaste(std::string& text, std::string& taste) {
  if (taste == "\b") {
    auto zeichen = Zeichen(text);
    if (!zeichen.empty()) zeichen.pop_back();
    text = Verbinde(zeichen);
    return false;
  }
  if (taste == "1" || taste == "2" || taste == "3") {
    if (Zeichen(text).size() >= 3) text.clear();
    return true;
  }
  text.clear();
  taste = "1";
  return true;
}

// Keeps the first occurrence of each character: "121" becomes "12" and "11" becomes "1". Texts of
// other lengths stay as they are.
void ZyklusKuerzen(std::string& text) {
  const auto zeichen = Zeichen(text);
  if (zeichen.size() != 2 && zeichen.size() != 3) return;
  std::vector<std::string> einmal;
  for (const std::string& z : zeichen) {
    bool schonDa = false;
    for (const std::string& e : einmal) schonDa = schonDa || e == z;
    if (!schonDa) einmal.push_back(z);
  }
  text = Verbinde(einmal);
}

// A refused key is turned into a blank, which PermutationLesen skips. Refused are a digit already
// present, a second comma in a row and all other characters.
void ZifPermutTaste(const std::string& text, std::string& taste) {
  if (taste.size() == 1 && IstZiffer(taste[0], '9')) {
    if (text.find(taste[0]) != std::string::npos) taste = " ";
  } else if (taste == ",") {
    // A comma in an empty field is harmless (empty groups are skipped), so it is taken.
    if (!text.empty() && text.back() == ',') taste = " ";
  } else {
    taste = " ";
  }
}

Ziffernpermutation PermutationLesen(std::string_view text) {
  Ziffernpermutation p;
  // Starts as the identity, so digits not named keep their value and an error return carries a
  // table that changes nothing.
  for (int i = 1; i <= 9; ++i) p.NX[i] = i;
  std::string ohne;
  for (char c : text)
    if (c != ' ') ohne += c;

  bool gesehen[10] = {};
  for (char c : ohne) {
    if (c == ',') continue;
    if (!IstZiffer(c, '9')) {
      p.Fehler =
          "Im Feld \"Permutation der Ziffern\" stehen andere Zeichen\r"
          "als die Ziffern 1 bis 9, Kommas und Leerzeichen.\r"
          "Es wird nichts vertauscht.";
      return p;
    }
    if (gesehen[c - '0']) {
      // A repeated digit would send two digits to the same one, and one of them would be lost.
      p.Fehler = std::string("Im Feld \"Permutation der Ziffern\" kommt die Ziffer ") + c +
                 " mehrmals vor.\rJede Ziffer darf nur einmal genannt werden.\r"
                 "Es wird nichts vertauscht.";
      return p;
    }
    gesehen[c - '0'] = true;
  }

  p.N = ohne;
  // With a comma at both ends every group is closed by one, so the loop below needs no special
  // case for the last group.
  if (p.N.empty() || p.N.front() != ',') p.N.insert(p.N.begin(), ',');
  if (p.N.back() != ',') p.N += ',';

  // erste is the first digit of the current group, letzte the latest. For ",123,45," the table
  // gets 1 to 2, 2 to 3, and at the comma 3 to 1; then 4 to 5 and 5 to 4. A single digit maps to
  // itself.
  int erste = 0, letzte = 0;
  for (char c : p.N) {
    if (c == ',') {
      if (erste != 0) p.NX[letzte] = erste;
      erste = letzte = 0;
    } else if (erste == 0) {
      erste = letzte = c - '0';
    } else {
      p.NX[letzte] = c - '0';
      letzte = c - '0';
    }
  }
  return p;
}

void PermutiereZiffern(Brett& b, const std::array<int, 10>& NX) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int d = b.Setzungen[z][s];
      if (d >= 1 && d <= 9) b.Setzungen[z][s] = NX[d];
      // The mask is built anew because changing it in place could map a digit twice. With 1 to 2
      // and 2 to 3, candidates 1 and 2 become 2 and 3.
      Maske neu = 0;
      for (int n = 1; n <= 9; ++n)
        if (b.Optionen(z, s, n)) neu |= Bit(NX[n]);
      b.Opt[z][s] = neu;
    }
}

void SpiegelnHD(Notizinhalt& n) {
  BewegeNotizen(n, [](int z, int s) { return std::pair{s, z}; });
}

void SpiegelnND(Notizinhalt& n) {
  BewegeNotizen(n, [](int z, int s) { return std::pair{10 - s, 10 - z}; });
}

void VertauscheBand(Notizinhalt& n, int basis, bool zeilen, const BandZiele& ziele) {
  const auto linie = [&](int l) {
    return l > basis && l <= basis + 3 ? basis + ziele[std::size_t(l - basis)] : l;
  };
  BewegeNotizen(n, [&](int z, int s) { return zeilen ? std::pair{linie(z), s} : std::pair{z, linie(s)}; });
}

void PermutiereZiffern(Notizinhalt& n, const std::array<int, 10>& NX) {
  const Notizinhalt alt = n;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      Maske neu = 0;
      for (int d = 1; d <= 9; ++d) {
        if (alt.Marken[z][s] & Bit(d)) neu |= Bit(NX[std::size_t(d)]);
        // The colour moves along with its digit whether or not the mark is set. It is read from
        // alt because the target slot may belong to a digit not yet handled.
        n.Markenfarbe[z][s][std::size_t(NX[std::size_t(d)])] = alt.Markenfarbe[z][s][std::size_t(d)];
      }
      n.Marken[z][s] = neu;
    }
}
