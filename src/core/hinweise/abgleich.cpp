/*
 * Solves the start values alone, compares the entered digits with the single solution and words
 * the outcome for the player. Vergleiche comes first; the texts are built from its Abgleich, and
 * FalscheZiffern reads the digits again from the board, which must not have changed in between.
 */
#include "hinweise/abgleich.h"

#include "solver/schnell.h"

Abgleich Vergleiche(const Brett& b) {
  Abgleich a;
  Einzeilig::Ziffern start{};
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = b.SetzungenStart[z][s];
      // Values outside 1..9 count as empty cells. Row 2, column 3 lands at index (2 - 1) * 9 + 3 -
      // 1 = 11.
      start[std::size_t((z - 1) * 9 + s - 1)] = uint8_t(v >= 1 && v <= 9 ? v : 0);
    }
  a.AnzLoesungen = Schnell::Loesungen(start, 2, &a.Loesung);
  // Falsch stays empty here too, so callers must look at AnzLoesungen before taking an empty list
  // as "no mistakes".
  if (a.AnzLoesungen != 1) return a;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = b.Setzungen[z][s];
      if (v != 0 && b.SetzungenStart[z][s] == 0 && v != a.LoesungIn(z, s))
        a.Falsch.push_back({uint8_t(z), uint8_t(s)});
    }
  return a;
}

std::string Feldname(int z, int s) {
  return "Zeile " + std::to_string(z) + ", Spalte " + std::to_string(s);
}

std::string Einheitname(const Einheit& e) {
  static const char* const kArt[] = {"", "Zeile ", "Spalte ", "Quadrant "};
  // Art 2 with Nr 4 gives "Spalte 4"; an Art above 3 leaves the bare number.
  return (e.Art <= 3 ? kArt[e.Art] : "") + std::to_string(e.Nr);
}

std::string FalscheZiffern(const Abgleich& a, const Brett& b) {
  if (a.Falsch.empty()) return {};
  std::string text = a.Falsch.size() == 1
                         ? "Diese eingetragene Ziffer passt nicht zur Lösung des Rätsels:"
                         : "Diese eingetragenen Ziffern passen nicht zur Lösung des Rätsels:";
  for (const Ort& o : a.Falsch)
    text += "\r" + Feldname(o.Z, o.S) + ": " + std::to_string(b.Setzungen[o.Z][o.S]);
  return text;
}

std::string NichtBeurteilbar(const Abgleich& a) {
  if (a.AnzLoesungen == 0)
    return "Die Startwerte haben keine Lösung.\rOb eine eingetragene Ziffer falsch ist, lässt sich daher "
           "nicht "
           "beurteilen.";
  if (a.AnzLoesungen > 1)
    return "Die Startwerte haben mehr als eine Lösung.\rOb eine eingetragene Ziffer falsch ist, lässt sich "
           "daher "
           "nicht beurteilen.";
  return {};
}
