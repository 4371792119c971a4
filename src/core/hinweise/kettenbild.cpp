#include "hinweise/kettenbild.h"

#include <cmath>
#include <string>

#include "oberflaeche/leinwand.h"
#include "oberflaeche/oberflaeche.h"

Bildpunkt KandidatMitte(const Geometrie& g, int z, int s, int n) {
  // The candidate's text starts at its corner and fills about one pitch of the three by three.
  return {g.KlZifferX(s, n) + g.SUKLZD / 2 - 1, g.KlZifferY(z, n) + g.SUKLZD / 2 + 1};
}

Bildpunkt KnotenMitte(const Geometrie& g, const Knoten& k) {
  if (k.AnzZellen == 0) return {};
  int x = 0, y = 0;
  for (int i = 0; i < k.AnzZellen; ++i) {
    const Bildpunkt p = KandidatMitte(g, k.Zellen[std::size_t(i)].Z, k.Zellen[std::size_t(i)].S, k.N);
    x += p.x;
    y += p.y;
  }
  return {x / k.AnzZellen, y / k.AnzZellen};
}

namespace {
// The square a mark takes around candidate n of a cell.
void Markenquadrat(const Geometrie& g, int z, int s, int n, int& x1, int& y1, int& x2, int& y2) {
  const Bildpunkt m = KandidatMitte(g, z, s, n);
  const int h = g.SUKLZD / 2;
  x1 = m.x - h;
  y1 = m.y - h;
  x2 = m.x + h + 1;
  y2 = m.y + h + 1;
}

void Marken(Leinwand& c, const Geometrie& g, const Feld9x9<Maske>& farbe, bool ein) {
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      for (int n = 1; n <= 9; ++n) {
        if (!(farbe[z][s] & Bit(n))) continue;
        int x1, y1, x2, y2;
        Markenquadrat(g, z, s, n, x1, y1, x2, y2);
        if (ein) {
          // Filled, with the candidate written again on top of it.
          c.StiftFarbe(Kettenfarben::Ein);
          c.StiftBreite(1);
          c.PinselFarbe(Kettenfarben::Ein);
          c.PinselVoll(true);
          c.Rechteck(x1, y1, x2, y2);
          c.PinselVoll(false);
          c.SchriftGroesse(g.SUKLZG);
          c.SchriftFett(false);
          c.SchriftFarbe(Farben::Blau);
          c.TextAus(g.KlZifferX(s, n), g.KlZifferY(z, n), std::to_string(n));
        } else {
          c.StiftFarbe(Kettenfarben::Aus);
          c.StiftBreite(2);
          c.PinselVoll(false);
          c.Rechteck(x1, y1, x2, y2);
        }
      }
}
}  // namespace

void ZeichneKette(Oberflaeche& o, const Geometrie& g, const Weiterfund& f) {
  Leinwand& c = o.Gitterbild();
  if (!c.Zeichnet()) return;
  Marken(c, g, f.FarbeEin, true);
  Marken(c, g, f.FarbeAus, false);
  c.StiftFarbe(Kettenfarben::Linie);
  c.StiftBreite(Kettenfarben::Linienbreite);
  for (const Verbindung& v : f.Kette) {
    const Bildpunkt a = KnotenMitte(g, v.Von), b = KnotenMitte(g, v.Nach);
    const double dx = b.x - a.x, dy = b.y - a.y, laenge = std::hypot(dx, dy);
    if (laenge < 1) continue;
    // Each end stops short of its candidate so that the digit stays legible; two candidates of
    // one cell are close, and their link keeps its middle third.
    const double kurz = std::min(double(g.SUKLZD / 2 + 1), laenge / 3);
    c.StiftGestrichelt(!v.Stark);
    c.BewegeZu(int(std::lround(a.x + dx * kurz / laenge)), int(std::lround(a.y + dy * kurz / laenge)));
    c.LinieZu(int(std::lround(b.x - dx * kurz / laenge)), int(std::lround(b.y - dy * kurz / laenge)));
  }
  c.StiftGestrichelt(false);
  c.StiftBreite(g.SUPEN1);
  o.BildGeaendert();
}
