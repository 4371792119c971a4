#include "arbeiter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "board/optionen.h"
#include "board/pruefliste.h"
#include "checks/startwerte.h"
#include "hinweise/loesungsweg.h"
#include "hinweise/weiterweg.h"
#include "solver/schnell.h"
#include "wegtext.h"

namespace {

// The core's message texts are lines separated by carriage returns; one output line each.
std::string EineZeile(std::string t) {
  for (char& c : t)
    if (c == '\r' || c == '\n') c = ' ';
  return t;
}

std::string JsonText(const std::string& t) {
  std::string a = "\"";
  for (unsigned char c : t) {
    if (c == '"' || c == '\\') {
      a += '\\';
      a += char(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      a += buf;
    } else {
      a += char(c);
    }
  }
  return a + "\"";
}

std::string Ziffern(const TLoes& v) {
  std::string t;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) t += char('0' + (v.LoesSetzungen(z, s) % 10));
  return t;
}

std::string VarianteJson(const TLoes& v) {
  std::string optionen, farben;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      std::string menge;
      for (int n = 1; n <= 9; ++n)
        if (v.LoesOptionen(z, s) & Bit(n)) menge += char('0' + n);
      optionen += (optionen.empty() ? "\"" : ",\"") + menge + "\"";
      farben += DateiCode(v.LoesClZiffer(z, s));
    }
  return "{\"LoesNummer\":" + std::to_string(v.LoesNummer) + ",\"LoesText\":" + JsonText(v.LoesText()) +
         ",\"Loesung\":" + (v.Loesung ? "true" : "false") + ",\"Setzungen\":\"" + Ziffern(v) +
         "\",\"Optionen\":[" + optionen + "],\"Farben\":\"" + farben + "\"}";
}

// The digits of the first solution in the list, or "-".
std::string ErsteLoesung(LoesListe& liste) {
  for (auto p = liste.LoesAnker(); p != liste.Keiner(); ++p)
    if (p->Loesung) return Ziffern(*p);
  return "-";
}

}  // namespace

Arbeiter::Arbeiter(const Einstellungen& e) : e_(e) {
  auftrag_.Pruefungen = e.Pruefungen;
  auftrag_.AllePruefungen = e.Alle;
  auftrag_.AlleLoesungen = e.Grenze == "*";
  // The options took a number of at most nine digits, or "*".
  if (!auftrag_.AlleLoesungen)
    std::from_chars(e.Grenze.data(), e.Grenze.data() + e.Grenze.size(), auftrag_.Grenze);
  // Without --json only the first solution is looked at: the others are counted, not kept.
  auftrag_.NurZaehlen = !e.Json;
  if (e.Json) auftrag_.MaxVarianten = kJsonMaxVarianten;
  // The path is recorded as the ladder of each solve runs; the solve computes the same with it.
  if (e.Weg) beobachter_.Hoerer = &aufnahme_;
  ersteAuftrag_ = auftrag_;
  ersteAuftrag_.AlleLoesungen = false;
  ersteAuftrag_.Grenze = 1;
}

Einzeilig::Ziffern Arbeiter::Start() const {
  Einzeilig::Ziffern start{};
  for (int i = 0; i < 81; ++i) start[std::size_t(i)] = uint8_t(b_.SetzungenStart[i / 9 + 1][i % 9 + 1]);
  return start;
}

std::pair<long, std::string> Arbeiter::SchnellZaehlen() {
  const long grenze = auftrag_.AlleLoesungen ? Schnell::kOhneGrenze : auftrag_.Grenze;
  Einzeilig::Ziffern loesung{};
  // Counted to two at least: only a puzzle known to have one solution takes the count's.
  const long anzahl = Schnell::Loesungen(Start(), std::max(grenze, 2L), &loesung);
  if (anzahl <= 1) return {anzahl, anzahl == 1 ? Einzeilig::Schreibe(loesung) : "-"};
  // Which of several solutions comes first is the recorded search's order.
  l_.Loese(ersteAuftrag_, beobachter_);
  return {std::min(anzahl, grenze), ErsteLoesung(l_.Loesungen)};
}

int Arbeiter::Lade(const Einzeilig::Ziffern& ziffern, const std::string& ort, std::string& meldungen) {
  struct Sammler : Ladebeobachter {
    std::string& Text;
    const std::string& Ort;
    Sammler(std::string& text, const std::string& o) : Text(text), Ort(o) {}
    void Abgelehnt(const std::string& t) override { Text += Ort + ": " + EineZeile(t) + '\n'; }
  } beob(meldungen, ort);
  // A new puzzle in the window ticks the eliminations and leaves the fish as they are, here as
  // --pruefungen says.
  Pruefauswahl auswahl{};
  for (int nr = 1; nr <= 14; ++nr)
    auswahl[std::size_t(nr)] =
        nr < ErstePruefung(2) || (nr >= ErstePruefung(5) && e_.Pruefungen[std::size_t(nr)]);
  BrettNeu(b_);
  return StartwerteEintragen(b_, v_, ziffern, auswahl, beob);
}

Ergebnis Arbeiter::Loese(const std::string& raetsel, const Einzeilig::Ziffern& ziffern,
                         const std::string& ort) {
  Ergebnis r;
  const int abgelehnt = Lade(ziffern, ort, r.Meldungen);
  const std::string abgelehntText = std::to_string(abgelehnt);
  r.Fehlerhaft = abgelehnt > 0;

  if (e_.Schnell) {
    // No ladder and no recorded search: no text of a Stufe, no branches, no Stufe.
    const auto start = std::chrono::steady_clock::now();
    const auto [anzahl, erste] = SchnellZaehlen();
    const auto dauer =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    r.Ausgabe = raetsel + "\t-\t" + std::to_string(anzahl) + "\t-\t" + erste + '\t' +
                std::to_string(dauer.count()) + "\t-\t" + abgelehntText + '\n';
    return r;
  }

  const auto start = std::chrono::steady_clock::now();
  const Loesergebnis ergebnis = l_.Loese(auftrag_, beobachter_);
  const auto dauer =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

  LoesListe& liste = l_.Loesungen;
  const std::string& leiter = ergebnis.Leitertext;
  const std::string erste = ErsteLoesung(liste);
  const std::string anz = std::to_string(ergebnis.AnzLoes), zweige = std::to_string(ergebnis.AnzZweige);
  const std::string mikro = std::to_string(dauer.count()), stufe = std::to_string(ergebnis.Stufe);
  if (ergebnis.SpeicherGrenzeErreicht) {
    r.Meldungen += ort + ": " + std::to_string(kJsonMaxVarianten) +
                   " Varianten erreicht; die Lösungssuche wurde dort abgebrochen\n";
    r.Fehlerhaft = true;
  }
  const Loesungsweg& weg = aufnahme_.Weg(ergebnis.Stufe, ergebnis.ErsteRatestelle);
  // Past the fourteen only where the ladder's path ends in guessing (also where the search then
  // finds no solution); the uniqueness tests only for start values with exactly one solution,
  // which the solve's limit may not have told.
  Weiterweg weiter;
  const bool weiterGehen = e_.Weiter && weg.Raten.Z != 0;
  if (weiterGehen) {
    Weiterkontext k;
    k.Eindeutig = Schnell::Loesungen(Start(), 2) == 1;
    weiter = BerechneWeiterweg(b_.SetzungenStart, k);
  }
  if (!e_.Json) {
    std::string spalten;
    if (e_.Weg) spalten = WegSpalten(weg);
    if (e_.Weiter) spalten += WeiterSpalten(weiter, weiterGehen && !weiter.Geloest);
    r.Ausgabe = raetsel + '\t' + leiter + '\t' + anz + '\t' + zweige + '\t' + erste + '\t' + mikro + '\t' +
                stufe + '\t' + abgelehntText + spalten + '\n';
    return r;
  }
  r.Ausgabe = "{\"puzzle\":" + JsonText(raetsel) + ",\"leiter\":" + JsonText(leiter) + ",\"AnzLoes\":" + anz +
              ",\"zweige\":" + zweige + ",\"erste_loesung\":" + (erste == "-" ? "null" : JsonText(erste)) +
              ",\"mikrosekunden\":" + mikro + ",\"stufe\":" + stufe + ",\"abgelehnt\":" + abgelehntText +
              ",\"varianten\":[";
  bool erstes = true;
  for (auto p = liste.LoesAnker(); p != liste.Keiner(); ++p, erstes = false)
    r.Ausgabe += (erstes ? "" : ",") + VarianteJson(*p);
  r.Ausgabe += "]";
  if (e_.Weg) {
    r.Ausgabe += ",\"weg\":";
    WegJson(r.Ausgabe, weg, weiterGehen ? &weiter : nullptr);
  }
  r.Ausgabe += "}\n";
  return r;
}
