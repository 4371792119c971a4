#include "eingabe/tasten.h"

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
