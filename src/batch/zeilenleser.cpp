#include "zeilenleser.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>

Zeilenleser::Zeilenleser(int fd) : lesen_([fd](char* ziel, std::size_t n) { return ::read(fd, ziel, n); }) {}

bool Zeilenleser::Fuellen() {
  if (eingabeZuEnde_) return false;
  for (;;) {
    const ssize_t n = lesen_(puffer_.data(), puffer_.size());
    if (n > 0) {
      pos_ = 0;
      ende_ = std::size_t(n);
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fehlernummer_ = errno;
    eingabeZuEnde_ = true;
    return false;
  }
}

Zeilenleser::Art Zeilenleser::Naechste(std::string& zeile) {
  using Textdatei::kBom;
  // The mark is taken from the first line rather than the first read, so that a mark split over
  // two reads of a pipe is found as well; the first line has room for it.
  const std::size_t grenze = kMaxZeile + (erste_ ? kBom.size() : 0);
  zeile.clear();
  bool zuLang = false, gelesen = false, zeilenende = false;
  for (;;) {
    if (pos_ == ende_ && !Fuellen()) {
      if (fehlernummer_ != 0) return Art::Fehler;
      if (!gelesen) return Art::Ende;
      break;
    }
    std::string_view rest(puffer_.data() + pos_, ende_ - pos_);
    const Textdatei::Zeilentrenner::Stueck stueck = trenner_.Naechstes(rest);
    pos_ = ende_ - rest.size();
    gelesen = gelesen || !stueck.text.empty() || stueck.zeilenende;
    if (!zuLang && zeile.size() + stueck.text.size() <= grenze) {
      zeile.append(stueck.text);
    } else {
      zuLang = true;
      zeile.clear();
    }
    if ((zeilenende = stueck.zeilenende)) break;
  }
  if (erste_ && std::string_view(zeile).starts_with(kBom)) {
    zeile.erase(0, kBom.size());
    // An input of nothing but the mark holds no line.
    if (zeile.empty() && !zeilenende) return Art::Ende;
  }
  erste_ = false;
  if (zeile.size() > kMaxZeile) zuLang = true;
  if (zuLang) zeile.clear();
  return zuLang ? Art::ZuLang : Art::Zeile;
}
