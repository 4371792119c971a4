/*
 * Compares the marks of each empty cell with the solution and with the digits its neighbours hold,
 * then words the result as a notice. The two tests are independent: the first needs exactly one
 * solution, the second runs whatever the count is. A cell can therefore fail both, and the text
 * lists the two kinds one after the other.
 */
#include "notizbefehle/notizpruefung.h"

#include "solver/zellmenge.h"

Notizbefund PruefeNotizen(const Brett& b, const Notizinhalt& n, const Abgleich& a) {
  Notizbefund f;
  f.AnzLoesungen = a.AnzLoesungen;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const Maske m = n.Marken[z][s] & kAlleOptionen;
      if (b.Setzungen[z][s] != 0 || m == 0) continue;
      f.HatMarken = true;
      const Ort o{uint8_t(z), uint8_t(s)};
      if (a.AnzLoesungen == 1 && (m & Bit(a.LoesungIn(z, s))) == 0) f.OhneLoesung.push_back(o);
      // Collects the digits placed in the cell's neighbours. With marks 2, 5 and 8 and neighbours
      // holding 5 and 9, only 5 is in both sets and gives one entry.
      Maske gesehen = 0;
      Zellmengen::JedeZelle(Zellmengen::kNachbarn[std::size_t((z - 1) * 9 + s - 1)], [&](int i) {
        // Neighbours are numbered row by row from 0: i = 40 is row 5, column 5.
        const int v = b.Setzungen[i / 9 + 1][i % 9 + 1];
        if (v >= 1 && v <= 9) gesehen |= Bit(v);
      });
      for (int d = 1; d <= 9; ++d)
        if (m & gesehen & Bit(d)) f.Widerspruch.push_back({o, d});
    }
  return f;
}

std::string Befundtext(const Notizbefund& f) {
  if (!f.HatMarken) return "Es gibt noch keine eigenen Notizen in leeren Feldern.";
  std::string text;
  if (f.AnzLoesungen == 0)
    text =
        "Die Startwerte haben keine Lösung.\rOb den Notizen eine Ziffer der Lösung fehlt, lässt sich "
        "daher nicht beurteilen.";
  else if (f.AnzLoesungen > 1)
    text =
        "Die Startwerte haben mehr als eine Lösung.\rOb den Notizen eine Ziffer der Lösung fehlt, lässt "
        "sich daher nicht beurteilen.";
  else if (!f.OhneLoesung.empty()) {
    text = f.OhneLoesung.size() == 1
               ? "In diesem Feld fehlt den Notizen die Ziffer der Lösung (rot umrandet):"
               : "In diesen Feldern fehlt den Notizen die Ziffer der Lösung (rot umrandet):";
    for (const Ort& o : f.OhneLoesung) text += "\r" + Feldname(o.Z, o.S);
  }
  if (!f.Widerspruch.empty()) {
    if (!text.empty()) text += "\r\r";
    text +=
        "Diese Notizen nennen eine Ziffer, die ihre Zeile, Spalte oder ihr Quadrant schon enthält (blau "
        "umrandet):";
    for (const auto& w : f.Widerspruch)
      text += "\r" + Feldname(w.O.Z, w.O.S) + ": " + std::to_string(w.Ziffer);
  }
  // Still empty only if no list has an entry; zero or several solutions have already put their own
  // sentence into the text.
  if (text.empty()) text = "Die Notizen sind stimmig: jedes notierte Feld enthält die Ziffer der Lösung.";
  return text;
}
