// "Lösen": the user's attempt, the ladder of Stufen, the guessing search and the closing message.

#include <charconv>
#include <string>

#include "checks/pruefungen.h"
#include "oberflaeche/oberflaeche.h"
#include "solver/loeser.h"

namespace {
// Every this many evaluated branches the window may show progress and offer to stop.
constexpr long kFortschrittTakt = 256;

std::string Zahl(long n) {
  return std::to_string(n);
}
}  // namespace

Loeser::Loeser(Brett& b, Schalter& f, Bedienung& e, Oberflaeche& o, Auffrischung& r, Pruefverfahren& v)
    : b_(b), f_(f), e_(e), o_(o), r_(r), v_(v) {
  verbAnz_ = &El("VerbAnzCB");
  freieOpt_ = &El("FreieOptionenEd");
  fortschritt_ = &El("Fortschritt");
  for (int nr = 1; nr <= 14; ++nr) kasten_[std::size_t(nr)] = &e_[Pruefungen::KastenName[nr]];
}

Element& Loeser::El(const char* name) {
  return e_[name];
}

void Loeser::PruefListeAnlegen() {
  for (int nr = 1; nr <= 14; ++nr) PruefListe[std::size_t(nr)] = kasten_[std::size_t(nr)]->Checked;
}

void Loeser::PruefListeAuslesen() {
  for (int nr = 1; nr <= 14; ++nr) kasten_[std::size_t(nr)]->Checked = PruefListe[std::size_t(nr)];
}

void Loeser::SetzeStufe(int stufe) {
  static constexpr int kBis[] = {0, 3, 7, 9, 12, 14};
  for (int nr = 1; nr <= 14; ++nr) kasten_[std::size_t(nr)]->Checked = nr <= kBis[stufe];
}

bool Loeser::VersuchAufzeichnen(const KonvOptErgebnis& e, const char* label) {
  const std::string text = std::string("Konv.Loesungsvers.") + label;
  if (e.Widerspruch) {
    AnzLoes = 0;
    Anhaengen(false, text + "-> Widerspruch");
    return true;
  }
  if (e.Erfolg) {
    AnzLoes = 1;
    Anhaengen(true, text + "-> Eindeutige Lösung");
    return true;
  }
  AnzLoes = 0;
  Anhaengen(false, text + (e.Verbesserung ? "-> Verbesserung" : "-> Keine Verbesserung"));
  // The attempt stopped at a board its last status evaluation changed no more, so that
  // evaluation's guess cell is the one the board proposes.
  letzterStatus_ = {e.ZMin, e.SpMin, e.AnzMin, false};
  return false;
}

bool Loeser::Leiter(const KonvOptErgebnis* stufe1) {
  static const char* const kLabel[] = {"", "(1.Stufe)", "(2.Stufe)", "(3.Stufe)", "(4.Stufe)", "(5.Stufe)"};
  Brett& b = b_;
  const AndererHoerer hoerer(v_, LeiterHoerer);
  ersteRatestelle_ = {};
  for (int stufe = 1; stufe <= 5; ++stufe) {
    SetzeStufe(stufe);
    KonvOptErgebnis e;
    if (stufe == 1 && stufe1) {
      // The board is already as Stufe 1 leaves it; its attempt starts from all candidates.
      e = *stufe1;
      e.Verbesserung = WenigerAlsNeun();
    } else {
      b.Setzungen = b.SetzungenStart;
      for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s) b.Opt[z][s] = kAlleOptionen;
      e = Versuch(false);
    }
    if (VersuchAufzeichnen(e, kLabel[stufe])) {
      Stufe = e.Widerspruch ? 0 : stufe;
      return true;
    }
  }
  Stufe = 6;
  bool fehler = false;
  ersteRatestelle_ = {uint8_t(letzterStatus_.ZMin), uint8_t(letzterStatus_.SpMin)};
  RatenErster(letzterStatus_.ZMin, letzterStatus_.SpMin, fehler);
  return false;
}

void Loeser::LoesungBerClick() {
  LoesListe& L = Loesungen;
  Brett& b = b_;
  if (El("AlteLoesLoeschBtn").Checked) L.DisposeLoesAlle();

  Element& grenze = El("MaxAnzLoesEd");
  const bool KMaxAnzLoes = grenze.Text == "*";
  long IEnde = 1;
  {
    const std::string& t = grenze.Text;
    int wert = 0;  // an integer of the window: anything beyond its range does not convert
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
    if (fehler == std::errc() && ende == t.data() + t.size() && !t.empty()) IEnde = wert;
  }
  grenze.Text = KMaxAnzLoes ? "*" : Zahl(IEnde);

  f_.KeinOptLauf = false;
  f_.Neuzeichnen = false;
  // The solve handles every contradiction of its branches itself: nothing is framed or reported.
  const AndererHoerer still(v_, nullptr);
  SetzungenVorl = b.Setzungen;
  OptionenVorl = b.Opt;
  b.Setzungen = b.SetzungenStart;
  b.Opt = b.OptStart;
  RatenNeu();
  Anhaengen(false, "Startwerte");

  b.Setzungen = SetzungenVorl;
  b.Opt = OptionenVorl;
  AnzLoes = 0;
  Anhaengen(false, "Stand vor automatischer Loesung");

  // With the eliminations alone ticked, on a board of start values, the user's attempt is the
  // one that Stufe 1 runs next, and the ladder takes its result instead of running it again.
  const bool wieStufe1 =
      b.Setzungen == b.SetzungenStart && NurEliminationen() && !LeiterHoerer && !Versuchsersatz;
  const KonvOptErgebnis benutzer = Versuch(false);
  SetzungenStartL = b.Setzungen;
  VersuchAufzeichnen(benutzer, "(Benutzer-Einstellung)");

  PruefListeAnlegen();
  bool fertig = Leiter(wieStufe1 ? &benutzer : nullptr);
  LoesZeichnen();

  const bool alle = El("PrBAllePrCB").Checked;
  if (!alle) PruefListeAuslesen();
  AnzZweige = 0;
  Abgebrochen = false;
  SpeicherGrenzeErreicht = false;
  if (!fertig) {
    Suche(KMaxAnzLoes, IEnde);
    if (AnzLoes == 0 && !Abgebrochen) Stufe = 0;
    fertig = true;
  }
  if (alle) PruefListeAuslesen();

  for (const char* name : {"LoesZeigTxt", "VorigeLoes", "NaechsteLoes", "PrAufGl", "Erster", "Letzter"})
    El(name).Visible = true;
  f_.KeinOptLauf = true;
  f_.Neuzeichnen = true;
  LoesZeichnen();
  El("LoesKommBer").Visible = true;
}

KonvOptErgebnis Loeser::Versuch(bool schnell) {
  if (!Versuchsersatz && schnell) return KonvOptZweig();
  BrettNachtragen();
  return Versuchsersatz ? Versuchsersatz() : KonvOpt();
}

void Loeser::Suche(bool KMaxAnzLoes, long IEnde) {
  bool fertig = false;
  // The first branch is evaluated on the board of the last Stufe, every later one on a board
  // that the guessing has just built.
  bool frisch = false;
  // Whether the fast attempt applies; the boxes are read again whenever the window had a say.
  bool nurElim = NurEliminationen();
  // The start values stay as they are until the search ends.
  if (basis_.Bekannt && basis_.Setzungen != SetzungenStartL) basis_.Bekannt = false;
  gueltigeStaende_ = 0;
  // The states that the sweeps of branches left belong to the search that found them.
  basis_.HuelleBekannt = {};
  // The board shows a recorded variant now, not the colours of the guesses.
  rotGueltig_ = 0;
  // A test's plain attempt in place of the fast one runs against the plain, immediate writes.
  aufschieben_ = !Versuchsersatz;
  Abgebrochen = !o_.LoesFortschritt(AnzLoes);
  while (!fertig && !Abgebrochen) {
    bool erfolg = false;
    for (;;) {
      if (AnzZweige % kFortschrittTakt == kFortschrittTakt - 1) {
        // The window may show the board while it offers to stop.
        if (o_.ZeigtLoesFortschritt()) BrettNachtragen();
        if (!o_.LoesFortschritt(AnzLoes)) {
          Abgebrochen = true;
          break;
        }
        nurElim = NurEliminationen();
      }
      const KonvOptErgebnis e = Versuch(frisch && nurElim);
      frisch = true;
      ++AnzZweige;
      if (e.Widerspruch || e.Erfolg) {
        erfolg = e.Erfolg;
        break;
      }
      bool fehler = false;
      const int rneu = RatenNaechsterNachErfolg(e.ZMin, e.SpMin, fehler);
      if (fehler) {
        BrettNachtragen();
        if (f_.ZeigeFehler)
          o_.Meldung("Fehler in LoesenmPClick nach Aufruf RatenNaechsterNachErfolg  Rateschritt " +
                     Zahl(rneu) + " Zeile " + Zahl(e.ZMin) + " Spalte " + Zahl(e.SpMin) +
                     " -> Abbruch der Lösungssuche.");
        break;
      }
    }
    if (Abgebrochen) break;
    if (erfolg) {
      ++AnzLoes;
      Anhaengen(true, "Lösung mit Raten");
      if (SpeicherGrenzeErreicht) {
        Abgebrochen = true;
        break;
      }
      if (!KMaxAnzLoes && AnzLoes >= IEnde) fertig = true;
    }
    // Once the wanted number is reached the search stops right there, on the last solution's path.
    if (!fertig) RatenNaechsterNachErledigung(fertig);
  }
  BrettNachtragen();
  aufschieben_ = false;
  o_.LoesFortschritt(-1);

  std::string text;
  if (SpeicherGrenzeErreicht)
    text =
        "Die Lösungssuche wurde abgebrochen, weil der Arbeitsspeicher für weitere Lösungen nicht "
        "reicht.\rBis dahin wurden " +
        Zahl(AnzLoes) + " Lösungen bestimmt.";
  else if (Abgebrochen)
    text = "Die Lösungssuche wurde abgebrochen.\rBis dahin wurden " + Zahl(AnzLoes) + " Lösungen bestimmt.";
  else if (!KMaxAnzLoes && AnzLoes >= IEnde)
    text = "Lösungen erfolgreich bestimmt.\rEs wurden " + Zahl(AnzLoes) +
           " bestimmt.\rDies sind möglicherweise " + "nicht alle Lösungen,\rda die Anzahl der Lösungen auf " +
           Zahl(IEnde) + " begrenzt war.";
  else
    text =
        "Lösungen erfolgreich bestimmt.\rEs wurden " + Zahl(AnzLoes) + " bestimmt.\rDies sind alle Lösungen.";
  o_.Meldung(text);
  fortschritt_->Caption = "Ende: Anzahl berechneter Lösungen " + Zahl(AnzLoes);
}
