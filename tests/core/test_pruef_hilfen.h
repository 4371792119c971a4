#pragma once
// Small helpers for the tests of the checks: candidate sets written as digit strings, ticking
// exactly a chosen set of checks, and finding entries in the ordered log.

#include <initializer_list>
#include <string>
#include <vector>

#include "testoberflaeche.h"

// "27" for the candidates {2, 7}; "" for none.
inline std::string Opt(const Brett& b, int z, int s) {
  std::string t;
  for (int n = 1; n <= 9; ++n)
    if (b.Optionen(z, s, n)) t += char('0' + n);
  return t;
}

inline Maske Ziffern(const std::string& ziffern) {
  Maske m = 0;
  for (char c : ziffern) m |= Bit(c - '0');
  return m;
}

// Ticks exactly the checks with the given numbers.
inline void Kaesten(Gitterlupe& g, std::initializer_list<int> nummern) {
  for (int nr = 1; nr <= 14; ++nr) g.Elemente[KastenDerPruefung(nr)].Checked = false;
  for (int nr : nummern) g.Elemente[KastenDerPruefung(nr)].Checked = true;
}

// Strikes digit n from every cell of the list except the ones to keep.
inline void Streiche(Brett& b, int n, const std::vector<std::pair<int, int>>& zellen,
                     const std::vector<std::pair<int, int>>& ausser = {}) {
  for (auto [z, s] : zellen) {
    bool bleibt = false;
    for (auto [za, sa] : ausser) bleibt |= za == z && sa == s;
    if (!bleibt) b.SetzeOption(z, s, n, false);
  }
}

inline std::vector<std::pair<int, int>> Zeile(int z) {
  std::vector<std::pair<int, int>> v;
  for (int s = 1; s <= 9; ++s) v.push_back({z, s});
  return v;
}
inline std::vector<std::pair<int, int>> Spalte(int s) {
  std::vector<std::pair<int, int>> v;
  for (int z = 1; z <= 9; ++z) v.push_back({z, s});
  return v;
}
inline std::vector<std::pair<int, int>> Quadrant(int q) {
  std::vector<std::pair<int, int>> v;
  const int z0 = 3 * ((q - 1) / 3) + 1, s0 = 3 * ((q - 1) % 3) + 1;
  for (int z = z0; z < z0 + 3; ++z)
    for (int s = s0; s < s0 + 3; ++s) v.push_back({z, s});
  return v;
}

// Index of the first log entry at or after ab that starts with the prefix; -1 when none.
inline int Finde(const std::vector<std::string>& log, const std::string& anfang, int ab = 0) {
  for (int i = ab; i < int(log.size()); ++i)
    if (log[std::size_t(i)].rfind(anfang, 0) == 0) return i;
  return -1;
}

// The log entry of a full redraw: the white area over the whole picture.
inline const char* kGanzNeu = "Bild: Rechteck 0,0,465,465";

struct Ziffer {
  int z, s, d;
};
// An 81-character puzzle with the given digits.
inline std::string Text(std::initializer_list<Ziffer> ziffern) {
  std::string t(81, '0');
  for (const Ziffer& z : ziffern) t[std::size_t((z.z - 1) * 9 + z.s - 1)] = char('0' + z.d);
  return t;
}

// The log entry of a thick frame around one cell, in colour rrggbb.
inline std::string FeldRahmen(int z, int s, const char* farbe) {
  const int x0 = 31 + (s - 1) * 45, y0 = 31 + (z - 1) * 45;
  return "Bild: Rechteck " + std::to_string(x0 - 3) + "," + std::to_string(y0 - 3) + "," +
         std::to_string(x0 + 44) + "," + std::to_string(y0 + 44) + " stift=" + farbe + "/3 leer";
}
