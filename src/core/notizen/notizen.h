#pragma once
// The player's own pencil marks and colours. They live beside the board, never in it: the checks,
// the solver and the files see only the computed candidates, and the player's marks are what the
// grid shows instead while the notes mode is on.

#include <array>
#include <cstdint>

#include "board/brett.h"
#include "oberflaeche/farbe.h"

// What undo keeps of the notes: the marks, the cell colours and the colours of single marks. A
// colour is an index into kNotizfarben, 0 meaning none.
struct Notizinhalt {
  Feld9x9<Maske> Marken{};
  Feld9x9<uint8_t> Zellfarbe{};
  Feld9x9<std::array<uint8_t, 10>> Markenfarbe{};

  bool operator==(const Notizinhalt&) const = default;
};

// Asked by the grid for each entered digit while mistakes are shown at once: whether it contradicts
// the puzzle's one solution.
class Fehlerfrage {
 public:
  virtual bool Falsch(const Brett& b, int z, int s) = 0;

 protected:
  ~Fehlerfrage() = default;
};

struct Notizen {
  Notizinhalt Inhalt;
  bool Modus = false;          // "Eigene Notizen": empty cells show the marks
  bool ZifferStreicht = true;  // an entered digit leaves the marks of its row, column and box
  bool FehlerSofort = false;   // "Fehler sofort zeigen"

  bool Marke(int z, int s, int n) const { return (Inhalt.Marken[z][s] & Bit(n)) != 0; }
};

// Pale tints from a palette chosen for colour-blind eyes (sky blue, orange, bluish green, reddish
// purple). They lie under black, maroon, blue and red digits with enough contrast, and none of
// them is the yellow or grey of the checks' highlights, so a coloured cell never passes for one.
inline constexpr int kAnzNotizfarben = 4;
inline constexpr std::array<Farbe, kAnzNotizfarben + 1> kNotizfarben{{
    Farben::Weiss,
    Farbe{0xB7DDF5},
    Farbe{0xF8CF9A},
    Farbe{0xA8E2CF},
    Farbe{0xE8C1DE},
}};
// The names the menus give them, in the same order.
inline constexpr std::array<const char*, kAnzNotizfarben + 1> kNotizfarbNamen{{
    "Keine Farbe",
    "Blau",
    "Orange",
    "Grün",
    "Violett",
}};

// Toggles mark n of an empty cell; false (and nothing changed) for a filled cell or a bad index.
bool SchalteMarke(Notizinhalt& n, const Brett& b, int z, int s, int ziffer);
// Every empty cell's marks become its computed candidates; filled cells keep theirs.
void MarkenAusOptionen(Notizinhalt& n, const Brett& b);
// All marks gone; colours stay.
void MarkenLeeren(Notizinhalt& n);
// Digit d entered at (z, s) leaves the marks of the cell's peers.
void StreicheBeiNachbarn(Notizinhalt& n, int z, int s, int d);
// The board as the player has noted it: an empty cell with marks takes them as its candidates, one
// without keeps the computed ones, so that the hint reasons from what the player has not struck yet.
Brett MarkenAlsOptionen(const Brett& b, const Notizinhalt& n);
// Whether the grid shows candidate d in (z, s): the mark in the notes mode, else the computed one.
inline bool ZeigtOption(const Brett& b, const Notizen& n, int z, int s, int d) {
  return n.Modus ? n.Marke(z, s, d) : b.Optionen(z, s, d);
}
