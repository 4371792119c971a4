#include "ausgabe.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

bool Ausgabe::Schreibe(std::string_view text) {
  if (fehlernummer_ != 0) return false;
  while (!text.empty()) {
    const ssize_t n = ::write(fd_, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fehlernummer_ = n < 0 ? errno : EIO;
      return false;
    }
    text.remove_prefix(std::size_t(n));
  }
  return true;
}

void Fortschritt::Melde(long fertig) {
  if (!an_) return;
  const Uhr::time_point jetzt = Uhr::now();
  if (sichtbar_ && jetzt - zuletzt_ < std::chrono::milliseconds(250)) return;
  zuletzt_ = jetzt;
  const double sekunden = std::chrono::duration<double>(jetzt - start_).count();
  const double rate = sekunden > 0 ? double(fertig) / sekunden : 0;
  std::string t = "\r" + std::to_string(fertig);
  if (gesamt_ >= 0) t += " von " + std::to_string(gesamt_);
  t += " Rätseln, " + std::to_string(long(rate + 0.5)) + "/s";
  if (gesamt_ >= fertig && rate > 0) {
    const long rest = long(double(gesamt_ - fertig) / rate + 0.5);
    char zeit[32];
    std::snprintf(zeit, sizeof zeit, ", noch %ld:%02ld", rest / 60, rest % 60);
    t += zeit;
  }
  t += "\033[K";
  std::fputs(t.c_str(), stderr);
  std::fflush(stderr);
  sichtbar_ = true;
}

void Fortschritt::Loesche() {
  if (!sichtbar_) return;
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  sichtbar_ = false;
}

void Melde(Fortschritt& f, const std::string& text) {
  f.Loesche();
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
}
