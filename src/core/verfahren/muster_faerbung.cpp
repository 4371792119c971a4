// Colouring: the strong links of a digit join its cells into clusters; the two colours of a
// cluster alternate along the links, and exactly one colour of each cluster is true.
//
// Einfache Färbung: two cells of one colour that see each other make that colour false (wrap); a
// cell that sees both colours of a cluster loses the digit (trap). Mehrfachfärbung: when a colour
// of one cluster sees a colour of another, not both are true, so one of the two opposite colours
// is; a colour that sees both colours of another cluster is false.

#include <array>

#include "verfahren/muster.h"
#include "verfahren/muster_lage.h"

using namespace Muster;

namespace {
struct Haufen {
  std::array<Zellmenge, 2> Farbe{};
  std::array<Zellmenge, 2> Sicht{};
};

// The clusters of digit n with at least two cells, in the order of their first cell; the ones
// with a colour that meets itself along the links (no valid board has them) are left out.
int Haufenbilden(const Lage& l, int n, std::array<Haufen, 40>& h) {
  std::array<Starkglied, 27> g;
  const int anz = Starkglieder(l, n, g);
  std::array<Zellmenge, 81> nach{};
  Zellmenge knoten{};
  for (int i = 0; i < anz; ++i) {
    const Starkglied& s = g[std::size_t(i)];
    nach[s.A] = nach[s.A] | Einzeln(s.B);
    nach[s.B] = nach[s.B] | Einzeln(s.A);
    knoten = knoten | Einzeln(s.A) | Einzeln(s.B);
  }
  int zahl = 0;
  std::array<int8_t, 81> farbe{};
  farbe.fill(-1);
  JedeZelle(knoten, [&](int start) {
    if (farbe[std::size_t(start)] >= 0) return;
    Haufen neu;
    std::array<uint8_t, 81> stapel{};
    int oben = 0;
    bool widerspruch = false;
    stapel[std::size_t(oben++)] = uint8_t(start);
    farbe[std::size_t(start)] = 0;
    while (oben > 0) {
      const int i = stapel[std::size_t(--oben)];
      const int c = farbe[std::size_t(i)];
      neu.Farbe[std::size_t(c)] = neu.Farbe[std::size_t(c)] | Einzeln(i);
      JedeZelle(nach[std::size_t(i)], [&](int j) {
        if (farbe[std::size_t(j)] < 0) {
          farbe[std::size_t(j)] = int8_t(1 - c);
          stapel[std::size_t(oben++)] = uint8_t(j);
        } else if (farbe[std::size_t(j)] == c) {
          widerspruch = true;
        }
      });
    }
    if (widerspruch || zahl >= 40) return;
    neu.Sicht[0] = Sicht(neu.Farbe[0]);
    neu.Sicht[1] = Sicht(neu.Farbe[1]);
    h[std::size_t(zahl++)] = neu;
  });
  return zahl;
}

void MitFarben(Weiterfund& f, const Haufen& h, int n) {
  JedeZelle(h.Farbe[0], [&](int i) { f.FarbeEin[std::size_t(i / 9 + 1)][std::size_t(i % 9 + 1)] |= Bit(n); });
  JedeZelle(h.Farbe[1], [&](int i) { f.FarbeAus[std::size_t(i / 9 + 1)][std::size_t(i % 9 + 1)] |= Bit(n); });
  MitZellen(f, h.Farbe[0] | h.Farbe[1]);
}
}  // namespace

bool EinfacheFaerbung(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  const Lage l(b);
  for (int n = 1; n <= 9; ++n) {
    std::array<Haufen, 40> h;
    const int anz = Haufenbilden(l, n, h);
    for (int i = 0; i < anz; ++i) {
      const Haufen& c = h[std::size_t(i)];
      for (int farbe = 0; farbe < 2; ++farbe)
        if (!Leer(c.Farbe[std::size_t(farbe)] & c.Sicht[std::size_t(farbe)])) {
          Beginne(f);
          f.Ziffern = Bit(n);
          MitFarben(f, c, n);
          Streiche(f, c.Farbe[std::size_t(farbe)], n);
          return true;
        }
      const Zellmenge ziel = Ohne(l.Z[std::size_t(n)] & c.Sicht[0] & c.Sicht[1], c.Farbe[0] | c.Farbe[1]);
      if (Leer(ziel)) continue;
      Beginne(f);
      f.Ziffern = Bit(n);
      MitFarben(f, c, n);
      Streiche(f, ziel, n);
      return true;
    }
  }
  return false;
}

bool Mehrfachfaerbung(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  const Lage l(b);
  for (int n = 1; n <= 9; ++n) {
    std::array<Haufen, 40> h;
    const int anz = Haufenbilden(l, n, h);
    for (int i = 0; i < anz; ++i)
      for (int j = 0; j < anz; ++j) {
        if (i == j) continue;
        const Haufen &c1 = h[std::size_t(i)], &c2 = h[std::size_t(j)];
        for (int a = 0; a < 2; ++a) {
          const Zellmenge sa = c1.Sicht[std::size_t(a)];
          const bool siehtB0 = !Leer(sa & c2.Farbe[0]), siehtB1 = !Leer(sa & c2.Farbe[1]);
          if (!siehtB0 && !siehtB1) continue;
          const Zellmenge beide = c1.Farbe[0] | c1.Farbe[1] | c2.Farbe[0] | c2.Farbe[1];
          if (siehtB0 && siehtB1) {
            // Colour a sees both colours of the other cluster: it is false.
            Beginne(f);
            f.Ziffern = Bit(n);
            MitFarben(f, c1, n);
            MitFarben(f, c2, n);
            Streiche(f, c1.Farbe[std::size_t(a)], n);
            return true;
          }
          if (j < i) continue;  // the second kind is the same from either cluster
          const int bb = siehtB0 ? 0 : 1;
          const Zellmenge ziel =
              Ohne(l.Z[std::size_t(n)] & c1.Sicht[std::size_t(1 - a)] & c2.Sicht[std::size_t(1 - bb)], beide);
          if (Leer(ziel)) continue;
          Beginne(f);
          f.Ziffern = Bit(n);
          MitFarben(f, c1, n);
          MitFarben(f, c2, n);
          Streiche(f, ziel, n);
          return true;
        }
      }
  }
  return false;
}
