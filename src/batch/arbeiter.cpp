#include "arbeiter.h"

#include <chrono>
#include <cstdio>

#include "hinweise/loesungsweg.h"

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

// The path is most of the output with --weg --json, so its steps are appended to one text, not
// joined from pieces.
void Zahl(std::string& t, int n) {
  if (n >= 0 && n <= 9)
    t += char('0' + n);
  else
    t += std::to_string(n);
}

void Feld(std::string& t, int z, int s) {
  t += '[';
  Zahl(t, z);
  t += ',';
  Zahl(t, s);
  t += ']';
}

void ZiffernJson(std::string& t, Maske m) {
  t += '[';
  bool erste = true;
  for (int n = 1; n <= 9; ++n)
    if (m & Bit(n)) {
      if (!erste) t += ',';
      erste = false;
      Zahl(t, n);
    }
  t += ']';
}

void SchrittJson(std::string& t, const Fund& f) {
  t += "{\"pruefung\":";
  Zahl(t, f.Pruefung);
  t += ",\"stufe\":";
  Zahl(t, f.Stufe());
  t += ",\"felder\":[";
  for (int i = 0; i < f.AnzZellen; ++i) {
    if (i != 0) t += ',';
    Feld(t, f.Zellen[std::size_t(i)].Z, f.Zellen[std::size_t(i)].S);
  }
  t += "],\"ziffern\":";
  ZiffernJson(t, f.Ziffern);
  t += ",\"gestrichen\":[";
  bool erste = true;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s)
      if (const Maske m = f.Gestrichen[z][s]) {
        t += erste ? "{\"feld\":" : ",{\"feld\":";
        erste = false;
        Feld(t, z, s);
        t += ",\"ziffern\":";
        ZiffernJson(t, m);
        t += '}';
      }
  t += "],\"gesetzt\":";
  if (f.Ziffer != 0) {
    t += "[{\"feld\":";
    Feld(t, f.Platz.Z, f.Platz.S);
    t += ",\"ziffer\":";
    Zahl(t, f.Ziffer);
    t += "}]";
  } else {
    t += "[]";
  }
  t += '}';
}

void WegJson(std::string& t, const Loesungsweg& w) {
  t += '[';
  bool erster = true;
  for (const Fund& f : w.Schritte) {
    if (!erster) t += ',';
    erster = false;
    SchrittJson(t, f);
  }
  if (w.Raten.Z != 0) {
    if (!erster) t += ',';
    t += "{\"stufe\":6,\"raten\":";
    Feld(t, w.Raten.Z, w.Raten.S);
    t += '}';
  }
  t += ']';
}

// The steps of each check 1..14 and the hardest check used, as tab-separated columns.
std::string WegSpalten(const Loesungsweg& w) {
  std::string t;
  for (int nr = 1; nr <= 14; ++nr) t += '\t' + std::to_string(w.Anzahl[std::size_t(nr)]);
  return t + '\t' + std::to_string(w.Schwerste);
}

}  // namespace

Arbeiter::Arbeiter(const Einstellungen& e) : e_(e) {
  g_.FormActivate();
  // Without --json only the first solution is looked at: the others are counted, not kept.
  g_.L.NurZaehlen = !e.Json;
  if (e.Json) g_.L.MaxVarianten = kJsonMaxVarianten;
  // The path is recorded as the ladder of each solve runs; the solve computes the same with it.
  if (e.Weg) g_.L.LeiterHoerer = &aufnahme_;
}

int Arbeiter::Lade(const Einzeilig::Ziffern& ziffern, const std::string& ort, std::string& meldungen) {
  Gitterlupe& g = g_;
  for (int nr = 13; nr <= 14; ++nr) g.E[Pruefungen::KastenName[nr]].Checked = e_.Pruefungen[std::size_t(nr)];
  g.SudokuNeu();
  // Nobody sees the grid: the entries need not redraw their candidates.
  g.F.Neuzeichnen = false;
  g.F.EingabeStartwerte = true;
  int abgelehnt = 0;
  // One by one, as typed, only when the set cannot be entered at once: the input check and its
  // check pass after each given are most of the cost of loading.
  if (!g.EG.WerteAlsMenge(ziffern))
    for (int i = 0; i < 81; ++i) {
      const int ziffer = ziffern[std::size_t(i)];
      if (ziffer == 0) continue;
      const int z = i / 9 + 1, s = i % 9 + 1;
      if (g.B.Aktive_Zeile != 0) g.SetzeAktiv(g.B.Aktive_Zeile, g.B.Aktive_Spalte, false);
      g.SetzeAktiv(z, s, true);
      o_.Meldungen.clear();
      g.ZifferEingabe(std::string(1, char('0' + ziffer)), Farben::Schwarz);
      for (const std::string& m : o_.Meldungen) meldungen += ort + ": " + EineZeile(m) + '\n';
      if (g.B.Setzungen[z][s] != ziffer) ++abgelehnt;
    }
  g.F.EingabeStartwerte = false;
  g.E["NeuBt"].Caption = "Neu";
  g.B.SetzungenStart = g.B.Setzungen;
  g.B.OptStart = g.B.Opt;
  return abgelehnt;
}

Ergebnis Arbeiter::Loese(const std::string& raetsel, const Einzeilig::Ziffern& ziffern,
                         const std::string& ort) {
  Ergebnis r;
  Gitterlupe& g = g_;
  const int abgelehnt = Lade(ziffern, ort, r.Meldungen);

  for (int nr = 1; nr <= 14; ++nr) g.E[Pruefungen::KastenName[nr]].Checked = e_.Pruefungen[std::size_t(nr)];
  g.E["PrBAllePrCB"].Checked = e_.Alle;
  g.E["AlteLoesLoeschBtn"].Checked = true;
  g.E["MaxAnzLoesEd"].Text = e_.Grenze;

  const auto start = std::chrono::steady_clock::now();
  g.L.LoesungBerClick();
  const auto dauer =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

  LoesListe& liste = g.L.Loesungen;
  std::string leiter, erste = "-";
  for (auto p = liste.LoesAnker(); p != liste.Keiner(); ++p) {
    if (p->LoesText().rfind("Konv.Loesungsvers.", 0) == 0) leiter = p->LoesText();
    if (p->Loesung && erste == "-") erste = Ziffern(*p);
  }
  const std::string anz = std::to_string(g.L.AnzLoes), zweige = std::to_string(g.L.AnzZweige);
  const std::string mikro = std::to_string(dauer.count()), stufe = std::to_string(g.L.Stufe);
  const std::string abgelehntText = std::to_string(abgelehnt);
  r.Fehlerhaft = abgelehnt > 0;
  if (g.L.SpeicherGrenzeErreicht) {
    r.Meldungen += ort + ": " + std::to_string(kJsonMaxVarianten) +
                   " Varianten erreicht; die Lösungssuche wurde dort abgebrochen\n";
    r.Fehlerhaft = true;
  }
  const Loesungsweg& weg = aufnahme_.Weg(g.L.Stufe, g.L.ErsteRatestelle());
  if (!e_.Json) {
    r.Ausgabe = raetsel + '\t' + leiter + '\t' + anz + '\t' + zweige + '\t' + erste + '\t' + mikro + '\t' +
                stufe + '\t' + abgelehntText + (e_.Weg ? WegSpalten(weg) : std::string()) + '\n';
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
    WegJson(r.Ausgabe, weg);
  }
  r.Ausgabe += "}\n";
  return r;
}
