/*
 * Undoes commands by keeping whole boards, so nothing here needs to know what a command did. An
 * Aenderung takes the board when the outermost command begins and compares it when that command
 * ends; undo and redo then move states between two lists through Wechsle. Aufnehmen and Herstellen
 * mirror each other: a new field of Brettstand belongs in both, and in GleicherInhalt if its
 * change should count as a step.
 */
#include "fenster/verlauf.h"

#include "oberflaeche/auffrischung.h"
#include "oberflaeche/oberflaeche.h"

namespace {
// Cell (z, s) at index (z - 1) * 9 + (s - 1), as the one-line format counts them.
template <typename F>
void JedeZelle(F f) {
  // Row 2, column 3 gives index 9 + 2 = 11.
  for (std::size_t z = 1; z <= 9; ++z)
    for (std::size_t s = 1; s <= 9; ++s) f(z, s, (z - 1) * 9 + (s - 1));
}
}  // namespace

bool Brettstand::GleicherInhalt(const Brettstand& b) const {
  return Ziffer == b.Ziffer && Start == b.Start && Opt == b.Opt && OptStart == b.OptStart &&
         Schritt == b.Schritt && Farbe == b.Farbe && Takt == b.Takt &&
         EingabeStartwerte == b.EingabeStartwerte && NeuBeschriftet == b.NeuBeschriftet &&
         Kommentar == b.Kommentar && Notizen == b.Notizen;
}

Verlauf::Aenderung::Aenderung(Verlauf& v) : v_(v) {
  if (v_.tiefe_++ != 0) return;
  v_.vorher_ = v_.Aufnehmen();
  ++v_.handlungen_;
  // What explained the last notice goes as the next command begins, before it draws its own.
  v_.r_.ErklaerbildWeg();
}

Verlauf::Aenderung::~Aenderung() {
  // The depth is lowered first, so that it falls for nested commands too; for those the || then
  // spares taking and comparing a board.
  if (--v_.tiefe_ != 0 || v_.vorher_.GleicherInhalt(v_.Aufnehmen())) return;
  v_.zurueck_.push_back(v_.vorher_);
  // With 500 states held, the next one pushes out the oldest.
  if (v_.zurueck_.size() > kGrenze) v_.zurueck_.pop_front();
  v_.vor_.clear();
}

bool Verlauf::Rueckgaengig() {
  return Wechsle(zurueck_, vor_);
}

bool Verlauf::Wiederholen() {
  return Wechsle(vor_, zurueck_);
}

// Not to be called while an Aenderung is held: its end would see the restored board as a new
// change, push a step and clear the redo list. The current board is saved before Herstellen
// overwrites it, and the restored state is popped only after it has been read. Each call moves one
// state across, so both lists together stay within kGrenze.
bool Verlauf::Wechsle(std::deque<Brettstand>& von, std::deque<Brettstand>& nach) {
  if (von.empty()) return false;
  nach.push_back(Aufnehmen());
  Herstellen(von.back());
  von.pop_back();
  return true;
}

Brettstand Verlauf::Aufnehmen() const {
  const Brett& b = b_;
  Brettstand st;
  JedeZelle([&](std::size_t z, std::size_t s, std::size_t i) {
    st.Ziffer[i] = uint8_t(b.Setzungen[z][s]);
    st.Start[i] = uint8_t(b.SetzungenStart[z][s]);
    st.Opt[i] = b.Opt[z][s];
    st.OptStart[i] = b.OptStart[z][s];
    st.Schritt[i] = b.Schritt[z][s];
    st.Farbe[i] = b.ClZiffer[z][s].Wert;
  });
  st.Takt = b.Takt;
  st.Aktive_Zeile = uint8_t(b.Aktive_Zeile);
  st.Aktive_Spalte = uint8_t(b.Aktive_Spalte);
  st.EingabeStartwerte = f_.EingabeStartwerte;
  st.NeuBeschriftet = e_[Bedienelement::NeuBt].Caption == "Neu";
  st.Kommentar = e_[Bedienelement::SudKommentarEd].Text;
  st.Notizen = n_.Inhalt;
  return st;
}

void Verlauf::Herstellen(const Brettstand& st) {
  Brett& b = b_;
  JedeZelle([&](std::size_t z, std::size_t s, std::size_t i) {
    b.Setzungen[z][s] = st.Ziffer[i];
    b.SetzungenStart[z][s] = st.Start[i];
    b.Opt[z][s] = st.Opt[i];
    b.OptStart[z][s] = st.OptStart[i];
    b.Schritt[z][s] = st.Schritt[i];
    b.ClZiffer[z][s] = Farbe{st.Farbe[i]};
  });
  b.Takt = st.Takt;
  b.Aktive_Zeile = st.Aktive_Zeile;
  b.Aktive_Spalte = st.Aktive_Spalte;
  f_.EingabeStartwerte = st.EingabeStartwerte;
  e_[Bedienelement::NeuBt].Caption = st.NeuBeschriftet ? "Neu" : "Ende Eingabe Startwerte";
  e_[Bedienelement::SudKommentarEd].Text = st.Kommentar;
  n_.Inhalt = st.Notizen;
  // Runs after all cells are back, since the counts are not stored, and before the redraw.
  r_.AnzOptBer();
  r_.ZeichneGanzNeu();
  o_.ZustandGeaendert();
}
