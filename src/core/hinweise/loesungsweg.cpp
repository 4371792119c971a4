#include "hinweise/loesungsweg.h"

#include <string>

#include "checks/grundpruefungen.h"
#include "checks/pruefverfahren.h"
#include "hinweise/abgleich.h"
#include "solver/loeser.h"
#include "verfahren/verfahren.h"

void Wegaufnahme::Neuanfang() {
  gehoert_.clear();
  gehoerteAnzahl_ = {};
  anzDurchgaenge_ = 0;
  NeuerDurchgang();
}

// The singles the attempt placed end the pass; the next one begins on the board they leave.
void Wegaufnahme::Beendet(int pruefung) {
  if (pruefung == kEinzigeOption) NeuerDurchgang();
}

void Wegaufnahme::NeuerDurchgang() {
  if (anzDurchgaenge_ == durchgaenge_.size()) durchgaenge_.emplace_back();
  Durchgang& d = durchgaenge_[anzDurchgaenge_++];
  d.Setzungen = b_.Setzungen;
  d.Opt = b_.Opt;
  d.Ab = gehoert_.size();
}

// A step is a finding that changes the candidates of an empty cell. Only findings that changed
// some candidate are heard here (NurWirksame), and during an attempt a filled cell has none (the
// attempt clears them as it fills the cell), so each finding heard is a step as it stands.
void Wegaufnahme::Angewendet(const Fund& f) {
  if (nurZaehlen_)
    ++gehoerteAnzahl_[std::size_t(f.Pruefung)];
  else
    gehoert_.push_back(f);
}

int Wegaufnahme::Platzierte(const Feld9x9<int>& vorher, const Feld9x9<int>& nachher) {
  int anzahl = 0;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = nachher[z][s];
      if (v == vorher[z][s] || v < 1 || v > 9) continue;
      ++anzahl;
      if (nurZaehlen_) continue;
      Fund& f = weg_.Schritte.emplace_back();
      f.Pruefung = kEinzigeOption;
      f.Art = FundArt::Einzelner;
      f.NeueEinheit(1, z);
      f.NeueZelle(z, s);
      f.Ziffern = Bit(v);
      f.Platz = {uint8_t(z), uint8_t(s)};
      f.Ziffer = v;
    }
  return anzahl;
}

namespace {
// Collects the findings that change something, as the recorder itself takes them.
class Sammler : public Fundweg {
 public:
  explicit Sammler(std::vector<Fund>& ziel) : ziel_(ziel) {}
  bool NurWirksame() const override { return true; }
  void Gefunden(const Fundangaben&) override {}
  void Angewendet(const Fund& f) override { ziel_.push_back(f); }

 private:
  std::vector<Fund>& ziel_;
};
}  // namespace

const Loesungsweg& Wegaufnahme::Weg(int stufe, Ort raten) {
  weg_.Stufe = stufe;
  weg_.Raten = raten;
  weg_.Schritte.clear();
  // Each pass, between the boards where it began and where the next one began: the eliminations
  // made again on its board, the steps heard in it, and the singles it placed. Counting needs
  // only how many of each.
  if (nurZaehlen_) {
    weg_.Anzahl = gehoerteAnzahl_;
    for (std::size_t i = 0; i + 1 < anzDurchgaenge_; ++i) {
      const Durchgang &d = durchgaenge_[i], &danach = durchgaenge_[i + 1];
      const std::array<int, 3> funde = Grundpruefungen::EliminationsFunde(d.Setzungen, d.Opt);
      for (std::size_t k = 0; k < 3; ++k) weg_.Anzahl[k + 1] += funde[k];
      weg_.Anzahl[kEinzigeOption] += Platzierte(d.Setzungen, danach.Setzungen);
    }
  } else {
    Sammler sammler(weg_.Schritte);
    for (std::size_t i = 0; i + 1 < anzDurchgaenge_; ++i) {
      const Durchgang &d = durchgaenge_[i], &danach = durchgaenge_[i + 1];
      kopie_.Setzungen = d.Setzungen;
      kopie_.Opt = d.Opt;
      Fundmelder melder(kopie_, sammler);
      Grundpruefungen::Zeilenpruefung(kopie_, &melder);
      Grundpruefungen::Spaltenpruefung(kopie_, &melder);
      Grundpruefungen::Quadrantenpruefung(kopie_, &melder);
      weg_.Schritte.insert(weg_.Schritte.end(), gehoert_.begin() + std::ptrdiff_t(d.Ab),
                           gehoert_.begin() + std::ptrdiff_t(danach.Ab));
      Platzierte(d.Setzungen, danach.Setzungen);
    }
    weg_.Anzahl = {};
    for (const Fund& f : weg_.Schritte) ++weg_.Anzahl[std::size_t(f.Pruefung)];
  }
  weg_.Schwerste = 0;
  for (int nr = 1; nr <= 14; ++nr)
    if (weg_.Anzahl[std::size_t(nr)] > 0) weg_.Schwerste = nr;
  return weg_;
}

namespace {
std::string Zahl(int n) {
  return std::to_string(n);
}
}  // namespace

Loesungsweg BerechneLoesungsweg(Loeser& l, Brett& b, const Feld9x9<int>& start) {
  // Everything an attempt touches, to be put back.
  const Brett brett = b;
  const Feld9x9<bool> vergeben = l.RatenVergeben;

  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = start[z][s];
      b.SetzungenStart[z][s] = v >= 1 && v <= 9 ? v : 0;
    }
  l.RatenVergeben = {};
  Wegaufnahme aufnahme(b);
  int stufe = l.Einstufen(1, 5, &aufnahme);
  Ort raten{};
  if (stufe == 5 + 1) {
    stufe = 6;
    const StatusErgebnis st = l.KonvOptStatus();
    raten = {uint8_t(st.ZMin), uint8_t(st.SpMin)};
  }
  Loesungsweg w = aufnahme.Weg(stufe, raten);

  b = brett;
  l.RatenVergeben = vergeben;
  return w;
}

std::string Wegzeile(int nummer, const Fund& f, const std::string& pruefung) {
  const bool weiter = f.Pruefung >= kErstesWeiteres;
  std::string t =
      Zahl(nummer) + (weiter ? ". Weiteres Verfahren" : ". Stufe " + Zahl(f.Stufe())) + " · " + pruefung;
  // A chain has no units of its own: its strikes say where it acts.
  if (f.AnzEinheiten > 0) t += " · ";
  for (int i = 0; i < f.AnzEinheiten; ++i)
    t += (i == 0 ? "" : ", ") + Einheitname(f.Einheiten[std::size_t(i)]);
  if (f.Pruefung == kEinzigeOption || f.Art == FundArt::Einzelner || f.Art == FundArt::Einsiedler ||
      (weiter && f.Ziffer != 0))
    return t + ": in " + Feldname(f.Platz.Z, f.Platz.S) + " steht die " + Zahl(f.Ziffer);
  t += ": gestrichen";
  bool erste = true;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const Maske m = f.Gestrichen[z][s];
      if (m == 0) continue;
      t += erste ? " " : "; ";
      erste = false;
      // Written apart, as a player reads them: "1, 2, 4, 7".
      bool ersteZiffer = true;
      for (int n = 1; n <= 9; ++n)
        if (m & Bit(n)) {
          t += (ersteZiffer ? "" : ", ") + Zahl(n);
          ersteZiffer = false;
        }
      t += " in " + Feldname(z, s);
    }
  return t;
}

std::string Ratezeile(int nummer, Ort o) {
  return Zahl(nummer) + ". Raten: keine Prüfung kommt weiter; die Suche rät zuerst in " + Feldname(o.Z, o.S);
}
