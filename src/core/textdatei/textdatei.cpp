#include "textdatei/textdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "textdatei/fehlergrund.h"

namespace Textdatei {

namespace {

// Reads the whole of a regular file, refusing more than kMaxBytes. Devices and pipes are refused
// too: they may never end. Opening does not wait for a pipe's writer. fehlernummer tells why
// nothing came back.
std::optional<std::string> Inhalt(const std::string& pfad, int& fehlernummer) {
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    fehlernummer = errno;
    return std::nullopt;
  }
  struct stat st {};
  std::optional<std::string> text;
  if (::fstat(fd, &st) != 0) {
    fehlernummer = errno;
  } else if (S_ISDIR(st.st_mode)) {
    fehlernummer = EISDIR;
  } else if (!S_ISREG(st.st_mode)) {
    fehlernummer = kKeineGewoehnlicheDatei;
  } else if (std::size_t(st.st_size) > kMaxBytes) {
    fehlernummer = EFBIG;
  } else {
    std::string puffer(std::size_t(st.st_size) + 1, '\0');
    std::size_t gelesen = 0;
    // The file may have grown since fstat; one byte of room shows that it is now too large.
    while (gelesen < puffer.size()) {
      const ssize_t n = ::read(fd, puffer.data() + gelesen, puffer.size() - gelesen);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fehlernummer = errno;
      if (n <= 0) break;
      gelesen += std::size_t(n);
    }
    if (fehlernummer == 0 && gelesen == puffer.size()) fehlernummer = EFBIG;
    if (fehlernummer == 0) {
      puffer.resize(gelesen);
      text = std::move(puffer);
    }
  }
  ::close(fd);
  return text;
}

// Calls f for every line of text, by the rules of InZeilen.
template <typename F>
void JedeZeile(std::string_view text, F&& f) {
  if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  Zeilentrenner trenner;
  while (!text.empty()) f(trenner.Naechstes(text).text);
}

}  // namespace

Zeilentrenner::Stueck Zeilentrenner::Naechstes(std::string_view& rest) {
  if (nachCr_ && !rest.empty()) {
    nachCr_ = false;
    if (rest[0] == '\n') rest.remove_prefix(1);
  }
  const std::size_t ende = rest.find_first_of("\r\n");
  if (ende == std::string_view::npos) {
    const Stueck alles{rest, false};
    rest = {};
    return alles;
  }
  const Stueck zeile{rest.substr(0, ende), true};
  const bool cr = rest[ende] == '\r';
  rest.remove_prefix(ende + 1);
  // The LF of a CR LF is taken at once where it is at hand, so that a whole text never leaves a
  // lone LF for a call of its own; at the end of a part it may still come with the next one.
  if (cr && !rest.empty() && rest[0] == '\n')
    rest.remove_prefix(1);
  else
    nachCr_ = cr && rest.empty();
  return zeile;
}

std::vector<std::string> InZeilen(std::string_view text) {
  std::vector<std::string> zeilen;
  JedeZeile(text, [&zeilen](std::string_view zeile) { zeilen.emplace_back(zeile); });
  return zeilen;
}

std::optional<std::vector<std::string>> Lesen(const std::string& pfad, int* fehlernummer) {
  int fehler = 0;
  const std::optional<std::string> text = Inhalt(pfad, fehler);
  std::size_t anzahl = 0;
  if (text) JedeZeile(*text, [&anzahl](std::string_view) { ++anzahl; });
  if (anzahl > kMaxZeilen) fehler = EFBIG;
  if (fehlernummer) *fehlernummer = fehler;
  if (fehler != 0) return std::nullopt;
  return InZeilen(*text);
}

Ergebnis Schreiben(const std::string& pfad, const std::vector<std::string>& zeilen) {
  // Reading drops a byte-order mark at the start; one of the first line's own must survive that.
  std::string text = !zeilen.empty() && zeilen[0].starts_with(kBom) ? std::string(kBom) : std::string();
  for (const std::string& zeile : zeilen) {
    std::size_t start = text.size();
    text += zeile;
    for (std::size_t i = start; i < text.size(); ++i)
      if (text[i] == '\r' || text[i] == '\n') text[i] = ' ';
    text += "\r\n";
  }
  return Ersetzen(pfad, text);
}

std::string SchreibfehlerText(const std::string& pfad, Ergebnis ergebnis) {
  if (ergebnis.art == Ergebnis::Art::Schreibgeschuetzt)
    return "Die Datei " + pfad + "\rist schreibgeschützt und wurde nicht überschrieben.";
  if (ergebnis.art == Ergebnis::Art::OrdnerSchreibgeschuetzt)
    return "Die Datei " + pfad + "\rwurde nicht gespeichert: In den Ordner " + ergebnis.ordner +
           "\rdürfen Sie nicht schreiben.\rEine vorhandene Datei dieses Namens bleibt unverändert.";
  return "Die Datei " + pfad +
         "\rkonnte nicht geschrieben werden.\rEine vorhandene Datei dieses Namens bleibt unverändert." +
         GrundZeile(ergebnis.fehlernummer);
}

std::size_t ZeichenLaenge(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  const unsigned char c = static_cast<unsigned char>(text[pos]);
  std::size_t n = 1;
  if (c >= 0xC2 && c <= 0xDF)
    n = 2;
  else if (c >= 0xE0 && c <= 0xEF)
    n = 3;
  else if (c >= 0xF0 && c <= 0xF4)
    n = 4;
  if (n == 1 || n > text.size() - pos) return 1;
  for (std::size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 1;
  return n;
}

std::vector<std::string_view> Zeichen(std::string_view zeile, std::size_t hoechstens) {
  std::vector<std::string_view> zeichen;
  std::size_t pos = 0;
  while (zeichen.size() < hoechstens && pos < zeile.size()) {
    const std::size_t n = ZeichenLaenge(zeile, pos);
    zeichen.push_back(zeile.substr(pos, n));
    pos += n;
  }
  return zeichen;
}

std::string Gekuerzt(const std::string& zeile) {
  constexpr std::size_t kMaxZeichen = 300;
  const auto zeichen = Zeichen(zeile, kMaxZeichen + 1);
  if (zeichen.size() <= kMaxZeichen) return zeile;
  std::string kurz;
  for (std::size_t i = 0; i < kMaxZeichen; ++i) kurz += zeichen[i];
  return kurz + "…";
}

}  // namespace Textdatei
