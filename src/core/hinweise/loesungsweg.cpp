#include "hinweise/loesungsweg.h"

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
  }
  void Gefunden(const Fund&) override { Platzierte(); }
  // A step is a finding that changes the candidates of an empty cell; the flags of filled cells
  // it may clear as well are nobody's business.
  void Angewendet(const Fund& f) override {
    Fund schritt = f;
    bool aendert = false;
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        const std::size_t i = std::size_t((z - 1) * 9 + s - 1);
        if (b_.Setzungen[z][s] != 0) {
          schritt.Gestrichen[i] = schritt.Zurueck[i] = 0;
        } else if ((f.Gestrichen[i] | f.Zurueck[i]) != 0) {
          aendert = true;
        }
      }
    if (aendert) Schritte.push_back(schritt);
  }
  // The digits the attempt placed since the last look, row by row as it places them.
  void Platzierte() {
    for (int z = 1; z <= 9; ++z)
      for (int s = 1; s <= 9; ++s) {
        const int v = b_.Setzungen[z][s];
        if (v == bekannt_[z][s]) continue;
        bekannt_[z][s] = v;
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
};

std::string Zahl(int n) {
  return std::to_string(n);
}
}  // namespace

Loesungsweg BerechneLoesungsweg(Gitterlupe& g) {
  // Everything an attempt touches, to be put back.
  const Brett brett = g.B;
  const Schalter schalter = g.F;
  const std::string freie = g.E["FreieOptionenEd"].Text;
  const Feld9x9<bool> vergeben = g.L.RatenVergeben;

  Brett& b = g.B;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = b.Setzungen[z][s];
      b.SetzungenStart[z][s] = v >= 1 && v <= 9 ? v : 0;
    }
  g.L.RatenVergeben = {};
  Loesungsweg w;
  Wegschreiber schreiber(b);
  // Each Stufe on its own, as the ladder runs them from the start values; the path of the one
  // that settles the board is kept.
  for (int stufe = 1; stufe <= 5; ++stufe) {
    b.Setzungen = b.SetzungenStart;
    schreiber.Neuanfang();
    const int ergebnis = g.L.Einstufen(stufe, stufe, &schreiber);
    schreiber.Platzierte();
    w.Stufe = ergebnis == stufe + 1 ? 6 : ergebnis;
    if (w.Stufe != 6) break;
  }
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
  static const char* const kArt[] = {"", "Zeile ", "Spalte ", "Quadrant "};
  std::string t = Zahl(nummer) + ". Stufe " + Zahl(f.Stufe()) + " · " + pruefung + " · ";
  for (int i = 0; i < f.AnzEinheiten; ++i)
    t += (i == 0 ? "" : ", ") + std::string(kArt[f.Einheiten[std::size_t(i)].Art]) +
         Zahl(f.Einheiten[std::size_t(i)].Nr);
  if (f.Pruefung == kEinzigeOption || f.Art == FundArt::Einzelner || f.Art == FundArt::Einsiedler)
    return t + ": in " + Feldname(f.Platz.Z, f.Platz.S) + " steht die " + Zahl(f.Ziffer);
  t += ": gestrichen";
  bool erste = true;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const Maske m = f.Gestrichen[std::size_t((z - 1) * 9 + s - 1)];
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
