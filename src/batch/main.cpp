// gitterlupe-batch: solves puzzles from files or standard input without a window, each one
// loaded as "Öffnen" loads a puzzle and solved as "Lösen" solves it, one result line per puzzle.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erzeugen.h"
#include "files/einzeilig.h"
#include "gitterlupe.h"
#include "stille_oberflaeche.h"

namespace {

constexpr const char* kHilfe =
    R"(Aufruf: gitterlupe-batch [OPTIONEN] [DATEI ...]

Löst jedes Rätsel wie "Lösen" im Programmfenster und schreibt eine Zeile je Rätsel.
Ohne DATEI (oder mit "-") wird die Standardeingabe gelesen.

Eingabe: ein Rätsel je Zeile, 81 Zeichen, Ziffern 1-9 für Vorgaben, 0 oder . für leere
Zellen. Leere Zeilen und Zeilen, die mit # beginnen, werden übersprungen. Jedes Rätsel wird
geladen wie mit "Öffnen": Ziffer für Ziffer als Startwert durch die Eingabe-Überprüfung;
abgelehnte Ziffern werden auf der Standardfehlerausgabe gemeldet und bleiben weg.

Optionen:
  --loesungen N|*      Anzahl der zu bestimmenden Lösungen, * für alle (Vorgabe 1)
  --pruefungen LISTE   die eigenen Prüfverfahren als Nummern 1-14, mit Kommas und
                       Bereichen, etwa 1-7,10 (Vorgabe 1-3; leer: keines)
  --alle-pruefungen    "Probieren auf Basis aller Prüfverfahren": Raten mit allen 14
  --json               je Rätsel ein JSON-Objekt mit allen Varianten statt der Zeile
  --help               diese Hilfe

Ausgabe je Rätsel, durch Tabulatoren getrennt:
  das Rätsel; der Text der letzten Stufe (etwa "Konv.Loesungsvers.(2.Stufe)-> Eindeutige
  Lösung"); die Anzahl der Lösungen; die Anzahl der beim Raten bewerteten Zweige; die erste
  gefundene Lösung (81 Ziffern) oder -; die Dauer der Lösung in Mikrosekunden.

Mit --json enthält jedes Objekt dieselben Felder (puzzle, leiter, AnzLoes, zweige,
erste_loesung, mikrosekunden) und die Liste "varianten": je Variante LoesNummer, LoesText,
Loesung, Setzungen (81 Ziffern), Optionen (81 Ziffernfolgen) und Farben (81 Farbcodes).

Eine Zeile, die kein Rätsel ist, wird mit Datei und Zeilennummer gemeldet und übersprungen;
der Rückgabewert ist dann 1. Falsche Optionen ergeben den Rückgabewert 2.
)";

struct Einstellungen {
  std::string Grenze = "1";
  std::array<bool, 15> Pruefungen{false, true, true, true};
  bool Alle = false;
  bool Json = false;
  std::vector<std::string> Dateien;
};

// "1-7,10" -> boxes 1..7 and 10; nothing when the list is malformed.
std::optional<std::array<bool, 15>> LiesPruefliste(std::string_view text) {
  std::array<bool, 15> an{};
  std::size_t i = 0;
  const auto zahl = [&]() -> int {
    int n = 0, stellen = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && stellen < 3; ++i, ++stellen)
      n = n * 10 + (text[i] - '0');
    return stellen == 0 || n < 1 || n > 14 ? -1 : n;
  };
  while (i < text.size()) {
    const int von = zahl();
    if (von < 0) return std::nullopt;
    int bis = von;
    if (i < text.size() && text[i] == '-') {
      ++i;
      bis = zahl();
      if (bis < von) return std::nullopt;
    }
    for (int nr = von; nr <= bis; ++nr) an[std::size_t(nr)] = true;
    if (i < text.size() && text[i++] != ',') return std::nullopt;
    if (i == text.size() && text.back() == ',') return std::nullopt;
  }
  return an;
}

bool GueltigeGrenze(const std::string& t) {
  if (t == "*") return true;
  if (t.empty() || t.size() > 9) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return std::stol(t) >= 1;
}

// Parses the command line; nothing and a message on error.
std::optional<Einstellungen> LiesOptionen(const std::vector<std::string>& args, bool& hilfe,
                                          std::string& fehler) {
  Einstellungen e;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    std::optional<std::string> wert;
    if (a.rfind("--", 0) == 0 && a.find('=') != std::string::npos) {
      wert = a.substr(a.find('=') + 1);
      a = a.substr(0, a.find('='));
    }
    const auto brauche = [&]() -> std::optional<std::string> {
      if (wert) return wert;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    if (a == "--help" || a == "-h") {
      hilfe = true;
    } else if (a == "--json" && !wert) {
      e.Json = true;
    } else if (a == "--alle-pruefungen" && !wert) {
      e.Alle = true;
    } else if (a == "--loesungen") {
      const auto w = brauche();
      if (!w || !GueltigeGrenze(*w)) {
        fehler = "--loesungen erwartet eine Zahl ab 1 oder *";
        return std::nullopt;
      }
      e.Grenze = *w;
    } else if (a == "--pruefungen") {
      const auto w = brauche();
      const auto liste = w ? LiesPruefliste(*w) : std::nullopt;
      if (!liste) {
        fehler = "--pruefungen erwartet Nummern 1-14 mit Kommas und Bereichen, etwa 1-7,10";
        return std::nullopt;
      }
      e.Pruefungen = *liste;
    } else if (a.size() > 1 && a[0] == '-') {
      fehler = "unbekannte Option " + args[i];
      return std::nullopt;
    } else {
      e.Dateien.push_back(a);
    }
  }
  if (e.Dateien.empty()) e.Dateien.push_back("-");
  return e;
}

// Keeps the messages of the core, so that refused digits can be reported.
class StapelOberflaeche : public StilleOberflaeche {
 public:
  std::vector<std::string> Meldungen;
  void Meldung(const std::string& text) override { Meldungen.push_back(text); }
};

std::string Trimme(const std::string& z) {
  const auto anfang = z.find_first_not_of(" \t\r\n");
  if (anfang == std::string::npos) return {};
  return z.substr(anfang, z.find_last_not_of(" \t\r\n") - anfang + 1);
}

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
  return "{\"LoesNummer\":" + std::to_string(v.LoesNummer) + ",\"LoesText\":" + JsonText(v.LoesText) +
         ",\"Loesung\":" + (v.Loesung ? "true" : "false") + ",\"Setzungen\":\"" + Ziffern(v) +
         "\",\"Optionen\":[" + optionen + "],\"Farben\":\"" + farben + "\"}";
}

// Loads one puzzle as "Öffnen" does and solves it; writes the result line.
void Loese(const Einstellungen& e, const std::string& raetsel, const Einzeilig::Ziffern& ziffern,
           const std::string& ort) {
  StapelOberflaeche o;
  Gitterlupe g(o);
  g.FormActivate();
  for (int nr = 13; nr <= 14; ++nr) g.E[Pruefungen::KastenName[nr]].Checked = e.Pruefungen[std::size_t(nr)];
  g.SudokuNeu();
  // Nobody sees the grid: the entries need not redraw their candidates.
  g.F.Neuzeichnen = false;
  g.F.EingabeStartwerte = true;
  for (int i = 0; i < 81; ++i) {
    const int ziffer = ziffern[std::size_t(i)];
    if (ziffer == 0) continue;
    if (g.B.Aktive_Zeile != 0) g.SetzeAktiv(g.B.Aktive_Zeile, g.B.Aktive_Spalte, false);
    g.SetzeAktiv(i / 9 + 1, i % 9 + 1, true);
    o.Meldungen.clear();
    g.ZifferEingabe(std::string(1, char('0' + ziffer)), Farben::Schwarz);
    for (const std::string& m : o.Meldungen) std::cerr << ort << ": " << EineZeile(m) << '\n';
  }
  g.F.EingabeStartwerte = false;
  g.E["NeuBt"].Caption = "Neu";
  g.B.SetzungenStart = g.B.Setzungen;
  g.B.OptStart = g.B.Opt;

  for (int nr = 1; nr <= 14; ++nr) g.E[Pruefungen::KastenName[nr]].Checked = e.Pruefungen[std::size_t(nr)];
  g.E["PrBAllePrCB"].Checked = e.Alle;
  g.E["AlteLoesLoeschBtn"].Checked = true;
  g.E["MaxAnzLoesEd"].Text = e.Grenze;

  const auto start = std::chrono::steady_clock::now();
  g.L.LoesungBerClick();
  const auto dauer =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

  LoesListe& liste = g.L.Loesungen;
  std::string leiter, erste = "-";
  for (auto p = liste.LoesAnker(); p != liste.Keiner(); ++p) {
    if (p->LoesText.rfind("Konv.Loesungsvers.", 0) == 0) leiter = p->LoesText;
    if (p->Loesung && erste == "-") erste = Ziffern(*p);
  }
  const std::string anz = std::to_string(g.L.AnzLoes), zweige = std::to_string(g.L.AnzZweige);
  const std::string mikro = std::to_string(dauer.count());
  if (!e.Json) {
    std::cout << raetsel << '\t' << leiter << '\t' << anz << '\t' << zweige << '\t' << erste << '\t' << mikro
              << '\n';
    return;
  }
  std::cout << "{\"puzzle\":" << JsonText(raetsel) << ",\"leiter\":" << JsonText(leiter)
            << ",\"AnzLoes\":" << anz << ",\"zweige\":" << zweige
            << ",\"erste_loesung\":" << (erste == "-" ? "null" : JsonText(erste))
            << ",\"mikrosekunden\":" << mikro << ",\"varianten\":[";
  bool erstes = true;
  for (auto p = liste.LoesAnker(); p != liste.Keiner(); ++p, erstes = false)
    std::cout << (erstes ? "" : ",") << VarianteJson(*p);
  std::cout << "]}\n";
}

// Solves every puzzle line of one input; false when a line was not a puzzle.
bool Verarbeite(const Einstellungen& e, std::istream& ein, const std::string& name) {
  bool gut = true;
  std::string zeile;
  for (long nr = 1; std::getline(ein, zeile); ++nr) {
    const std::string t = Trimme(zeile);
    if (t.empty() || t[0] == '#') continue;
    const std::string ort = name + ":" + std::to_string(nr);
    const auto ziffern = Einzeilig::LiesZeile(t);
    if (!ziffern) {
      std::cerr << ort << ": kein Rätsel (erwartet: 81 Zeichen aus 1-9, 0 oder .)\n";
      gut = false;
      continue;
    }
    Loese(e, t, *ziffern, ort);
  }
  return gut;
}

}  // namespace

int main(int argc, char** argv) {
  if (Erzeugen::Gewuenscht(argc, argv)) return Erzeugen::Hauptprogramm(argc, argv);
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  bool hilfe = false;
  std::string fehler;
  const auto e = LiesOptionen(args, hilfe, fehler);
  if (hilfe) {
    std::cout << kHilfe;
    return 0;
  }
  if (!e) {
    std::cerr << "gitterlupe-batch: " << fehler << "\n(--help zeigt den Aufruf)\n";
    return 2;
  }
  bool gut = true;
  for (const std::string& datei : e->Dateien) {
    if (datei == "-") {
      gut &= Verarbeite(*e, std::cin, "stdin");
      continue;
    }
    std::ifstream f(datei, std::ios::binary);
    if (!f) {
      std::cerr << "gitterlupe-batch: " << datei << " kann nicht gelesen werden\n";
      gut = false;
      continue;
    }
    gut &= Verarbeite(*e, f, datei);
  }
  std::cout.flush();
  return gut ? 0 : 1;
}
