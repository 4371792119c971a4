/*
 * Writes digits and marks as an aligned text grid and reads such grids back. Schreibe first turns
 * all cells into text to find the widest one, then pads each cell to that width. Lies skips blank
 * and separator lines, turns bars and tabs into spaces and hands each token to Feld. The first
 * fault ends the reading with a message, so a caller gets all 81 cells or none.
 */
#include "notizen/notiztext.h"

#include <algorithm>
#include <vector>

namespace Notiztext {

namespace {
std::string Feldtext(Maske m) {
  std::string t;
  for (int d = 1; d <= 9; ++d)
    if (m & Bit(d)) t += char('0' + d);
  return t.empty() ? "." : t;
}

// ".---.---.---." with the corner characters of its place: top, between bands, bottom.
std::string Trennlinie(std::size_t breite, char rand, char mitte) {
  // Three cells of breite + 1 characters each and the space before the bar: at width 3 that makes
  // 13 dashes, as long as the stretch between two bars in a row.
  const std::string strecke(3 * (breite + 1) + 1, '-');
  return std::string(1, rand) + strecke + mitte + strecke + mitte + strecke + rand + '\n';
}

bool IstTrennlinie(std::string_view zeile) {
  bool strich = false;
  for (char c : zeile) {
    if (c == '-' || c == '=')
      strich = true;
    else if (std::string_view("+.:'*| \t").find(c) == std::string_view::npos)
      return false;
  }
  // Without a dash or equals sign the line is no separator: a row such as "| . . . | . . . | . . .
  // |" has only permitted characters, yet holds nine empty cells.
  return strich;
}

bool IstLeer(std::string_view zeile) {
  return zeile.find_first_not_of(" \t") == std::string_view::npos;
}

std::vector<std::string_view> Zeilen(std::string_view text) {
  std::vector<std::string_view> z;
  std::size_t anfang = 0;
  // Runs one past the end so that a last line without a line end is kept too. Text that does end
  // in one yields an extra empty entry, which Lies skips.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
    z.push_back(text.substr(anfang, i - anfang));
    // CR LF is one line end.
    if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
    anfang = i + 1;
  }
  return z;
}

// The cell of a token, or nothing with the reason in fehler.
std::optional<Maske> Feld(std::string_view token, std::string& fehler) {
  // A zero means empty only when it stands alone; inside a longer token it is refused below.
  if (token == "." || token == "0") return Maske(0);
  Maske m = 0;
  for (char c : token) {
    if (c < '1' || c > '9') {
      fehler = "„" + std::string(token) + "“ ist kein Feld";
      return std::nullopt;
    }
    if (m & Bit(c - '0')) {
      fehler = "„" + std::string(token) + "“ nennt eine Ziffer zweimal";
      return std::nullopt;
    }
    m |= Bit(c - '0');
  }
  return m;
}
}  // namespace

std::string Schreibe(const Brett& b, const Notizinhalt& n) {
  std::array<std::string, 81> feld;
  std::size_t breite = 1;
  for (int z = 1; z <= 9; ++z)
    for (int s = 1; s <= 9; ++s) {
      const int v = b.Setzungen[z][s];
      std::string& t = feld[std::size_t((z - 1) * 9 + s - 1)];
      t = v >= 1 && v <= 9 ? std::string(1, char('0' + v)) : Feldtext(n.Marken[z][s] & kAlleOptionen);
      breite = std::max(breite, t.size());
    }
  std::string text = Trennlinie(breite, '.', '.');
  for (int z = 1; z <= 9; ++z) {
    std::string zeile = "|";
    for (int s = 1; s <= 9; ++s) {
      const std::string& t = feld[std::size_t((z - 1) * 9 + s - 1)];
      zeile += ' ' + t + std::string(breite - t.size(), ' ');
      if (s % 3 == 0) zeile += " |";
    }
    text += zeile + '\n';
    if (z == 3 || z == 6) text += Trennlinie(breite, ':', '+');
  }
  return text + Trennlinie(breite, '\'', '\'');
}

Gelesen Lies(std::string_view text) {
  Zellen zellen{};
  int zeilen = 0;
  for (std::string_view zeile : Zeilen(text)) {
    if (IstLeer(zeile) || IstTrennlinie(zeile)) continue;
    if (++zeilen > 9) return {std::nullopt, "Der Text hat mehr als neun Zeilen mit Feldern."};
    const std::string nr = std::to_string(zeilen);
    std::string rest(zeile);
    std::replace(rest.begin(), rest.end(), '|', ' ');
    std::replace(rest.begin(), rest.end(), '\t', ' ');
    int felder = 0;
    std::size_t i = 0;
    while ((i = rest.find_first_not_of(' ', i)) != std::string::npos) {
      // For the last token find returns npos, which min turns into the length of the line.
      const std::size_t ende = std::min(rest.find(' ', i), rest.size());
      std::string fehler;
      const auto m = Feld(std::string_view(rest).substr(i, ende - i), fehler);
      if (!m) return {std::nullopt, "Zeile " + nr + ": " + fehler + "."};
      // Surplus tokens are counted but not stored: the message can then give the real number, and
      // a tenth token in row nine does not write to index 81.
      if (++felder <= 9) zellen[std::size_t((zeilen - 1) * 9 + felder - 1)] = *m;
      i = ende;
    }
    if (felder != 9)
      return {std::nullopt, "Zeile " + nr + " hat " + std::to_string(felder) + " Felder statt neun."};
  }
  // Text without a single row, such as an empty one, ends here with a count of 0.
  if (zeilen != 9)
    return {std::nullopt, "Der Text hat " + std::to_string(zeilen) + " Zeilen mit Feldern statt neun."};
  return {zellen, {}};
}

}  // namespace Notiztext
