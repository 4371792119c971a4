// The variant panel: writing a variant, showing it, stepping through the list, comparing the
// solutions and checking the shown grid against the rules.

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "board/optionen.h"
#include "oberflaeche/auffrischung.h"
#include "oberflaeche/oberflaeche.h"
#include "solver/loeser.h"

void Loeser::LoesWegschreiben(LoesListe::LoesZeiger LoesAkt, bool Loesung, const std::string& Txt) {
  BrettNachtragen();
  LoesListe& L = Loesungen;
  const LoesListe::LoesZeiger vorg = L.LoesVorg(LoesAkt);
  const int nummer = vorg == L.Keiner() ? 1 : vorg->LoesNummer + 1;
  FuelleDatensatz(*LoesAkt, b_, Raten, Loesung, Txt, nummer, vorg == L.Keiner() ? nullptr : &*vorg);
  if (Loesung) {
    L.LoesLetzt = LoesAkt;
    fortschritt_->Caption = "Anzahl bisher berechneter Lösungen " + std::to_string(AnzLoes);
  }
}

void Loeser::Anhaengen(bool Loesung, const std::string& Txt) {
  LoesListe& L = Loesungen;
  // AnzLoes already counts this solution: past the first one, counting is all that is asked.
  if (NurZaehlen && Loesung && AnzLoes > 1) return;
  L.LoesAktuell = L.NeuerDatensatz();
  L.LoesVorgaenger = L.LoesVorg(L.LoesAktuell);
  LoesWegschreiben(L.LoesAktuell, Loesung, Txt);
  if (L.Anzahl() >= MaxVarianten) SpeicherGrenzeErreicht = true;
}

void Loeser::LoesZeichnen() {
  const LoesListe::LoesZeiger p = Loesungen.LoesAktuell;
  if (p == Loesungen.Keiner()) return;
  Brett& b = b_;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      b.Setzungen[z][s] = p->LoesSetzungen(z, s);
      b.ClZiffer[z][s] = p->LoesClZiffer(z, s);
      b.Schritt[z][s] = p->LoesSchritt(z, s);
      b.Opt[z][s] = p->LoesOptionen(z, s);
    }
  El("LoesNum").Caption = std::to_string(p->LoesNummer);
  El("TextLoes").Caption = p->LoesText();
  El("TextLoes2").Caption = p->Loesung ? "Es handelt sich um eine Lösung." : "Sonstige Variante.";
  r_.ZeichneGanzNeu();
}

void Loeser::Hinweis(const std::string& text) {
  o_.HinweisDialog("Automatische Lösungen", text, "weiter");
}

bool Loeser::LeerHinweis() {
  if (!Loesungen.Leer()) return false;
  Hinweis("Ein Lösungsdatensatz wurde noch nicht erzeugt.");
  return true;
}

void Loeser::Zeige(LoesListe::LoesZeiger p) {
  Loesungen.LoesAktuell = p;
  LoesZeichnen();
  r_.AnzOptBer();
}

void Loeser::ErsterClick() {
  if (!LeerHinweis()) Zeige(Loesungen.LoesAnker());
}

void Loeser::StartLoesClick() {
  ErsterClick();
}

void Loeser::VorigeLoesClick() {
  if (LeerHinweis()) return;
  LoesListe& L = Loesungen;
  LoesListe::LoesZeiger p = L.LoesAktuell;
  if (p == L.Keiner()) {
    p = L.LoesAnker();
  } else if (L.LoesVorg(p) == L.Keiner()) {
    Hinweis("Ein früherer Datensatz existiert nicht.");
  } else {
    p = L.LoesVorg(p);
  }
  Zeige(p);
}

void Loeser::NaechsteLoesClick() {
  if (LeerHinweis()) return;
  LoesListe& L = Loesungen;
  L.BestimmeLoesLetzt();
  LoesListe::LoesZeiger p = L.LoesAktuell;
  if (p == L.Keiner()) {
    p = L.LoesLetzt;
  } else if (L.LoesNachf(p) == L.Keiner()) {
    Hinweis("Ein weiterer Datensatz existiert nicht.");
  } else {
    p = L.LoesNachf(p);
  }
  Zeige(p);
}

void Loeser::LetzterClick() {
  if (LeerHinweis()) return;
  Loesungen.BestimmeLoesLetzt();
  Zeige(Loesungen.LoesLetzt);
}

void Loeser::PrAufGlClick() {
  if (LeerHinweis()) return;
  // Only pairs of two solutions are reported, so only solutions need comparing: sorting them by
  // their digits brings identical ones together, and the pairs are then reported in list order.
  std::vector<std::pair<const TLoes*, long>> loesungen;
  long pos = 0;
  for (auto p = Loesungen.LoesAnker(); p != Loesungen.Keiner(); ++p, ++pos)
    if (p->Loesung) loesungen.emplace_back(&*p, pos);
  const auto kleiner = [](const auto& a, const auto& b) {
    const int v = std::memcmp(a.first->LoesSetzungen.W.data(), b.first->LoesSetzungen.W.data(), 81);
    return v != 0 ? v < 0 : a.second < b.second;
  };
  std::sort(loesungen.begin(), loesungen.end(), kleiner);
  std::vector<std::pair<std::pair<long, long>, std::pair<int, int>>> paare;
  for (std::size_t i = 0; i < loesungen.size();) {
    std::size_t j = i + 1;
    while (j < loesungen.size() && loesungen[i].first->LoesSetzungen.W == loesungen[j].first->LoesSetzungen.W)
      ++j;
    for (std::size_t a = i; a < j; ++a)
      for (std::size_t b = a + 1; b < j; ++b)
        paare.push_back({{loesungen[a].second, loesungen[b].second},
                         {loesungen[a].first->LoesNummer, loesungen[b].first->LoesNummer}});
    i = j;
  }
  std::sort(paare.begin(), paare.end());
  for (const auto& [lage, nummern] : paare)
    o_.Meldung("Identität: " + std::to_string(nummern.first) + " und " + std::to_string(nummern.second));
  if (paare.empty())
    o_.Meldung("Vergleich abgeschlossen: \rDie Lösungen sind verschieden.");
  else
    o_.Meldung("Vergleich abgeschlossen: \rIn " + std::to_string(paare.size()) +
               " Fällen sind die Lösungen identisch.");
}

void Loeser::LoesUeberprBtnClick() {
  const bool richtig = EingabeUberpruefung(b_);
  // The check clears duplicates from the board; the picture must not go on showing them.
  r_.ZeichneGanzNeu();
  o_.HinweisDialog("Automatisches Lösen",
                   richtig ? "Die angezeigte Lösung erfüllt die SUDOKU-Regeln."
                           : "Die angezeigte Lösung erfüllt die SUDOKU-Regeln  n i c h t .",
                   "weiter");
}

void Loeser::LoesKommBerAnzBtnClick() {
  El("LoesKommBer").Visible = true;
}

void Loeser::LoesKommBerClick() {
  El("LoesKommBer").Visible = false;
}

void Loeser::LoesKommBerPanelWegBtnClick() {
  El("LoesKommBer").Visible = false;
}

void Loeser::LoesBtnClick() {
  LoesListe& L = Loesungen;
  long anzahl = 0;
  L.LoesAktuell = L.Keiner();
  for (auto p = L.LoesAnker(); p != L.Keiner(); ++p) {
    L.LoesAktuell = p;
    ++anzahl;
  }
  o_.Meldung("Anzahl der Lösungsrecords " + std::to_string(anzahl));
}
