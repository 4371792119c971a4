#pragma once
// Mirroring, band cycles and digit permutations of the grid.
//
// The operations on the board are free functions, so that they can be used and tested without the
// window; fenster/transformationsseite.h wires them to the page "Transformatinen".

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct Brett;
struct Notizinhalt;

// Exchanges (z, s) with (s, z): digits, colours and candidates. Step numbers stay in place.
void SpiegelnHD(Brett& b);
// Exchanges (z, s) with (10 - s, 10 - z): digits, colours and candidates. Step numbers stay.
void SpiegelnND(Brett& b);

// Target positions of a band's lines 1, 2 and 3 (index 1..3; index 0 unused).
using BandZiele = std::array<int, 4>;

enum class ZyklusArt {
  Leer,        // fewer than two characters: nothing to do
  Gueltig,     // two or three different digits 1..3
  Unzulaessig  // anything else (only pasting can produce it)
};

struct Zyklus {
  ZyklusArt Art = ZyklusArt::Leer;
  BandZiele Ziele{0, 1, 2, 3};
};

// Reads a cycle text such as "13" or "132".
Zyklus ZyklusLesen(std::string_view text);

// Moves the band's line i to line Ziele[i], with digits, step numbers, colours and candidates.
// basis is 0, 3 or 6; zeilen chooses rows, otherwise columns.
void VertauscheBand(Brett& b, int basis, bool zeilen, const BandZiele& ziele);

// The key filter of the cycle edit: may change the text and the key; false swallows the key.
// "\b" stands for backspace.
bool ZyklusTaste(std::string& text, std::string& taste);
// After every key: a text of two or three characters keeps each character once, in order.
void ZyklusKuerzen(std::string& text);
// The key filter of the permutation edit: a key it does not want becomes a blank.
void ZifPermutTaste(const std::string& text, std::string& taste);

struct Ziffernpermutation {
  std::string N;             // the text without blanks, framed by commas: ",123,987,"
  std::array<int, 10> NX{};  // digit i becomes NX[i]
  std::string Fehler;        // not empty: the text is no permutation, NX is the identity
};

// Reads a permutation text: groups of digits separated by commas, each group a cycle.
Ziffernpermutation PermutationLesen(std::string_view text);

// Replaces every digit d by NX[d] and moves the candidate of n to NX[n]. NX must be a bijection.
void PermutiereZiffern(Brett& b, const std::array<int, 10>& NX);

// The player's marks and colours go with the digits: the same moves over the notes.
void SpiegelnHD(Notizinhalt& n);
void SpiegelnND(Notizinhalt& n);
void VertauscheBand(Notizinhalt& n, int basis, bool zeilen, const BandZiele& ziele);
// Mark d and its colour become mark NX[d]; cell colours stay.
void PermutiereZiffern(Notizinhalt& n, const std::array<int, 10>& NX);
