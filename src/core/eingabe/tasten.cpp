/*
 * Translates key names into commands, digits or board letters, and supplies the menu titles. The
 * look-ups compare whole strings exactly and return nullopt for a key they do not know, so a
 * caller can try one after another.
 */
#include "eingabe/tasten.h"

#include "notizen/notizen.h"

// The first matching entry wins; an empty key name matches nothing, not even an entry whose Tasten
// is empty.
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
    case Menue::Ansicht:
      return "&Ansicht";
    case Menue::Hilfe:
      return "&Hilfe";
  }
  return "";
}

// Drops every '&', so "&Datei" becomes "Datei".
std::string OhneKuerzelzeichen(std::string_view text) {
  std::string ohne;
  for (char c : text)
    if (c != '&') ohne += c;
  return ohne;
}

namespace {
// The digit of a modifier with a digit key ("Ctrl+5" with "Ctrl+": 5).
std::optional<int> ZifferMit(std::string_view tasten, std::string_view mit) {
  // The length check allows exactly one character after the modifier: "Ctrl+12" is refused, and
  // back() has something to read.
  if (tasten.size() != mit.size() + 1 || !tasten.starts_with(mit)) return std::nullopt;
  const char c = tasten.back();
  if (c < '0' || c > '9') return std::nullopt;
  return c - '0';
}
}  // namespace

std::optional<int> MarkierungsTaste(std::string_view tasten) {
  return ZifferMit(tasten, "Ctrl+");
}

std::optional<int> FarbTaste(std::string_view tasten) {
  const auto k = ZifferMit(tasten, "Alt+");
  // 0 passes, so "Alt+0" yields the value 0, which differs from no result.
  if (!k || *k > kAnzNotizfarben) return std::nullopt;
  return k;
}

// Del and Backspace give the same letter; with a modifier, as in "Ctrl+Left", nothing matches.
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
