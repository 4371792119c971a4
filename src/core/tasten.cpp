#include "tasten.h"

#include "gitterlupe.h"

std::optional<Kuerzel> KuerzelFuer(std::string_view tasten) {
  for (const KuerzelEintrag& k : kKuerzel)
    if (tasten == k.Tasten) return k.Befehl;
  return std::nullopt;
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
