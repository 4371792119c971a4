// Wings and remote pairs: patterns of cells with two (three) candidates.
//
// XY-Flügel: a pivot {x,y} sees pincers {x,z} and {y,z}; one pincer holds z, so a cell that sees
// both loses z. XYZ-Flügel: the pivot {x,y,z} itself, so the cell must see all three. W-Flügel: two
// cells {x,y} that do not see each other, joined by a strong link on x whose ends see one each: one
// of them is y. Entfernte Paare: cells {x,y} linked cell to cell alternate x and y, so a cell that
// sees two of different colour loses both.

#include <array>

#include "verfahren/muster.h"
#include "verfahren/muster_lage.h"

using namespace Muster;

// Tries each two-candidate cell p as pivot and pairs it with two of its two-candidate neighbours.
// As in the other searches here, f is only reset and filled once a target is known, so a false
// return leaves it untouched.
bool XYFluegel(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  const Lage l(b);
  bool ok = false;
  JedeZelle(l.Zweier, [&](int p) {
    // Returning from the lambda ends only this cell's turn, so ok keeps later cells from
    // overwriting the finding.
    if (ok) return;
    const Maske kp = l.K[std::size_t(p)];
    const Zellmenge nah = l.Zweier & kNachbarn[std::size_t(p)];
    JedeZelle(nah, [&](int a) {
      if (ok) return;
      const Maske ka = l.K[std::size_t(a)];
      const Maske x = ka & kp;
      // Exactly one shared digit is needed: an equal pair shares two, a disjoint one none. With p
      // {1,2} and a {1,3}, x is 1, z is 3 and y is 2, so c must be exactly {2,3}.
      if (AnzahlOptionen(x) != 1) return;
      const Maske z = ka & ~x, y = kp & ~x;
      JedeZelle(nah, [&](int c) {
        if (ok || l.K[std::size_t(c)] != (y | z)) return;
        const int zn = ErsteZiffer(z);
        const Zellmenge ziel = l.Z[std::size_t(zn)] & kNachbarn[std::size_t(a)] & kNachbarn[std::size_t(c)];
        if (Leer(ziel)) return;
        Beginne(f);
        f.Ziffern = Maske(kp | z);
        MitZelle(f, p);
        MitZelle(f, a);
        MitZelle(f, c);
        // The chain reads: if a is not z it is x, so p is y, so c is z.
        Glied(f, zn, a, ErsteZiffer(x), a, true);
        Glied(f, ErsteZiffer(x), a, ErsteZiffer(x), p, false);
        Glied(f, ErsteZiffer(x), p, ErsteZiffer(y), p, true);
        Glied(f, ErsteZiffer(y), p, ErsteZiffer(y), c, false);
        Glied(f, ErsteZiffer(y), c, zn, c, true);
        Streiche(f, ziel, zn);
        ok = true;
      });
    });
  });
  return ok;
}

bool XYZFluegel(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  const Lage l(b);
  for (int p = 0; p < 81; ++p) {
    const Maske kp = l.K[std::size_t(p)];
    if (AnzahlOptionen(kp) != 3) continue;
    const Zellmenge nah = l.Zweier & kNachbarn[std::size_t(p)];
    bool ok = false;
    JedeZelle(nah, [&](int a) {
      const Maske ka = l.K[std::size_t(a)];
      if (ok || (ka & ~kp) != 0) return;
      JedeZelle(nah, [&](int c) {
        const Maske kc = l.K[std::size_t(c)];
        // c <= a skips the mirrored pair. Two different pairs out of the pivot's three digits
        // share exactly one digit, which is z; equal pairs would share two and leave z undefined.
        if (ok || c <= a || (kc & ~kp) != 0 || kc == ka) return;
        const int zn = ErsteZiffer(ka & kc);
        // The pivot may hold z itself, so its neighbours limit the targets too.
        const Zellmenge ziel = l.Z[std::size_t(zn)] & kNachbarn[std::size_t(p)] & kNachbarn[std::size_t(a)] &
                               kNachbarn[std::size_t(c)];
        if (Leer(ziel)) return;
        Beginne(f);
        f.Ziffern = kp;
        MitZelle(f, p);
        MitZelle(f, a);
        MitZelle(f, c);
        Streiche(f, ziel, zn);
        ok = true;
      });
    });
    if (ok) return true;
  }
  return false;
}

bool WFluegel(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  const Lage l(b);
  std::array<std::array<Starkglied, 27>, 10> glieder;
  std::array<int, 10> anz{};
  // The links depend only on the digit, so they are gathered once and reused for every pair of
  // cells.
  for (int n = 1; n <= 9; ++n) anz[std::size_t(n)] = Starkglieder(l, n, glieder[std::size_t(n)]);
  bool ok = false;
  JedeZelle(l.Zweier, [&](int a) {
    if (ok) return;
    const Maske ka = l.K[std::size_t(a)];
    JedeZelle(l.Zweier, [&](int c) {
      if (ok || c <= a || l.K[std::size_t(c)] != ka || Sieht(a, c)) return;
      // Either digit can be the linked one: for {4,7} the loop tries x = 4 with y = 7, then x = 7
      // with y = 4.
      for (unsigned r = ka; r != 0 && !ok; r &= r - 1) {
        const int x = std::countr_zero(r), y = ErsteZiffer(Maske(ka & ~Bit(x)));
        const Zellmenge ziel = l.Z[std::size_t(y)] & kNachbarn[std::size_t(a)] & kNachbarn[std::size_t(c)];
        if (Leer(ziel)) continue;
        for (int g = 0; g < anz[std::size_t(x)] && !ok; ++g) {
          const Starkglied& s = glieder[std::size_t(x)][std::size_t(g)];
          // The link must run through two other cells; one that ends in a or c does not join them
          // from outside.
          if (s.A == a || s.A == c || s.B == a || s.B == c) continue;
          int ea = -1, ec = -1;
          // The link has no direction, so both ways of matching its ends to a and c are tried.
          if (Sieht(s.A, a) && Sieht(s.B, c))
            ea = s.A, ec = s.B;
          else if (Sieht(s.B, a) && Sieht(s.A, c))
            ea = s.B, ec = s.A;
          if (ea < 0) continue;
          Beginne(f);
          f.Ziffern = ka;
          MitEinheit(f, s.Einheit);
          MitZelle(f, a);
          MitZelle(f, ea);
          MitZelle(f, ec);
          MitZelle(f, c);
          Glied(f, y, a, x, a, true);
          Glied(f, x, a, x, ea, false);
          Glied(f, x, ea, x, ec, true);
          Glied(f, x, ec, x, c, false);
          Glied(f, x, c, y, c, true);
          Streiche(f, ziel, y);
          ok = true;
        }
      }
    });
  });
  return ok;
}

bool EntferntePaare(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  const Lage l(b);
  // Cells of every cluster walked so far, including rejected ones, so that no cluster is walked
  // again from another start.
  Zellmenge gesehen{};
  for (int start = 0; start < 81; ++start) {
    if (!Enthaelt(l.Zweier, start) || Enthaelt(gesehen, start)) continue;
    const Maske paar = l.K[std::size_t(start)];
    // The cells of the pair linked to start, coloured by the parity of their distance.
    std::array<Zellmenge, 2> farbe{};
    std::array<uint8_t, 81> stapel{};
    std::array<int8_t, 81> von{};
    von.fill(-1);
    int oben = 0, anz = 0;
    bool widerspruch = false;
    stapel[std::size_t(oben++)] = uint8_t(start);
    von[std::size_t(start)] = 0;
    while (oben > 0) {
      const int i = stapel[std::size_t(--oben)];
      const int c = von[std::size_t(i)];
      farbe[std::size_t(c)] = farbe[std::size_t(c)] | Einzeln(i);
      gesehen = gesehen | Einzeln(i);
      ++anz;
      JedeZelle(l.Zweier & kNachbarn[std::size_t(i)], [&](int j) {
        if (l.K[std::size_t(j)] != paar) return;
        if (von[std::size_t(j)] < 0) {
          // The colour is set on pushing, not on popping, so each cell enters the stack once and
          // 81 places suffice.
          von[std::size_t(j)] = int8_t(1 - c);
          stapel[std::size_t(oben++)] = uint8_t(j);
        } else if (von[std::size_t(j)] == c) {
          // Two cells of one colour see each other, as when three cells of the pair share a box;
          // the colours then no longer alternate and the cluster is dropped.
          widerspruch = true;
        }
      });
    }
    // In a linked cluster of two or three cells, any two of different colour see each other
    // directly, which is just a plain pair; four is the first length that adds something.
    if (widerspruch || anz < 4) continue;
    const int x = ErsteZiffer(paar), y = ErsteZiffer(Maske(paar & ~Bit(x)));
    const Zellmenge kette = farbe[0] | farbe[1];
    // A target needs only one of the two digits. The chain's own cells are taken out because they
    // can see both colours as well.
    const Zellmenge ziel =
        Ohne((l.Z[std::size_t(x)] | l.Z[std::size_t(y)]) & Sicht(farbe[0]) & Sicht(farbe[1]), kette);
    if (Leer(ziel)) continue;
    Beginne(f);
    f.Ziffern = paar;
    MitZellen(f, kette);
    // Which colour counts as on is arbitrary: colour 0 is simply that of the start cell.
    JedeZelle(farbe[0], [&](int i) { f.FarbeEin[std::size_t(i / 9 + 1)][std::size_t(i % 9 + 1)] = paar; });
    JedeZelle(farbe[1], [&](int i) { f.FarbeAus[std::size_t(i / 9 + 1)][std::size_t(i % 9 + 1)] = paar; });
    // Only candidates the cell really has are struck: with the pair {2,5}, a target {2,7,9} loses
    // just 2.
    JedeZelle(ziel, [&](int i) { Streiche(f, i, Maske(l.K[std::size_t(i)] & paar)); });
    return true;
  }
  return false;
}
