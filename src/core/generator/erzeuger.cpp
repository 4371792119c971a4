#include "generator/erzeuger.h"

#include "checks/pruefverfahren.h"
#include "generator/zaehler.h"
#include "generator/zufall.h"
#include "solver/loeser.h"
#include "solver/schnell.h"

// The grading runs the core's own ladder, so the generator's Stufe can never drift from the one
// "Lösen" shows. One solver on a board of its own serves every puzzle.
struct Erzeuger::Kern {
  Brett B;
  Pruefverfahren V{B};
  Loeser L{B, V};
};

Erzeuger::Erzeuger() : kern_(std::make_unique<Kern>()) {}
Erzeuger::~Erzeuger() = default;

std::vector<LoeschGruppe> LoeschGruppen(bool symmetrisch) {
  std::vector<LoeschGruppe> gruppen;
  if (!symmetrisch) {
    for (uint8_t i = 0; i < 81; ++i) gruppen.push_back({{i}, 1});
    return gruppen;
  }
  for (int z = 1; z <= 5; ++z)
    for (int s = 1; s <= 5; ++s) {
      LoeschGruppe g;
      for (const int zz : {z, 10 - z})
        for (const int ss : {s, 10 - s}) {
          const auto i = uint8_t((zz - 1) * 9 + ss - 1);
          bool neu = true;
          for (uint8_t k = 0; k < g.Anzahl; ++k) neu &= g.Zellen[k] != i;
          if (neu) g.Zellen[g.Anzahl++] = i;
        }
      gruppen.push_back(g);
    }
  return gruppen;
}

std::string ErzeugerKommentar(const ErzeugerAuftrag& auftrag) {
  std::string t = "Erzeugtes Rätsel, ";
  t += auftrag.Stufe == kStufeRaten ? std::string("mit Raten") : std::to_string(auftrag.Stufe) + ". Stufe";
  if (auftrag.Symmetrisch) t += ", symmetrisch";
  return t + ", Saat " + std::to_string(auftrag.Saat);
}

int Erzeuger::Leiter(const Einzeilig::Ziffern& raetsel, int von, int bis) {
  Brett& b = kern_->B;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) b.SetzungenStart[z][s] = raetsel[std::size_t((z - 1) * 9 + s - 1)];
  return kern_->L.Einstufen(von, bis);
}

int Erzeuger::Stufe(const Einzeilig::Ziffern& raetsel) {
  return Leiter(raetsel, 1, 5);
}

bool Erzeuger::Ausduennen(Einzeilig::Ziffern& raetsel, const ErzeugerAuftrag& auftrag,
                          std::vector<LoeschGruppe> gruppen, const std::function<bool()>& weiter) {
  // A removal refused for losing uniqueness stays refused: fewer givens never bring uniqueness
  // back. One refused for its Stufe is tried once more after later removals; that is rarely
  // needed, and cheap, since the counter turns most of them away first, but it keeps the result
  // minimal even where a check should strike more on a board with fewer givens.
  int entfernt = 0;
  while (!gruppen.empty()) {
    std::vector<std::pair<LoeschGruppe, int>> zuSchwer;
    for (const LoeschGruppe& g : gruppen) {
      if (weiter && !weiter()) return false;
      Einzeilig::Ziffern versuch = raetsel;
      for (uint8_t k = 0; k < g.Anzahl; ++k) versuch[g.Zellen[k]] = 0;
      Schnell::Einzelne wie = Schnell::Einzelne::Nein;
      if (Schnell::Loesungen(versuch, 2, nullptr, &wie) != 1) continue;
      // The check sets of the Stufen grow with K, so whatever a lower Stufe completes, Stufe K
      // completes too; and a puzzle with one solution is never found contradictory. So "no
      // higher than K" is "the lowest Stufe that completes it is at most K". The count tells
      // the lowest for most removals: Stufe 1 strikes and fills in the cells with one candidate,
      // and Stufe 2 fills in the only places of digits in units as well. Where the count had to
      // try candidates, Stufe 1 cannot complete the puzzle, and the ladder is climbed from
      // Stufe 2: most of these puzzles fall to a low Stufe at a fraction of the cost of Stufe K.
      if (auftrag.Stufe < kStufeRaten) {
        const int k = wie == Schnell::Einzelne::Felder         ? 1
                      : wie == Schnell::Einzelne::MitEinheiten ? 2
                      : auftrag.Stufe >= 2                     ? Leiter(versuch, 2, auftrag.Stufe)
                                                               : 2;
        if (k < 1 || k > auftrag.Stufe) {
          zuSchwer.emplace_back(g, entfernt);
          continue;
        }
      }
      raetsel = versuch;
      ++entfernt;
    }
    gruppen.clear();
    for (const auto& [g, stand] : zuSchwer)
      if (stand < entfernt) gruppen.push_back(g);
  }
  return true;
}

ErzeugerErgebnis Erzeuger::Erzeuge(const ErzeugerAuftrag& auftrag, const std::function<bool()>& weiter) {
  ErzeugerErgebnis e;
  Zufall zufall(auftrag.Saat);
  while (e.Gitter < auftrag.MaxGitter) {
    ++e.Gitter;
    Einzeilig::Ziffern raetsel = Zaehler::ZufallsGitter(zufall);
    std::vector<LoeschGruppe> gruppen = LoeschGruppen(auftrag.Symmetrisch);
    zufall.Mische(std::span(gruppen));
    if (!Ausduennen(raetsel, auftrag, std::move(gruppen), weiter)) {
      e.Abgebrochen = true;
      return e;
    }
    if (Stufe(raetsel) == auftrag.Stufe) {
      e.Gefunden = true;
      e.Raetsel = raetsel;
      return e;
    }
  }
  return e;
}
