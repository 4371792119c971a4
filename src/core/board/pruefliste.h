#pragma once
// The fourteen checks in list order, once: number, check box, caption and Stufe, and the five
// presets of the Stufen. Every other list of them (the ladder's selections, the boxes of the
// window, their captions, the presets, the reset of the boxes) is read off these tables.

#include <array>

struct Pruefangabe {
  int Nr = 0;
  // The check box that ticks it; none for a cell with one candidate left, which is no check of
  // the list but a finding of its own at Stufe 1.
  const char* Kasten = nullptr;
  const char* Titel = "";
  int Stufe = 1;
};

inline constexpr std::array<Pruefangabe, 15> kPruefliste = {{
    {0, nullptr, "Feld mit nur einer Option", 1},
    {1, "Zeilenpr", "Zeilenprüfung", 1},
    {2, "Spaltenpr", "Spaltenprüfung", 1},
    {3, "Quadrantenpr", "Quadrantenprüfung", 1},
    {4, "ZeilenAnzPr", "Zeilenanzahl-Auswertung", 2},
    {5, "SpaltenAnzPr", "Spaltenanzahl Auswertung", 2},
    {6, "QuadrantenAnzPr", "Quadrantenanzahl-Auswertung", 2},
    {7, "EinsiedlerCB", "Identifikation von Einsiedlern", 2},
    {8, "SiZeilenId", "Sichere Zeilen-Identifikation", 3},
    {9, "SiSpaltenId", "Sichere Spalten Identifikation", 3},
    {10, "SiTMZ", "Sichere Teilmengen von  Zeilen", 4},
    {11, "SiTMSp", "Sichere Teilmengen von Spalten", 4},
    {12, "SiTMQu", "Sichere Teilmengen von Quadranten", 4},
    {13, "ZFischCB", "Zeilen-Fische", 5},
    {14, "SpFischCB", "Spalten-Fische", 5},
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
  const char* Knopf = "";
  int Stufe = 1;
  int Schluessel = 0;
};

inline constexpr std::array<Voreinstellungsangabe, 5> kVoreinstellungen = {{
    {"SchwGr1Btn", 1, 3},
    {"SchwGr2Btn", 2, 6},
    {"SchwGr3Btn", 3, 9},
    {"SchwGr4Btn", 4, 12},
    {"SchwGr6Btn", 5, 14},
}};

static_assert(LetztePruefung(5) == 14 && ErstePruefung(2) == 4 && StufeDerPruefung(13) == 5);
