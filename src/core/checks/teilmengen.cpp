// Safe subsets: k empty cells of a unit that are the only places of k digits keep only those
// digits. Every non-empty subset of a unit's empty cells is tried; the same evaluation finds
// three kinds of contradiction.

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>

#include "checks/pruefungen.h"
#include "gitterlupe.h"

std::string ZeigeBZFeld(Maske m) {
  std::string t;
  for (int i = 1; i <= 9; ++i) t += (m & Bit(i)) ? char('0' + i) : '*';
  return t;
}

namespace {
// A subset of a unit's empty cells (bit i = list entry i) and its size.
struct Teilmenge {
  uint16_t sel;
  uint8_t k;
};

// For n empty cells, the subsets in the order of nine nested counting loops: each subset
// {I1..Ik} right after the subset without its last index ({1}, {1,2}, {1,2,3}, {1,3}, {2}, ...).
// Leaving out the subsets of the nine that reach past n keeps that order for n.
constexpr std::array<std::array<Teilmenge, 511>, 10> kFolge = [] {
  std::array<Teilmenge, 511> neun{};
  int anz = 0;
  int I[10] = {};
  int k = 1;
  unsigned sel = 1;
  while (k >= 1) {
    neun[std::size_t(anz++)] = {uint16_t(sel), uint8_t(k)};
    if (I[k] + 1 < 9) {
      I[k + 1] = I[k] + 1;
      ++k;
      sel |= 1u << I[k];
      continue;
    }
    while (k >= 1) {
      sel &= ~(1u << I[k]);
      if (++I[k] < 9) {
        sel |= 1u << I[k];
        break;
      }
      --k;
    }
  }
  std::array<std::array<Teilmenge, 511>, 10> t{};
  for (unsigned n = 1; n <= 9; ++n) {
    int j = 0;
    for (const Teilmenge& m : neun)
      if (m.sel < (1u << n)) t[n][std::size_t(j++)] = m;
  }
  return t;
}();

std::string Erklaerung(int Art, int Nr, int I0, int AnzInnen, int AnzAussen, int AnzNurInnen,
                       Maske NurInnen) {
  std::string t;
  if (Art == 1)
    t = "Eine sichere Teilmenge einer Zeile wurde gefunden\r\rZeile " + std::to_string(Nr);
  else if (Art == 2)
    t = "Eine sichere Teilmenge einer Spalte wurde gefunden\r\rSpalte " + std::to_string(Nr);
  else
    t = "Eine sichere Teilmenge eines Quadranten wurde gefunden\r\rQuadrant " + std::to_string(Nr) +
        "   (von links nach rechts)";
  return t + "\rUmfang der Teilmenge " + std::to_string(I0) +
         "\rAnzahl der Optionen innerhalb der Teilmenge " + std::to_string(AnzInnen) +
         "\rAnzahl der Optionen außerhalb der Teilmenge " + std::to_string(AnzAussen) +
         "\rAnzahl der Optionen, die nur im Inneren der Teilmenge vorkommen " + std::to_string(AnzNurInnen) +
         "\rZiffern, die nur innerhalb der Felder vorkommen: " + ZeigeBZFeld(NurInnen);
}
}  // namespace

void Pruefungen::SichereTeilmengenBerechnung(const int* ZFrei, const int* SFrei, int NFrei, int Art, int Nr) {
  Brett& b = g_.B;
  Schalter& f = g_.F;
  const unsigned voll = (1u << NFrei) - 1;
  // ODER[sel]: the union of the candidates of the cells in sel (bit i = list entry i). It makes
  // every evaluation a pair of look-ups; a strike that changes a cell rebuilds it, so each
  // evaluation still sees what the earlier ones struck.
  Maske oder[512];
  auto baue = [&] {
    // Doubling: the subsets with cell i are those without it, joined by cell i.
    oder[0] = 0;
    for (int i = 0; i < NFrei; ++i) {
      const Maske zelle = b.Opt[ZFrei[i]][SFrei[i]];
      const unsigned bis = 1u << i;
      for (unsigned sel = 0; sel < bis; ++sel) oder[bis + sel] = Maske(oder[sel] | zelle);
    }
  };
  baue();

  auto markiere = [&](unsigned sel, Farbe hintergrund) {
    g_.ZeichneHinweis(Art, Nr);
    for (int i = 0; i < NFrei; ++i)
      if (sel & (1u << i)) {
        g_.ZeichneFeld(ZFrei[i], SFrei[i], Farben::Weiss, hintergrund, true);
        g_.ZeichneklZiffern(ZFrei[i], SFrei[i], Farben::Blau);
      }
    g_.O.BildGeaendert();
  };
  auto widerspruch = [&](unsigned sel, const std::string& text) {
    f.MeldungNeu = false;
    g_.O.HinweisDialog("Analyse von Teilmengen", text, "weiter");
    markiere(sel, Farben::Grau);
  };

  auto bewerte = [&](unsigned sel, int I0) {
    const bool verbAnz = verbAnz_->Checked;
    const Maske innen = oder[sel], aussen = oder[voll ^ sel];
    const Maske nurInnen = innen & Maske(~aussen);
    const int AnzInnen = AnzahlBits(innen), AnzAussen = AnzahlBits(aussen),
              AnzNurInnen = AnzahlBits(nurInnen);
    if (AnzInnen < I0 && f.KeinOptLauf && f.MeldungNeu)
      widerspruch(sel, "Das SUDOKU ist nicht lösbar.\r" + std::to_string(I0) + " Felder besitzen nur " +
                           std::to_string(AnzInnen) + " mögliche Setzungen.");
    if (AnzAussen < NFrei - I0 && f.KeinOptLauf && f.MeldungNeu)
      widerspruch(sel, "Das SUDOKU ist nicht lösbar.\r" + std::to_string(NFrei - I0) +
                           " Felder besitzen nur " + std::to_string(AnzAussen) + " mögliche Setzungen.");
    if (AnzNurInnen > I0 && f.KeinOptLauf && f.MeldungNeu)
      widerspruch(sel, "Das SUDOKU ist nicht lösbar.\r" + std::to_string(I0) + " Felder besitzen " +
                           std::to_string(AnzNurInnen) + " Setzungen, die auf diesen Feldern aber \r" +
                           "nicht realisiert werden können.");
    if (AnzNurInnen != I0) return;
    // Only small subsets of a roomy unit are worth a notice; the rest are applied silently.
    const bool erklaeren = verbAnz && I0 < NFrei / 2 && I0 > 1 && f.KeinOptLauf;
    if (erklaeren) {
      markiere(sel, Farben::Gelb);
      g_.O.HinweisDialog("Prüfergebnis:", Erklaerung(Art, Nr, I0, AnzInnen, AnzAussen, AnzNurInnen, nurInnen),
                         "weiter");
    }
    bool geaendert = false;
    for (int i = 0; i < NFrei; ++i)
      if (sel & (1u << i)) {
        Maske& m = b.Opt[ZFrei[i]][SFrei[i]];
        if ((m & nurInnen) != m) {
          m &= nurInnen;
          geaendert = true;
        }
      }
    if (geaendert) baue();
    if (erklaeren) g_.ZeichneGanzNeu();
  };

  // Without notices (KeinOptLauf off, as during a solve) a subset acts only when it holds as many
  // digits of its own as cells and some other digit is still a candidate inside it; the check for
  // that is two look-ups, so the full evaluation runs only where it may act.
  for (const Teilmenge& t : std::span(kFolge[std::size_t(NFrei)].data(), voll)) {
    const Maske innen = oder[t.sel], aussen = oder[voll ^ t.sel];
    if (f.KeinOptLauf || ((innen & aussen) != 0 && AnzahlBits(Maske(innen & ~aussen)) == t.k))
      bewerte(t.sel, t.k);
  }
}

void Pruefungen::SichereTeilmengenZeilen() {
  for (int z = 1; z <= 9; ++z) {
    int ZFrei[9], SFrei[9], NFrei = 0;
    for (int s = 1; s <= 9; ++s)
      if (g_.B.Setzungen[z][s] == 0) {
        ZFrei[NFrei] = z;
        SFrei[NFrei++] = s;
      }
    if (NFrei > 0) SichereTeilmengenBerechnung(ZFrei, SFrei, NFrei, 1, z);
  }
}

void Pruefungen::SichereTeilmengenSpalten() {
  for (int s = 1; s <= 9; ++s) {
    int ZFrei[9], SFrei[9], NFrei = 0;
    for (int z = 1; z <= 9; ++z)
      if (g_.B.Setzungen[z][s] == 0) {
        ZFrei[NFrei] = z;
        SFrei[NFrei++] = s;
      }
    if (NFrei > 0) SichereTeilmengenBerechnung(ZFrei, SFrei, NFrei, 2, s);
  }
}

void Pruefungen::SichereTeilmengenQuadranten() {
  for (int q = 1; q <= 9; ++q) {
    int ZFrei[9], SFrei[9], NFrei = 0;
    const int z0 = 3 * ((q - 1) / 3) + 1, s0 = 3 * ((q - 1) % 3) + 1;
    for (int z = z0; z < z0 + 3; ++z)
      for (int s = s0; s < s0 + 3; ++s)
        if (g_.B.Setzungen[z][s] == 0) {
          ZFrei[NFrei] = z;
          SFrei[NFrei++] = s;
        }
    if (NFrei > 0) SichereTeilmengenBerechnung(ZFrei, SFrei, NFrei, 3, q);
  }
}
