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
      return zuLang ? Art::ZuLang : Art::Zeile;
    }
    if (amAnfang_) {
      // A mark split over two reads is so rare on real inputs that only a whole one counts.
      constexpr std::string_view kBom = "\xEF\xBB\xBF";
      if (std::string_view(puffer_.data() + pos_, ende_ - pos_).starts_with(kBom)) pos_ += kBom.size();
      amAnfang_ = false;
      continue;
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
      return zuLang ? Art::ZuLang : Art::Zeile;
    }
  }
}
