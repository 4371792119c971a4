#include "hinweise/loesungsweg.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "gitterlupe.h"
#include "hinweise/abgleich.h"

namespace {
// Records the steps of one attempt of the ladder on the board b.
class Wegschreiber : public Fundweg {
 public:
  explicit Wegschreiber(const Brett& b) : b_(b) {}
  bool NurWirksame() const override { return true; }

  void Neuanfang() {
    Schritte.clear();
    bekannt_ = b_.Setzungen;
    Feld9x9<Maske> leer{};
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) leer[z][s] = bekannt_[z][s] == 0 ? Maske(0xFFFF) : Maske(0);
    leer_ = std::bit_cast<Worte>(leer);
  }
  void Gefunden(const Fund&) override {}
  void Beendet(int pruefung) override {
    if (pruefung == kEinzigeOption) Platzierte();
  }
  // A step is a finding that changes the candidates of an empty cell; the flags of filled cells
  // it may clear as well are nobody's business. The candidate arrays are taken as 25 machine
  // words each: a path of a few hundred steps per puzzle must cost little beside the solve.
  void Angewendet(const Fund& f) override {
    const Worte gestrichen = std::bit_cast<Worte>(f.Gestrichen), zurueck = std::bit_cast<Worte>(f.Zurueck);
    uint64_t aendert = 0;
    for (std::size_t i = 0; i < gestrichen.size(); ++i) aendert |= (gestrichen[i] | zurueck[i]) & leer_[i];
    if (aendert == 0) return;
    Fund& schritt = Schritte.emplace_back(f);
    Worte g = gestrichen, z = zurueck;
    for (std::size_t i = 0; i < g.size(); ++i) {
      g[i] &= leer_[i];
      z[i] &= leer_[i];
    }
    schritt.Gestrichen = std::bit_cast<Feld9x9<Maske>>(g);
    schritt.Zurueck = std::bit_cast<Feld9x9<Maske>>(z);
  }

  // The digits the attempt placed since the last look, row by row as it places them.
  void Platzierte() {
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        const int v = b_.Setzungen[z][s];
        if (v == bekannt_[z][s]) continue;
        bekannt_[z][s] = v;
        if (v != 0) {
          // The cell's two bytes within the words of the empty cells.
          const std::size_t byte = (std::size_t(z) * 10 + std::size_t(s)) * sizeof(Maske);
          leer_[byte / 8] &= ~(uint64_t(0xFFFF) << (byte % 8 * 8));
        }
        if (v < 1 || v > 9) continue;
        Fund f;
        f.Pruefung = kEinzigeOption;
        f.Art = FundArt::Einzelner;
        f.NeueEinheit(1, z);
        f.NeueZelle(z, s);
        f.Ziffern = Bit(v);
        f.Platz = {uint8_t(z), uint8_t(s)};
        f.Ziffer = v;
        Schritte.push_back(f);
      }
  }

  std::vector<Fund> Schritte;

 private:
  const Brett& b_;
  Feld9x9<int> bekannt_{};
  using Worte = std::array<uint64_t, sizeof(Feld9x9<Maske>) / sizeof(uint64_t)>;
  Worte leer_{};  // all bits of an empty cell's candidates, none of a filled one or the margins
};

std::string Zahl(int n) {
  return std::to_string(n);
}
}  // namespace

Loesungsweg BerechneLoesungsweg(Gitterlupe& g, const Feld9x9<int>& start, int stufe) {
  // Everything an attempt touches, to be put back.
  const Brett brett = g.B;
  const Schalter schalter = g.F;
  const std::string freie = g.E["FreieOptionenEd"].Text;
  const Feld9x9<bool> vergeben = g.L.RatenVergeben;

  Brett& b = g.B;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = start[z][s];
      b.SetzungenStart[z][s] = v >= 1 && v <= 9 ? v : 0;
    }
  g.L.RatenVergeben = {};
  Loesungsweg w;
  // The grade first, on the fast path; then the attempt of that Stufe once more, recorded, as the
  // ladder runs it from the start values. A contradiction is recorded as Stufe 1 finds it.
  w.Stufe = stufe >= 0 ? stufe : g.L.Einstufen(1, 5);
  if (w.Stufe == 5 + 1) w.Stufe = 6;
  const int versuch = w.Stufe == 6 ? 5 : w.Stufe == 0 ? 1 : w.Stufe;
  b.Setzungen = b.SetzungenStart;
  Wegschreiber schreiber(b);
  schreiber.Neuanfang();
  g.L.Einstufen(versuch, versuch, &schreiber);
  schreiber.Platzierte();
  w.Schritte = std::move(schreiber.Schritte);
  if (w.Stufe == 6) {
    const StatusErgebnis st = g.L.KonvOptStatus();
    w.Raten = {uint8_t(st.ZMin), uint8_t(st.SpMin)};
  }
  for (const Fund& f : w.Schritte) {
    ++w.Anzahl[std::size_t(f.Pruefung)];
    w.Schwerste = std::max(w.Schwerste, f.Pruefung);
  }

  g.B = brett;
  g.F = schalter;
  g.E["FreieOptionenEd"].Text = freie;
  g.L.RatenVergeben = vergeben;
  return w;
}

std::string Wegzeile(int nummer, const Fund& f, const std::string& pruefung) {
  std::string t = Zahl(nummer) + ". Stufe " + Zahl(f.Stufe()) + " · " + pruefung + " · ";
  for (int i = 0; i < f.AnzEinheiten; ++i)
    t += (i == 0 ? "" : ", ") + Einheitname(f.Einheiten[std::size_t(i)]);
  if (f.Pruefung == kEinzigeOption || f.Art == FundArt::Einzelner || f.Art == FundArt::Einsiedler)
    return t + ": in " + Feldname(f.Platz.Z, f.Platz.S) + " steht die " + Zahl(f.Ziffer);
  t += ": gestrichen";
  bool erste = true;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const Maske m = f.Gestrichen[z][s];
      if (m == 0) continue;
      t += erste ? " " : "; ";
      erste = false;
      for (int n = 1; n <= 9; ++n)
        if (m & Bit(n)) t += Zahl(n);
      t += " in " + Feldname(z, s);
    }
  return t;
}

std::string Ratezeile(int nummer, Ort o) {
  return Zahl(nummer) + ". Raten: keine Prüfung kommt weiter; die Suche rät zuerst in " + Feldname(o.Z, o.S);
}
