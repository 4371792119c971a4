/*
 * Turns the arguments into a Befehlszeile, which says what to do and with which settings.
 * LiesOptionen walks the arguments once, checks each value as it meets it and returns at the first
 * wrong one with the message to print. Conflicts between options and missing defaults are settled
 * only after the walk, when every argument has been seen. The help text is kept here beside the
 * parser it describes.
 */
#include "optionen.h"

#include <string_view>
#include <thread>

// The text repeats limits that are set elsewhere, such as the 10000 of kJsonMaxVarianten, the
// checks 1-14 of LiesPruefliste and the default of --loesungen. A change there does not reach it,
// so both have to be edited together.
const char* const kHilfe =
    R"(Aufruf: gitterlupe-batch [OPTIONEN] [DATEI ...]

Löst jedes Rätsel wie "Lösen" im Programmfenster und schreibt eine Zeile je Rätsel.
Ohne DATEI (oder mit "-") wird die Standardeingabe gelesen.

Eingabe: ein Rätsel je Zeile, 81 Zeichen, Ziffern 1-9 für Vorgaben, 0 oder . für leere
Zellen. Leere Zeilen und Zeilen, die mit # beginnen, werden übersprungen; eine
Byte-Reihenfolge-Markierung (BOM) am Anfang einer Datei ebenso. Jedes Rätsel wird
geladen wie mit "Öffnen": Ziffer für Ziffer als Startwert durch die Eingabe-Überprüfung;
abgelehnte Ziffern werden auf der Standardfehlerausgabe gemeldet und bleiben weg.

Optionen:
  --loesungen N|*      Anzahl der zu bestimmenden Lösungen, * für alle (Vorgabe 1)
  --pruefungen LISTE   die eigenen Prüfverfahren als Nummern 1-14, mit Kommas und
                       Bereichen, etwa 1-7,10 (Vorgabe 1-3; leer: keines)
  --alle-pruefungen    "Probieren auf Basis aller Prüfverfahren": Raten mit allen 14
  --jobs N             N Rätsel gleichzeitig lösen (Vorgabe: die Anzahl der Prozessoren);
                       die Zeilen bleiben in der Reihenfolge der Eingabe
  --json               je Rätsel ein JSON-Objekt mit allen Varianten statt der Zeile
  --weg                der Lösungsweg: die Schritte der Stufe, die das Rätsel entscheidet
  --weiter             mit --weg (schließt es ein): wo die 14 Prüfverfahren nicht weiterkommen,
                       geht der Weg mit den weiteren Verfahren weiter, bevor er rät
  --schnell            nur Anzahl und erste Lösung (Spalten 3 und 5, dieselben wie ohne), durch
                       einen schnelleren eigenen Löser statt der Leiter und des Ratens von
                       "Lösen"; die Spalten 2, 4 und 7 zeigen -. Nicht mit --json, --weg, --weiter
  --version            die Versionsnummer
  --help               diese Hilfe

Ausgabe je Rätsel, durch Tabulatoren getrennt, jede Zeile sofort, sobald sie an der Reihe ist:
  1 das Rätsel; 2 der Text der letzten Stufe (etwa "Konv.Loesungsvers.(2.Stufe)-> Eindeutige
  Lösung"); 3 die Anzahl der Lösungen; 4 die Anzahl der beim Raten bewerteten Zweige; 5 die
  erste gefundene Lösung (81 Ziffern) oder -; 6 die Dauer der Lösung in Mikrosekunden; 7 die
  Stufe, die das Rätsel entschieden hat (1-5, 6 wenn geraten werden musste, 0 bei einem
  Widerspruch); 8 die Anzahl der abgelehnten Vorgaben. Mit --weg folgen 9-22 die Anzahl der
  Schritte jedes der 14 Prüfverfahren und 23 die Nummer des schwersten benutzten (0: keines).
  Mit --weiter folgen 24 die Anzahl der Schritte der weiteren Verfahren, 25 die Nummer des
  schwersten benutzten (0: keines) und 26 eine 1, wenn der Weg noch im Raten endet, sonst 0.
Lösungen nach der ersten werden nur gezählt, nicht aufbewahrt: der Speicherbedarf bleibt
auch mit --loesungen '*' gleich.

Mit --json enthält jedes Objekt dieselben Felder (puzzle, leiter, AnzLoes, zweige,
erste_loesung, mikrosekunden, stufe, abgelehnt) und die Liste "varianten": je Variante
LoesNummer, LoesText, Loesung, Setzungen (81 Ziffern), Optionen (81 Ziffernfolgen) und
Farben (81 Farbcodes). Bei 10000 Varianten wird die Lösungssuche eines Rätsels abgebrochen
und gemeldet. Mit --weg kommt die Liste "weg" hinzu: je Schritt pruefung (1-14, 0 für ein
Feld mit nur einer Option), stufe, felder ([Zeile, Spalte]), ziffern, gestrichen (je Feld
und Ziffern) und gesetzt; endet der Weg mit Raten, zuletzt {"stufe":6,"raten":[Zeile, Spalte]}.
Mit --weiter nennt ein Schritt eines weiteren Verfahrens dieses (verfahren: Nummer ab 15 wie
in pruefung, und sein Name) und eine Kette ihre Glieder (kette: je Glied von und nach als
ziffer und felder, dazu stark).

Während eines langen Laufs zeigt die Standardfehlerausgabe den Fortschritt, wenn sie ein
Terminal ist.

Rückgabewert 1: eine Zeile war kein Rätsel (sie wird mit Datei und Zeilennummer gemeldet und
übersprungen), eine Vorgabe wurde abgelehnt, ein Rätsel erreichte mit --json 10000 Varianten,
oder Lesen oder Schreiben schlug fehl. Falsche Optionen ergeben den Rückgabewert 2. Strg+C
(SIGINT) und SIGTERM beenden den Lauf, sobald die gerade geschriebene Zeile fertig ist, mit 130
und 143.

Neue Rätsel statt Lösungen: gitterlupe-batch --erzeugen N [--stufe K] [--symmetrisch] [--saat S]
schreibt N Rätsel mit genau einer Lösung, die "Lösen" mit der K. Stufe löst (1-5, 6: mit
Raten), je eine Zeile in dem Format, das dieses Programm liest.
)";

namespace {

// "1-7,10" -> boxes 1..7 and 10; nothing when the list is malformed.
std::optional<std::array<bool, 15>> LiesPruefliste(std::string_view text) {
  // Index 0 stays false, as the checks count from 1. An empty text skips the loop and gives a
  // valid list with every check off, which is what "--pruefungen=" asks for.
  std::array<bool, 15> an{};
  std::size_t i = 0;
  // Reads up to three digits from i on and leaves i behind them; -1 means no digit or a number
  // outside 1-14. The limit keeps n from overflowing on a long run of digits: "0012" is read as 1,
  // and the list is then refused because the 2 is no comma.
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
      // One test for two cases: a failed second number is -1 and so below von, and a falling range
      // such as "7-3" is refused. "5-5" passes as the single check 5.
      if (bis < von) return std::nullopt;
    }
    for (int nr = von; nr <= bis; ++nr) an[std::size_t(nr)] = true;
    // The test also steps over the comma. For "1-7,10" the first round sets 1 to 7 and leaves i on
    // the 1 of 10; the second sets 10 and reaches the end.
    if (i < text.size() && text[i++] != ',') return std::nullopt;
    // Without this "1," would end the loop as a complete list. A doubled comma, as in "1,,3",
    // already fails in zahl().
    if (i == text.size() && text.back() == ',') return std::nullopt;
  }
  return an;
}

// A positive decimal number of at most `stellen` digits, or nothing.
std::optional<long> PositiveZahl(const std::string& t, std::size_t stellen) {
  // std::stol throws when the number does not fit, so stellen must stay small enough for a long.
  // The callers pass 9 and 4, and 999999999 fits even in 32 bits.
  if (t.empty() || t.size() > stellen) return std::nullopt;
  for (char c : t)
    if (c < '0' || c > '9') return std::nullopt;
  const long n = std::stol(t);
  return n >= 1 ? std::optional<long>(n) : std::nullopt;
}

}  // namespace

// Options may come in any order and between file names. A repeated option replaces its earlier
// value, so a second --pruefungen does not add to the first. A wrong argument is an error even
// when --help stands before it.
Befehlszeile LiesOptionen(const std::vector<std::string>& args) {
  Befehlszeile b;
  Einstellungen& e = b.E;
  const auto fehler = [&](std::string text) {
    b.Art = Aufruf::Fehler;
    b.Fehler = std::move(text);
    return b;
  };
  bool hilfe = false, version = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    std::optional<std::string> wert;
    // Splits "--jobs=4" at the first '='. A file name such as "a=b.txt" lacks the dashes and stays
    // whole.
    if (a.rfind("--", 0) == 0 && a.find('=') != std::string::npos) {
      wert = a.substr(a.find('=') + 1);
      a = a.substr(0, a.find('='));
    }
    // Takes the next argument whatever it looks like and moves i past it. In "--jobs --json" the
    // text "--json" is therefore tried as the number and refused.
    const auto brauche = [&]() -> std::optional<std::string> {
      if (wert) return wert;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    if (a == "--help" || a == "-h") {
      hilfe = true;
    } else if (a == "--version" && !wert) {
      // The options without a value test !wert, so that "--version=1" ends as an unknown option
      // instead of having its value ignored.
      version = true;
    } else if (a == "--json" && !wert) {
      e.Json = true;
    } else if (a == "--weg" && !wert) {
      e.Weg = true;
    } else if (a == "--weiter" && !wert) {
      // Weg is set too, so code that tests Weg alone covers --weiter, as the conflict test with
      // --schnell below does.
      e.Weg = e.Weiter = true;
    } else if (a == "--schnell" && !wert) {
      e.Schnell = true;
    } else if (a == "--alle-pruefungen" && !wert) {
      e.Alle = true;
    } else if (a == "--loesungen") {
      const auto w = brauche();
      if (!w || (*w != "*" && !PositiveZahl(*w, 9)))
        return fehler("--loesungen erwartet eine Zahl ab 1 oder *");
      // Stays text because "*" is a valid limit; otherwise it is a number from 1 to 999999999.
      e.Grenze = *w;
    } else if (a == "--jobs") {
      const auto w = brauche();
      const auto n = w ? PositiveZahl(*w, 4) : std::nullopt;
      // Four digits still allow 9999, hence the separate upper limit.
      if (!n || *n > 1024) return fehler("--jobs erwartet eine Zahl von 1 bis 1024");
      e.Jobs = int(*n);
    } else if (a == "--pruefungen") {
      const auto w = brauche();
      const auto liste = w ? LiesPruefliste(*w) : std::nullopt;
      if (!liste) return fehler("--pruefungen erwartet Nummern 1-14 mit Kommas und Bereichen, etwa 1-7,10");
      e.Pruefungen = *liste;
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" is too short for this branch and is kept as a file name, meaning standard
      // input. args[i] shows the option with its value, which a has lost.
      return fehler("unbekannte Option " + args[i]);
    } else {
      e.Dateien.push_back(a);
    }
  }
  // The fast count records no variant and no step, so there is nothing for these to show.
  if (e.Schnell && (e.Json || e.Weg) && !hilfe && !version)
    return fehler("--schnell geht nicht mit --json, --weg oder --weiter");
  // Help wins over the version, and either one wins over the --schnell conflict above.
  if (hilfe)
    b.Art = Aufruf::Hilfe;
  else if (version)
    b.Art = Aufruf::Version;
  if (e.Dateien.empty()) e.Dateien.push_back("-");
  // Jobs is 0 only when --jobs was not given, since the option refuses 0. hardware_concurrency()
  // may return 0 when the count is unknown; max then gives one job.
  if (e.Jobs == 0) e.Jobs = int(std::max(1u, std::thread::hardware_concurrency()));
  return b;
}
