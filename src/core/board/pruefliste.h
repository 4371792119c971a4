#pragma once
// The fourteen checks in list order, once: number, caption and Stufe, and the five presets of the
// Stufen. Every other list of them (the ladder's selections, the boxes of the window, their
// captions, the presets, the reset of the boxes) is read off these tables; the window's controls
// list the check boxes and preset buttons in the same order.

#include <array>

struct Pruefangabe {
  // 0 is a cell with one candidate left: no check of the list (it has no box) but a finding of
  // its own at Stufe 1.
  int Nr = 0;
  const char* Titel = "";
  int Stufe = 1;
};

inline constexpr std::array<Pruefangabe, 15> kPruefliste = {{
    {0, "Feld mit nur einer Option", 1},
    {1, "Zeilenprüfung", 1},
    {2, "Spaltenprüfung", 1},
    {3, "Quadrantenprüfung", 1},
    {4, "Zeilenanzahl-Auswertung", 2},
    {5, "Spaltenanzahl Auswertung", 2},
    {6, "Quadrantenanzahl-Auswertung", 2},
    {7, "Identifikation von Einsiedlern", 2},
    {8, "Sichere Zeilen-Identifikation", 3},
    {9, "Sichere Spalten Identifikation", 3},
    {10, "Sichere Teilmengen von  Zeilen", 4},
    {11, "Sichere Teilmengen von Spalten", 4},
    {12, "Sichere Teilmengen von Quadranten", 4},
    {13, "Zeilen-Fische", 5},
    {14, "Spalten-Fische", 5},
}};

// The Stufe of check nr (0..14).
constexpr int StufeDerPruefung(int nr) {
  return kPruefliste[std::size_t(nr)].Stufe;
}

// The checks of Stufe 1..stufe are 1..LetztePruefung(stufe).
constexpr int LetztePruefung(int stufe) {
  int letzte = 0;
  for (const Pruefangabe& p : kPruefliste)
    if (p.Nr > 0 && p.Stufe <= stufe) letzte = p.Nr;
  return letzte;
}

// The first check of a Stufe.
constexpr int ErstePruefung(int stufe) {
  return LetztePruefung(stufe - 1) + 1;
}

// The preset button of each Stufe 1..5 ticks its Stufe's checks and all easier ones, or clears
// them when its key box is ticked. The key box is the last of its Stufe, except for Stufe 2,
// whose key is the box count evaluation (6) rather than the hermits (7).
struct Voreinstellungsangabe {
  int Stufe = 1;
  int Schluessel = 0;
};

inline constexpr std::array<Voreinstellungsangabe, 5> kVoreinstellungen = {{
    {1, 3},
    {2, 6},
    {3, 9},
    {4, 12},
    {5, 14},
}};

static_assert(LetztePruefung(5) == 14 && ErstePruefung(2) == 4 && StufeDerPruefung(13) == 5);
