#include "arbeiter.h"

#include <array>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "generator/zaehler.h"
#include "hinweise/loesungsweg.h"
#include "hinweise/weiterweg.h"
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

}  // namespace

Arbeiter::Arbeiter(const Einstellungen& e) : e_(e) {
  g_.FormActivate();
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
}

int Arbeiter::Lade(const Einzeilig::Ziffern& ziffern, const std::string& ort, std::string& meldungen) {
  Gitterlupe& g = g_;
  // The fish run after each given as --pruefungen says; a new puzzle sets the other boxes.
  for (int nr = ErstePruefung(5); nr <= LetztePruefung(5); ++nr)
    g.E[KastenDerPruefung(nr)].Checked = e_.Pruefungen[std::size_t(nr)];
  o_.Meldungen.clear();
  const int abgelehnt = g.EG.StartwerteEintragen(ziffern, false);
  for (const std::string& m : o_.Meldungen) meldungen += ort + ": " + EineZeile(m) + '\n';
  return abgelehnt;
}

Ergebnis Arbeiter::Loese(const std::string& raetsel, const Einzeilig::Ziffern& ziffern,
                         const std::string& ort) {
  Ergebnis r;
  Gitterlupe& g = g_;
  const int abgelehnt = Lade(ziffern, ort, r.Meldungen);

  const auto start = std::chrono::steady_clock::now();
  const Loesergebnis ergebnis = g.L.Loese(auftrag_, beobachter_);
  const auto dauer =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

  LoesListe& liste = g.L.Loesungen;
  const std::string& leiter = ergebnis.Leitertext;
  std::string erste = "-";
  for (auto p = liste.LoesAnker(); p != liste.Keiner(); ++p)
    if (p->Loesung) {
      erste = Ziffern(*p);
      break;
    }
  const std::string anz = std::to_string(ergebnis.AnzLoes), zweige = std::to_string(ergebnis.AnzZweige);
  const std::string mikro = std::to_string(dauer.count()), stufe = std::to_string(ergebnis.Stufe);
  const std::string abgelehntText = std::to_string(abgelehnt);
  r.Fehlerhaft = abgelehnt > 0;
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
    Einzeilig::Ziffern start{};
    for (int i = 0; i < 81; ++i) start[std::size_t(i)] = uint8_t(g.B.SetzungenStart[i / 9 + 1][i % 9 + 1]);
    Weiterkontext k;
    k.Eindeutig = Zaehler::Loesungen(start, 2) == 1;
    weiter = BerechneWeiterweg(g.B.SetzungenStart, k);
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
