/*
 * Trims blanks and line ends from an input line and sorts it: an empty or # line keeps the default
 * art, and Einzeilig::LiesZeile decides whether the rest is a puzzle.
 */
#include "raetselzeile.h"

namespace {

std::string Trimme(const std::string& z) {
  const auto anfang = z.find_first_not_of(" \t\r\n");
  if (anfang == std::string::npos) return {};
  return z.substr(anfang, z.find_last_not_of(" \t\r\n") - anfang + 1);
}

}  // namespace

Raetselzeile LiesRaetselzeile(const std::string& zeile) {
  Raetselzeile r;
  r.text = Trimme(zeile);
  if (r.text.empty() || r.text[0] == '#') return r;
  const auto ziffern = Einzeilig::LiesZeile(r.text);
  r.art = ziffern ? Raetselzeile::Art::Raetsel : Raetselzeile::Art::KeinRaetsel;
  if (ziffern) r.ziffern = *ziffern;
  return r;
}
