// "Lösen": the user's attempt, the ladder of Stufen and the guessing search.

#include <string>

#include "checks/pruefverfahren.h"
#include "solver/loeser.h"

namespace {
// Every this many evaluated branches the window may show progress and offer to stop.
constexpr long kFortschrittTakt = 256;

std::string Zahl(long n) {
  return std::to_string(n);
}
}  // namespace

Loeser::Loeser(Brett& b, Pruefverfahren& v) : b_(b), v_(v) {}

void Loeser::Waehle(const Pruefauswahl& auswahl) {
  auswahl_ = auswahl;
  beob_->Auswahl(auswahl_);
}

void Loeser::SetzeStufe(int stufe) {
  Pruefauswahl auswahl{};
  for (int nr = 1; nr <= 14; ++nr) auswahl[std::size_t(nr)] = nr <= LetztePruefung(stufe);
  Waehle(auswahl);
}

bool Loeser::VersuchAufzeichnen(const KonvOptErgebnis& e, const char* label) {
  const char* ergebnis = e.Widerspruch    ? "-> Widerspruch"
                         : e.Erfolg       ? "-> Eindeutige Lösung"
                         : e.Verbesserung ? "-> Verbesserung"
                                          : "-> Keine Verbesserung";
  leitertext_ = std::string("Konv.Loesungsvers.") + label + ergebnis;
  AnzLoes = e.Erfolg && !e.Widerspruch ? 1 : 0;
  Anhaengen(AnzLoes == 1, leitertext_);
  if (e.Widerspruch || e.Erfolg) return true;
  // The attempt stopped at a board its last status evaluation changed no more, so that
  // evaluation's guess cell is the one the board proposes.
  letzterStatus_ = {e.ZMin, e.SpMin, e.AnzMin, false};
  return false;
}

bool Loeser::Leiter(const KonvOptErgebnis* stufe1, Fundweg* hoerer) {
  static const char* const kLabel[] = {"", "(1.Stufe)", "(2.Stufe)", "(3.Stufe)", "(4.Stufe)", "(5.Stufe)"};
  Brett& b = b_;
  const AndererHoerer leiterhoerer(v_, hoerer);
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

Loesergebnis Loeser::Loese(const Loesauftrag& a, Loesbeobachter& beob) {
  LoesListe& L = Loesungen;
  Brett& b = b_;
  beob_ = &beob;
  NurZaehlen = a.NurZaehlen;
  MaxVarianten = a.MaxVarianten;
  auswahl_ = a.Pruefungen;
  if (a.AlteLoeschen) L.DisposeLoesAlle();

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
  Fundweg* hoerer = beob.Leiterhoerer();
  const bool wieStufe1 = b.Setzungen == b.SetzungenStart && NurEliminationen() && !hoerer && !Versuchsersatz;
  const KonvOptErgebnis benutzer = Versuch(false);
  SetzungenStartL = b.Setzungen;
  VersuchAufzeichnen(benutzer, "(Benutzer-Einstellung)");

  const bool fertig = Leiter(wieStufe1 ? &benutzer : nullptr, hoerer);
  if (VarianteAufBrett()) beob.LeiterGezeigt();

  if (!a.AllePruefungen) Waehle(a.Pruefungen);
  AnzZweige = 0;
  Abgebrochen = false;
  SpeicherGrenzeErreicht = false;
  if (!fertig) {
    Suche(a.AlleLoesungen, a.Grenze);
    if (AnzLoes == 0 && !Abgebrochen) Stufe = 0;
  }
  if (a.AllePruefungen) Waehle(a.Pruefungen);
  VarianteAufBrett();
  beob_ = &still_;

  Loesergebnis r;
  r.Stufe = Stufe;
  r.AnzLoes = AnzLoes;
  r.AnzZweige = AnzZweige;
  r.Gesucht = !fertig;
  r.Abgebrochen = Abgebrochen;
  r.SpeicherGrenzeErreicht = SpeicherGrenzeErreicht;
  r.ErsteRatestelle = ersteRatestelle_;
  r.Leitertext = leitertext_;
  return r;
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
  Abgebrochen = !beob_->Fortschritt(AnzLoes);
  while (!fertig && !Abgebrochen) {
    bool erfolg = false;
    for (;;) {
      if (AnzZweige % kFortschrittTakt == kFortschrittTakt - 1) {
        // The window may show the board while it offers to stop.
        if (beob_->ZeigtFortschritt()) BrettNachtragen();
        if (!beob_->Fortschritt(AnzLoes)) {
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
        beob_->Fehler("Fehler in LoesenmPClick nach Aufruf RatenNaechsterNachErfolg  Rateschritt " +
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
  beob_->Fortschritt(-1);
}
