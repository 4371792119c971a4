#include "hinweise/weitertext.h"

#include "hinweise/abgleich.h"
#include "verfahren/verfahren.h"

namespace {
// The cells of the pattern; with jeZeile, a new line after so many of them, so that a notice
// with a long pattern stays narrow enough to stand beside the grid.
std::string Zellenliste(const Weiterfund& f, int jeZeile = 0) {
  std::string t;
  for (int i = 0; i < f.AnzZellen; ++i) {
    const Ort& o = f.Zellen[std::size_t(i)];
    const bool umbruch = jeZeile > 0 && i > 0 && i % jeZeile == 0;
    t += (i == 0                 ? ""
          : i + 1 == f.AnzZellen ? " und"
                                 : ";") +
         std::string(umbruch  ? "\r"
                     : i == 0 ? ""
                              : " ") +
         Feldname(o.Z, o.S);
  }
  return t;
}

// "die 5 in Zeile 1, Spalte 2", a group "die 5 in Zeile 1, Spalte 2 oder Zeile 1, Spalte 3".
std::string Knotenname(const Knoten& k) {
  std::string t = "die " + std::to_string(k.N) + " in ";
  for (int i = 0; i < k.AnzZellen; ++i)
    t += (i == 0 ? "" : " oder ") + Feldname(k.Zellen[std::size_t(i)].Z, k.Zellen[std::size_t(i)].S);
  return t;
}

bool Gleich(const Knoten& a, const Knoten& b) {
  if (a.N != b.N || a.AnzZellen != b.AnzZellen) return false;
  for (int i = 0; i < a.AnzZellen; ++i)
    if (a.Zellen[std::size_t(i)].Z != b.Zellen[std::size_t(i)].Z ||
        a.Zellen[std::size_t(i)].S != b.Zellen[std::size_t(i)].S)
      return false;
  return true;
}

// The chain read from one end to the other; empty when its links do not join end to end (the
// branches of a forcing chain), which a line of text cannot show.
std::string Kettentext(const Weiterfund& f) {
  if (f.Kette.empty()) return {};
  for (std::size_t i = 1; i < f.Kette.size(); ++i)
    if (!Gleich(f.Kette[i - 1].Nach, f.Kette[i].Von)) return {};
  std::string t = "\rDie Kette: " + Knotenname(f.Kette[0].Von);
  for (const Verbindung& v : f.Kette) t += (v.Stark ? "\r  = " : "\r  – ") + Knotenname(v.Nach);
  return t + "\r(„=“: mindestens eine der beiden steht dort, „–“: höchstens eine.)";
}
}  // namespace

std::vector<Einheit> WeiterEinheiten(const Weiterfund& f) {
  return {f.Einheiten.begin(), f.Einheiten.begin() + f.AnzEinheiten};
}

std::string WeiterOrt(const Weiterfund& f) {
  const std::vector<Einheit> e = WeiterEinheiten(f);
  if (e.empty()) return Zellenliste(f, 3);
  std::string t;
  for (std::size_t i = 0; i < e.size(); ++i)
    t += (i == 0 ? "" : i + 1 == e.size() ? " und " : ", ") + Einheitname(e[i]);
  return t;
}

std::string WeiterErklaerung(const Weiterfund& f) {
  const Verfahrensangabe* v = Verfahren(f.Verfahren);
  std::string t = std::string("„") + (v ? v->Name : "") + "“";
  if (f.AnzZellen > 0) t += " in den Feldern " + std::string(f.AnzZellen > 3 ? "\r" : "") + Zellenliste(f, 3);
  t += "." + Kettentext(f);
  if (f.Eindeutigkeit) t += "\rDas gilt nur, weil die Startwerte genau eine Lösung haben.";
  return t;
}
