// Fish of sizes 1 to 4 without fins: k lines in which a digit can stand only in k crossing
// lines altogether. The row fish strikes the digit from those columns in every other row; the
// column fish is the same with rows and columns exchanged.

#include <bit>
#include <string>

#include "checks/pruefungen.h"
#include "gitterlupe.h"

namespace {
// Texts of one orientation; the column fish exchanges rows and columns in every notice.
struct FischTexte {
  const char* Art;          // "Zeilen-"
  const char* Besetzt;      // " Spalten wirklich besetzt."
  const char* Linien;       // "in den Zeilen "
  const char* Kreuzlinien;  // "und den Spalten "
};
constexpr FischTexte kZeilenTexte{"Zeilen-", " Spalten wirklich besetzt.", "in den Zeilen ",
                                  "und den Spalten "};
constexpr FischTexte kSpaltenTexte{"Spalten-", " Zeilen wirklich besetzt.", "in den Spalten ",
                                   "und den Zeilen "};

const char* const kFischName[5] = {nullptr, nullptr, "-Fisch (d.i. ein Kreuzflügler) entdeckt.",
                                   "-Fisch (d.i. ein Schwertfisch) entdeckt.",
                                   "-Fisch (d.i. eine Qualle) entdeckt."};

// "1 und 5", "1, 5 und 7", "1, 3, 5 und 7".
std::string Aufzaehlung(const int* werte, int k) {
  std::string t = std::to_string(werte[0]);
  for (int i = 1; i < k; ++i) t += (i == k - 1 ? " und " : ", ") + std::to_string(werte[i]);
  return t;
}
}  // namespace

template <bool Spalten>
void Pruefungen::FischeAusw() {
  Brett& b = g_.B;
  Schalter& f = g_.F;
  const FischTexte& tx = Spalten ? kSpaltenTexte : kZeilenTexte;
  const bool erklaeren = Erklaeren();
  // Line i, position j: row i and column j for the row fish, transposed for the column fish.
  auto opt = [&b](int i, int j) -> Maske& { return Spalten ? b.Opt[j][i] : b.Opt[i][j]; };
  auto setzung = [&b](int i, int j) { return Spalten ? b.Setzungen[j][i] : b.Setzungen[i][j]; };
  auto rahmen = [this](int i, int j) {
    if (Spalten)
      g_.ZeichneUmrandungFeld(j, i, Farben::Rot);
    else
      g_.ZeichneUmrandungFeld(i, j, Farben::Rot);
  };

  // Positions per digit and line, taken before anything is struck. Striking one digit never
  // changes another digit's positions, so taking them all at once equals taking each digit's
  // positions just before its turn.
  Maske gesetzt[10] = {};  // per line: the digits placed in it
  Maske pos[10][10] = {};  // [n][i]: positions of the empty cells of line i with candidate n
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= 9; ++j) {
      const int v = setzung(i, j);
      if (v == 0) {
        for (unsigned rest = opt(i, j) & kAlleOptionen; rest != 0; rest &= rest - 1)
          pos[std::countr_zero(rest)][i] |= Bit(j);
      } else if (v >= 1 && v <= 9) {
        gesetzt[i] |= Bit(v);
      }
    }

  for (int n = 1; n <= 9; ++n) {
    const Maske ohne = Maske(~Bit(n));
    int AnzPos[10];
    for (int i = 1; i <= 9; ++i) AnzPos[i] = (gesetzt[i] & Bit(n)) ? -1 : AnzahlBits(Maske(pos[n][i]));
    const Maske* PosZif = pos[n];

    // Size 1: the line's only place for the digit; it goes from the rest of the crossing line.
    for (int i = 1; i <= 9; ++i) {
      if (AnzPos[i] != 1) continue;
      const int j = std::countr_zero(unsigned(PosZif[i]));
      if (erklaeren) {
        rahmen(i, j);
        g_.O.HinweisDialog("Prüfergebnis",
                           std::string("Es wurde ein ") + tx.Art +
                               "1-Fisch (d.i. ein Einsiedler) entdeckt.\r" + "Es betrifft Ziffer " +
                               std::to_string(n),
                           "weiter");
      }
      for (int k = 1; k <= 9; ++k) opt(k, j) &= ohne;
      opt(i, j) |= Bit(n);
      if (erklaeren) g_.ZeichneGanzNeu();
    }

    for (int k = 2; k <= 4; ++k) {
      int MoeglZ[10], NMZ = 0;
      for (int i = 1; i <= 9; ++i)
        if (AnzPos[i] >= 1 && AnzPos[i] <= k) MoeglZ[++NMZ] = i;
      if (NMZ < k) continue;
      // Combinations I1 < ... < Ik of 1..NMZ in lexicographic order.
      int I[5];
      for (int t = 1; t <= k; ++t) I[t] = t;
      bool Weiter = true;
      while (Weiter) {
        Maske fischLinien = 0, vereinigt = 0;
        for (int t = 1; t <= k; ++t) {
          fischLinien |= Bit(MoeglZ[I[t]]);
          vereinigt |= PosZif[MoeglZ[I[t]]];
        }
        const int AnzPosV = AnzahlBits(Maske(vereinigt));
        if (AnzPosV <= k) {
          const bool widerspruch = AnzPosV < k && f.KeinOptLauf && f.MeldungNeu;
          if (widerspruch || erklaeren) {
            int linien[4], PosZifV[4] = {};  // zero beyond AnzPosV, as the notices show it
            int v = 0;
            for (unsigned rest = vereinigt; rest != 0; rest &= rest - 1)
              PosZifV[v++] = std::countr_zero(rest);
            for (int t = 1; t <= k; ++t) linien[t - 1] = MoeglZ[I[t]];
            const std::string betrifft = "Es betrifft Ziffer " + std::to_string(n) + "\r" + tx.Linien +
                                         Aufzaehlung(linien, k) + "\r" + tx.Kreuzlinien +
                                         Aufzaehlung(PosZifV, k);
            if (widerspruch) {
              f.MeldungNeu = false;
              g_.O.HinweisDialog("Prüfergebnis",
                                 std::string("Das SUDOKU ist nicht lösbar.\rEs wurde ein ") + tx.Art +
                                     std::to_string(k) + kFischName[k] + "\rAllerdings sind nur " +
                                     std::to_string(AnzPosV) + tx.Besetzt + "\r" + betrifft,
                                 "weiter");
            }
            if (erklaeren) {
              for (int t = 0; t < k; ++t)
                for (unsigned rest = PosZif[linien[t]]; rest != 0; rest &= rest - 1)
                  rahmen(linien[t], std::countr_zero(rest));
              // Size 4 counts only empty cells; sizes 2 and 3 count placed cells whose flag is
              // still set as well.
              int AnzVerbess = 0;
              for (int u = 1; u <= 9; ++u) {
                if (fischLinien & Bit(u)) continue;
                for (unsigned rest = vereinigt; rest != 0; rest &= rest - 1) {
                  const int c = std::countr_zero(rest);
                  if ((opt(u, c) & Bit(n)) && (k < 4 || setzung(u, c) == 0)) ++AnzVerbess;
                }
              }
              g_.O.HinweisDialog("Prüfergebnis",
                                 std::string("Es wurde ein ") + tx.Art + std::to_string(k) + kFischName[k] +
                                     "\r" + betrifft + "\r Diese Konfiguration liefert " +
                                     std::to_string(AnzVerbess) + " Verbesserungen.",
                                 "weiter");
            }
          }
          for (int u = 1; u <= 9; ++u) {
            if (fischLinien & Bit(u)) continue;
            for (unsigned rest = vereinigt; rest != 0; rest &= rest - 1)
              opt(u, std::countr_zero(rest)) &= ohne;
          }
          if (erklaeren) g_.ZeichneGanzNeu();
        }
        int t = k;
        while (t >= 1 && I[t] == NMZ - k + t) --t;
        if (t < 1) {
          Weiter = false;
        } else {
          ++I[t];
          for (int u = t + 1; u <= k; ++u) I[u] = I[u - 1] + 1;
        }
      }
    }
  }
}

void Pruefungen::ZeilenFischeAusw() {
  FischeAusw<false>();
}
void Pruefungen::SpaltenFischeAusw() {
  FischeAusw<true>();
}
