/*
 * Keeps the further techniques in one constant table and searches it for the next step on a board.
 * SucheWeiter goes through the rows from top to bottom and returns the first hit, so the row order
 * decides which finding wins. The span and the pointers handed out refer to that table and stay
 * valid for the whole run.
 */
#include "verfahren/verfahren.h"

#include <array>

#include "verfahren/ketten.h"
#include "verfahren/muster.h"

namespace {
constexpr std::array<Verfahrensangabe, 26> kTabelle = {{
    {15, "Block-Zeilen-Sperre", Claiming},
    {16, "XY-Flügel", XYFluegel},
    {17, "XYZ-Flügel", XYZFluegel},
    {18, "W-Flügel", WFluegel},
    {19, "Entfernte Paare", EntferntePaare},
    {20, "Wolkenkratzer", Wolkenkratzer},
    {21, "Drachen", Drachen},
    {22, "Turbot-Fisch", TurbotFisch},
    {23, "Leeres Rechteck", LeeresRechteck},
    {24, "Einfache Färbung", EinfacheFaerbung},
    {25, "Mehrfachfärbung", Mehrfachfaerbung},
    {26, "Eindeutigkeits-Rechteck", EindeutigesRechteck, true},
    {27, "Verstecktes Rechteck", VerstecktesRechteck, true},
    {28, "BUG+1", BugPlusEins, true},
    {29, "Fisch mit Flosse", FlossenFisch},
    {30, "Sashimi-Fisch", SashimiFisch},
    {31, "X-Kette", XKette},
    {32, "XY-Kette", XYKette},
    {33, "Alternierende Kette", AlternierendeKette},
    {34, "Gruppierte Kette", GruppierteKette},
    {35, "ALS-XZ", AlsXZ},
    {36, "ALS-XY-Flügel", AlsXYFluegel},
    {37, "ALS-Kette", AlsKette},
    {38, "Sue de Coq", SueDeCoq},
    {39, "Erzwingende Kette", ErzwingendeKette},
    {40, "Erzwingendes Netz", ErzwingendesNetz},
}};
}  // namespace

std::span<const Verfahrensangabe> Verfahrenstabelle() {
  return kTabelle;
}

const Verfahrensangabe* Verfahren(int nr) {
  for (const Verfahrensangabe& v : kTabelle)
    if (v.Nr == nr) return &v;
  return nullptr;
}

std::optional<Weiterfund> SucheWeiter(const Brett& b, const Weiterkontext& k) {
  for (const Verfahrensangabe& v : kTabelle) {
    // Relies on numbers that ascend through the table: with Bis at 20, rows 15 to 20 are tried and
    // row 21 ends the search.
    if (v.Nr > k.Bis) break;
    if (v.BrauchtEindeutigkeit && !k.Eindeutig) continue;
    // A fresh record per technique, so nothing a failed search wrote reaches the next.
    Weiterfund f;
    f.Verfahren = f.Pruefung = v.Nr;
    if (v.Suche(b, k, f)) return f;
  }
  return std::nullopt;
}
