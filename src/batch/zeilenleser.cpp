#include "zeilenleser.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

bool Zeilenleser::Fuellen() {
  if (eingabeZuEnde_) return false;
  for (;;) {
    const ssize_t n = ::read(fd_, puffer_.data(), puffer_.size());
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
  zeile.clear();
  bool zuLang = false, gelesen = false;
  for (;;) {
    if (pos_ == ende_ && !Fuellen()) {
      if (fehlernummer_ != 0) return Art::Fehler;
      if (!gelesen) return Art::Ende;
      break;
    }
    gelesen = true;
    const char* anfang = puffer_.data() + pos_;
    const void* nl = std::memchr(anfang, '\n', ende_ - pos_);
    const std::size_t laenge = nl ? std::size_t(static_cast<const char*>(nl) - anfang) : ende_ - pos_;
    if (!zuLang && zeile.size() + laenge <= kMaxZeile) {
      zeile.append(anfang, laenge);
    } else {
      zuLang = true;
      zeile.clear();
    }
    pos_ += laenge;
    if (nl) {
      ++pos_;
      break;
    }
  }
  // Taken from the first line rather than the first read, so that a mark split over two reads of
  // a pipe is found as well.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (erste_ && std::string_view(zeile).starts_with(kBom)) zeile.erase(0, kBom.size());
  erste_ = false;
  return zuLang ? Art::ZuLang : Art::Zeile;
}
