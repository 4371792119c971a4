#pragma once
// Helpers of the solver tests: a window fake whose progress answer can stop a solve, puzzle
// loading as start values, and an independent backtracking solver to check results against.

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "board/optionen.h"
#include "checks/startwerte.h"
#include "testoberflaeche.h"
#include "textdatei/einzeilig.h"

class StoppOberflaeche : public TestOberflaeche {
 public:
  int Erlaubt = -1;              // progress calls answered "go on" before the first "stop"; -1: never stop
  std::vector<long> Zaehlungen;  // every count passed, the closing -1 included
  bool Zeigt = true;             // whether it shows what the solve has reached
  bool LoesFortschritt(long n) override {
    Zaehlungen.push_back(n);
    if (n < 0 || Erlaubt < 0) return true;
    return int(Zaehlungen.size()) <= Erlaubt;
  }
  bool ZeigtLoesFortschritt() const override { return Zeigt; }
};

struct LoesProgramm {
  StoppOberflaeche O;
  Gitterlupe G{O};
  LoesProgramm() { G.FormActivate(); }
};

// The puzzle as start values, loaded as "Öffnen" loads it, entry mode ended. Returns how many
// givens the input check refused.
inline int Lade(Gitterlupe& g, const std::string& text81) {
  Ladebeobachter still;
  BrettNeu(g.Spielbrett);
  const int abgelehnt =
      StartwerteEintragen(g.Spielbrett, g.Pruefer.V, *Einzeilig::LiesZeile(text81), kNurEliminationen, still);
  g.Merker.EingabeStartwerte = false;
  return abgelehnt;
}

inline std::vector<std::string> Texte(Loeser& l) {
  std::vector<std::string> t;
  for (auto p = l.Loesungen.LoesAnker(); p != l.Loesungen.Keiner(); ++p) t.push_back(p->LoesText());
  return t;
}

inline std::string Ziffern(const TLoes& v) {
  std::string t;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) t += char('0' + v.LoesSetzungen(z, s));
  return t;
}

// The digits of every variant marked as a solution, in list order.
inline std::vector<std::string> Loesungen(Loeser& l) {
  std::vector<std::string> t;
  for (auto p = l.Loesungen.LoesAnker(); p != l.Loesungen.Keiner(); ++p)
    if (p->Loesung) t.push_back(Ziffern(*p));
  return t;
}

inline std::string Rohtext(const std::string& p) {
  std::string t;
  for (char c : p) t += (c >= '1' && c <= '9') ? c : '0';
  return t;
}

// Complete, every row, column and box a permutation of 1..9, and every given kept.
inline bool GueltigeLoesung(const std::string& loesung, const std::string& raetsel) {
  if (loesung.size() != 81) return false;
  for (int i = 0; i < 81; ++i) {
    if (loesung[i] < '1' || loesung[i] > '9') return false;
    if (raetsel[i] >= '1' && raetsel[i] <= '9' && raetsel[i] != loesung[i]) return false;
  }
  for (int e = 0; e < 9; ++e) {
    unsigned zeile = 0, spalte = 0, box = 0;
    for (int k = 0; k < 9; ++k) {
      zeile |= 1u << (loesung[e * 9 + k] - '0');
      spalte |= 1u << (loesung[k * 9 + e] - '0');
      box |= 1u << (loesung[(e / 3 * 3 + k / 3) * 9 + e % 3 * 3 + k % 3] - '0');
    }
    if (zeile != 0x3FE || spalte != 0x3FE || box != 0x3FE) return false;
  }
  return true;
}

// Plain backtracking over the cell with fewest candidates; counts solutions up to grenze.
class Referenz {
 public:
  explicit Referenz(const std::string& p) {
    for (int i = 0; i < 81; ++i) {
      const int v = (p[i] >= '1' && p[i] <= '9') ? p[i] - '0' : 0;
      if (v && !Frei(i, v)) widerspruch_ = true;
      if (v) Setze(i, v);
    }
  }
  long Zaehle(long grenze, std::vector<std::string>* alle = nullptr) {
    if (widerspruch_) return 0;
    long n = 0;
    Suche(n, grenze, alle);
    return n;
  }

 private:
  bool Frei(int i, int v) const { return !((zeile_[i / 9] | spalte_[i % 9] | box_[B(i)]) & (1u << v)); }
  static int B(int i) { return i / 27 * 3 + i % 9 / 3; }
  void Setze(int i, int v) {
    g_[i] = v;
    zeile_[i / 9] ^= 1u << v;
    spalte_[i % 9] ^= 1u << v;
    box_[B(i)] ^= 1u << v;
  }
  void Suche(long& n, long grenze, std::vector<std::string>* alle) {
    int best = -1, bestAnz = 10;
    unsigned bestM = 0;
    for (int i = 0; i < 81; ++i) {
      if (g_[i]) continue;
      const unsigned m = 0x3FEu & ~(zeile_[i / 9] | spalte_[i % 9] | box_[B(i)]);
      const int anz = __builtin_popcount(m);
      if (anz < bestAnz) best = i, bestAnz = anz, bestM = m;
    }
    if (best < 0) {
      ++n;
      if (alle) {
        std::string t;
        for (int v : g_) t += char('0' + v);
        alle->push_back(t);
      }
      return;
    }
    for (int v = 1; v <= 9 && n < grenze; ++v)
      if (bestM & (1u << v)) {
        Setze(best, v);
        Suche(n, grenze, alle);
        Setze(best, v);
        g_[best] = 0;
      }
  }
  std::array<int, 81> g_{};
  std::array<unsigned, 9> zeile_{}, spalte_{}, box_{};
  bool widerspruch_ = false;
};

// The digits of a puzzle line of 81 characters.
inline Einzeilig::Ziffern ZiffernVon(const std::string& text81) {
  return *Einzeilig::LiesZeile(text81);
}

// "Lösen" with two solutions wanted: the count it reaches and the Stufe it finds, and how many
// givens loading refused.
struct BisZwei {
  long AnzLoes;
  int Stufe;
  int Abgelehnt;
};
inline BisZwei LoeseBisZwei(const std::string& text81) {
  LoesProgramm p;
  const int abgelehnt = Lade(p.G, Rohtext(text81));
  Loesauftrag a;
  a.Grenze = 2;
  Loesbeobachter still;
  const Loesergebnis r = p.G.Loeswerk.Loese(a, still);
  return {r.AnzLoes, r.Stufe, abgelehnt};
}

inline std::vector<std::string> LiesRaetsel(const std::string& datei) {
  std::ifstream f(std::string(TESTDATA_DIR) + "/" + datei);
  std::vector<std::string> r;
  for (std::string z; std::getline(f, z);)
    if (z.size() >= 81 && z[0] != '#') r.push_back(z.substr(0, 81));
  return r;
}
