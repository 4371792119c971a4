/*
 * Translates portable key names into shortcut commands, digits and the grid's letter keys by exact
 * string comparison, so spelling and the order of modifiers must match the tables. The lookups
 * keep no state and answer an unknown name with an empty optional. Sondertaste acts on the
 * program: it sends the letter found by BrettTaste through FormKeyPress and may then set the
 * active cell.
 */
#include "tasten.h"

#include "gitterlupe.h"

std::optional<Kuerzel> KuerzelFuer(std::string_view tasten) {
  for (const KuerzelEintrag& k : kKuerzel)
    if (!tasten.empty() && tasten == k.Tasten) return k.Befehl;
  return std::nullopt;
}

const char* MenueText(Menue m) {
  switch (m) {
    case Menue::Datei:
      return "&Datei";
    case Menue::Bearbeiten:
      return "&Bearbeiten";
    case Menue::Raetsel:
      return "&Rätsel";
    case Menue::Hilfe:
      return "&Hilfe";
  }
  return "";
}

std::string OhneKuerzelzeichen(std::string_view text) {
  std::string ohne;
  for (char c : text)
    if (c != '&') ohne += c;
  return ohne;
}

std::optional<int> MarkierungsTaste(std::string_view tasten) {
  constexpr std::string_view kStrg = "Ctrl+";
  // The length check leaves exactly one character behind the prefix: "Ctrl+7" gives 7, while
  // "Ctrl+10" and "Ctrl+" give nothing.
  if (tasten.size() != kStrg.size() + 1 || !tasten.starts_with(kStrg)) return std::nullopt;
  const char c = tasten.back();
  if (c < '0' || c > '9') return std::nullopt;
  return c - '0';
}

std::optional<char> BrettTaste(std::string_view tasten) {
  static constexpr std::array<std::pair<std::string_view, char>, 6> kTasten{{
      {"Left", 'a'},
      {"Right", 'd'},
      {"Up", 'w'},
      {"Down", 'y'},
      {"Del", 'l'},
      {"Backspace", 'l'},
  }};
  for (const auto& [name, buchstabe] : kTasten)
    if (tasten == name) return buchstabe;
  return std::nullopt;
}

bool Sondertaste(Gitterlupe& g, std::string_view tasten, const std::string& fokus) {
  const auto buchstabe = BrettTaste(tasten);
  if (!buchstabe) return false;
  const bool pfeil = *buchstabe != 'l';
  // Read before FormKeyPress runs, so that the decision below rests on the state in which the key
  // was pressed; a row or column of 0 means no active cell.
  const bool ohneAktive = g.B.Aktive_Zeile == 0 || g.B.Aktive_Spalte == 0;
  // Without an active cell a moving key changes nothing but still takes its whole path (the
  // automatic snapshot included); only then is the first cell made active.
  if (!g.FormKeyPress(std::string(1, *buchstabe), fokus)) return false;
  if (pfeil && ohneAktive) {
    g.SetzeAktiv(1, 1, true);
    g.O.BildGeaendert();
  }
  return true;
}
