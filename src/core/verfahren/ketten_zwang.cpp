// Forcing chains and nets: a candidate is assumed true or false and what follows is propagated.
// Chains follow single links only (a cell or unit with two places as the board stands); nets
// also take what several facts together force (a cell or unit left with one place during the
// run). A finding is a contradiction of one assumption, or a fact that follows from every
// candidate of a cell or every place of a digit in a unit. The cheapest finding by the summed
// lengths of its chains is reported.

#include <algorithm>
#include <bit>

#include "verfahren/ketten.h"
#include "verfahren/ketten_graph.h"

using namespace Ketten;
using namespace Zellmengen;

namespace {

constexpr uint8_t kNie = 0xFF;
constexpr int kZustaende = 2 * 729;  // candidate 9 i + n - 1 true at 2 k + 1, false at 2 k

const std::array<std::array<uint8_t, 9>, 27> kEinheitZellen = [] {
  std::array<std::array<uint8_t, 9>, 27> t{};
  std::array<int, 27> anz{};
  for (int i = 0; i < 81; ++i) {
    const Zelle& c = kZellen[std::size_t(i)];
    for (int u : {c.z - 1, 9 + c.s - 1, 18 + c.q})
      t[std::size_t(u)][std::size_t(anz[std::size_t(u)]++)] = uint8_t(i);
  }
  return t;
}();

std::array<int, 3> EinheitenDer(int i) {
  const Zelle& c = kZellen[std::size_t(i)];
  return {c.z - 1, 9 + c.s - 1, 18 + c.q};
}

// One assumption's run: how deep each fact was reached, and from which fact.
struct Lauf {
  std::array<uint8_t, kZustaende> Tiefe;
  std::array<int16_t, kZustaende> Grund;
  int Widerspruch = -1;  // the fact whose opposite was already reached
};

class Ausbreitung {
 public:
  Ausbreitung(const Brett& b, bool netz) : netz_(netz) {
    for (int i = 0; i < 81; ++i) {
      const Ort o = OrtVon(i);
      const bool leer = b.Setzungen[o.Z][o.S] == 0;
      opt_[std::size_t(i)] = leer ? Maske(b.Opt[o.Z][o.S] & kAlleOptionen) : Maske(0);
      if (!leer)
        for (int u : EinheitenDer(i)) gesetzt_[std::size_t(u)] |= Bit(b.Setzungen[o.Z][o.S]);
    }
  }

  const std::array<Maske, 81>& Opt() const { return opt_; }

  void Laufe(int zustand, Lauf& l) {
    l.Tiefe.fill(kNie);
    l.Widerspruch = -1;
    laufOpt_ = opt_;
    laufGesetzt_ = gesetzt_;
    kopf_ = ende_ = 0;
    Erreiche(l, zustand, -1, 0);
    while (kopf_ < ende_ && l.Widerspruch < 0) {
      const int z = schlange_[std::size_t(kopf_++)];
      const int i = z / 2 / 9, n = z / 2 % 9 + 1;
      const uint8_t t = l.Tiefe[std::size_t(z)];
      if (z & 1) {
        for (int m = 1; m <= 9; ++m)
          if (m != n && (opt_[std::size_t(i)] & Bit(m))) Erreiche(l, 2 * (9 * i + m - 1), z, t);
        JedeZelle(kNachbarn[std::size_t(i)], [&](int p) {
          if (opt_[std::size_t(p)] & Bit(n)) Erreiche(l, 2 * (9 * p + n - 1), z, t);
        });
        continue;
      }
      // The cell's last candidate, as the board stands (a chain) or as the run left it (a net).
      const Maske zelle = netz_ ? laufOpt_[std::size_t(i)] : Maske(opt_[std::size_t(i)] & ~Bit(n));
      if (AnzahlOptionen(zelle) == 1) Erreiche(l, 2 * (9 * i + std::countr_zero(zelle) - 1) + 1, z, t);
      if (netz_ && zelle == 0) l.Widerspruch = z;
      for (int u : EinheitenDer(i)) {
        if (laufGesetzt_[std::size_t(u)] & Bit(n)) continue;
        int anz = 0, platz = -1;
        for (uint8_t p : kEinheitZellen[std::size_t(u)]) {
          const Maske m = netz_ ? laufOpt_[p] : Maske(p == i ? 0 : opt_[p]);
          if (m & Bit(n)) ++anz, platz = p;
        }
        if (anz == 1) Erreiche(l, 2 * (9 * platz + n - 1) + 1, z, t);
        if (netz_ && anz == 0) l.Widerspruch = z;
      }
    }
  }

 private:
  void Erreiche(Lauf& l, int z, int grund, uint8_t t) {
    if (l.Tiefe[std::size_t(z)] != kNie || l.Widerspruch >= 0) return;
    l.Tiefe[std::size_t(z)] = uint8_t(std::min(t + 1, 250));
    l.Grund[std::size_t(z)] = int16_t(grund);
    if (l.Tiefe[std::size_t(z ^ 1)] != kNie) {
      l.Widerspruch = z;
      return;
    }
    const int i = z / 2 / 9, n = z / 2 % 9 + 1;
    if (z & 1) {
      for (int u : EinheitenDer(i)) laufGesetzt_[std::size_t(u)] |= Bit(n);
    } else {
      laufOpt_[std::size_t(i)] &= Maske(~Bit(n));
    }
    schlange_[std::size_t(ende_++)] = z;
  }

  bool netz_;
  // The candidates of each cell and the digits placed in each unit: on the board as it stands,
  // and as the run has them so far.
  std::array<Maske, 81> opt_{}, laufOpt_{};
  std::array<Maske, 27> gesetzt_{}, laufGesetzt_{};
  std::array<int, kZustaende> schlange_{};
  int kopf_ = 0, ende_ = 0;
};

// The chain of a run from its assumption to fact z, as links.
void Pfad(const Lauf& l, int z, std::vector<Verbindung>& kette) {
  std::vector<int> p;
  for (int x = z; x >= 0; x = l.Grund[std::size_t(x)]) p.push_back(x);
  auto knoten = [](int x) {
    Knoten k;
    k.N = uint8_t(x / 2 % 9 + 1);
    k.AnzZellen = 1;
    k.Zellen[0] = OrtVon(x / 2 / 9);
    return k;
  };
  for (std::size_t j = p.size() - 1; j > 0; --j)
    kette.push_back({knoten(p[j]), knoten(p[j - 1]), (p[j - 1] & 1) != 0});
}

struct Fall {
  int Kosten = 1 << 30;
  std::vector<int> Laeufe;  // the assumptions
  int Ziel = -1;            // the fact that follows; -1 for a contradiction
};

bool Erzwinge(const Brett& b, bool netz, Weiterfund& f) {
  Ausbreitung a(b, netz);
  const std::array<Maske, 81>& opt = a.Opt();
  std::vector<int> nummer(kZustaende, -1);
  std::vector<int> zustaende;
  for (int i = 0; i < 81; ++i)
    for (int n = 1; n <= 9; ++n)
      if (opt[std::size_t(i)] & Bit(n))
        for (int an = 1; an >= 0; --an) {
          nummer[std::size_t(2 * (9 * i + n - 1) + an)] = int(zustaende.size());
          zustaende.push_back(2 * (9 * i + n - 1) + an);
        }
  std::vector<Lauf> laeufe(zustaende.size());
  for (std::size_t j = 0; j < zustaende.size(); ++j) a.Laufe(zustaende[j], laeufe[j]);

  Fall best;
  // An assumption that contradicts itself: its opposite holds.
  for (std::size_t j = 0; j < zustaende.size(); ++j) {
    const Lauf& l = laeufe[j];
    if (l.Widerspruch >= 0 && l.Tiefe[std::size_t(l.Widerspruch)] < best.Kosten)
      best = {l.Tiefe[std::size_t(l.Widerspruch)], {zustaende[j]}, -1};
  }
  // A fact that follows from each of a set of assumptions of which one is true.
  auto gemeinsam = [&](const std::vector<int>& annahmen) {
    for (int x : annahmen)
      if (laeufe[std::size_t(nummer[std::size_t(x)])].Widerspruch >= 0) return;
    for (int z = 0; z < kZustaende; ++z) {
      int kosten = 0;
      for (int x : annahmen) {
        const uint8_t t = laeufe[std::size_t(nummer[std::size_t(x)])].Tiefe[std::size_t(z)];
        if (t == kNie) {
          kosten = -1;
          break;
        }
        kosten += t;
      }
      if (kosten > 0 && kosten < best.Kosten) best = {kosten, annahmen, z};
    }
  };
  std::vector<int> annahmen;
  for (int i = 0; i < 81; ++i) {
    annahmen.clear();
    for (int n = 1; n <= 9; ++n)
      if (opt[std::size_t(i)] & Bit(n)) annahmen.push_back(2 * (9 * i + n - 1) + 1);
    if (annahmen.size() >= 2) gemeinsam(annahmen);
  }
  for (int u = 0; u < 27; ++u)
    for (int n = 1; n <= 9; ++n) {
      annahmen.clear();
      for (uint8_t p : kEinheitZellen[std::size_t(u)])
        if (opt[p] & Bit(n)) annahmen.push_back(2 * (9 * p + n - 1) + 1);
      if (annahmen.size() >= 2) gemeinsam(annahmen);
    }
  if (best.Laeufe.empty()) return false;

  std::vector<Verbindung> kette;
  int schluss = best.Ziel;
  if (best.Ziel < 0) {
    const Lauf& l = laeufe[std::size_t(nummer[std::size_t(best.Laeufe[0])])];
    Pfad(l, l.Widerspruch, kette);
    if (l.Tiefe[std::size_t(l.Widerspruch ^ 1)] != kNie) Pfad(l, l.Widerspruch ^ 1, kette);
    schluss = best.Laeufe[0] ^ 1;
  } else {
    for (int x : best.Laeufe) Pfad(laeufe[std::size_t(nummer[std::size_t(x)])], best.Ziel, kette);
  }
  SchreibeKette(f, kette);
  const int i = schluss / 2 / 9, n = schluss / 2 % 9 + 1;
  if (schluss & 1) {
    f.Platz = OrtVon(i);
    f.Ziffer = n;
  } else {
    f.Gestrichen[OrtVon(i).Z][OrtVon(i).S] = Bit(n);
  }
  return true;
}

}  // namespace

bool ErzwingendeKette(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  return Erzwinge(b, false, f);
}

bool ErzwingendesNetz(const Brett& b, const Weiterkontext&, Weiterfund& f) {
  return Erzwinge(b, true, f);
}
