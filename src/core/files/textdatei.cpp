#include "files/textdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace Textdatei {

namespace {

// Reads the whole of a regular file, refusing more than kMaxBytes. Devices and pipes are refused
// too: they may never end. Opening does not wait for a pipe's writer.
std::optional<std::string> Inhalt(const std::string& pfad) {
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> text;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && std::size_t(st.st_size) <= kMaxBytes) {
    std::string puffer(std::size_t(st.st_size) + 1, '\0');
    std::size_t gelesen = 0;
    bool fehler = false;
    // The file may have grown since fstat; one byte of room shows that it is now too large.
    while (gelesen < puffer.size()) {
      const ssize_t n = ::read(fd, puffer.data() + gelesen, puffer.size() - gelesen);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fehler = true;
      if (n <= 0) break;
      gelesen += std::size_t(n);
    }
    if (!fehler && gelesen < puffer.size()) {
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
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::size_t anfang = 0;
  while (anfang < text.size()) {
    const std::size_t ende = text.find_first_of("\r\n", anfang);
    if (ende == std::string_view::npos) {
      f(text.substr(anfang));
      return;
    }
    f(text.substr(anfang, ende - anfang));
    anfang = ende + (text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n' ? 2 : 1);
  }
}

bool AllesSchreiben(int fd, const std::string& text) {
  std::size_t geschrieben = 0;
  while (geschrieben < text.size()) {
    const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    geschrieben += std::size_t(n);
  }
  return true;
}

// The permissions the new file gets: those of the file it replaces, else the usual ones for a
// new file.
mode_t Rechte(const std::filesystem::path& ziel) {
  struct stat st {};
  if (::stat(ziel.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  const mode_t maske = ::umask(0);
  ::umask(maske);
  return 0666 & ~maske;
}

}  // namespace

std::vector<std::string> InZeilen(std::string_view text) {
  std::vector<std::string> zeilen;
  JedeZeile(text, [&zeilen](std::string_view zeile) { zeilen.emplace_back(zeile); });
  return zeilen;
}

std::optional<std::vector<std::string>> Lesen(const std::string& pfad) {
  const std::optional<std::string> text = Inhalt(pfad);
  if (!text) return std::nullopt;
  std::size_t anzahl = 0;
  JedeZeile(*text, [&anzahl](std::string_view) { ++anzahl; });
  if (anzahl > kMaxZeilen) return std::nullopt;
  return InZeilen(*text);
}

bool Schreiben(const std::string& pfad, const std::vector<std::string>& zeilen) {
  std::string text;
  for (const std::string& zeile : zeilen) {
    std::size_t start = text.size();
    text += zeile;
    for (std::size_t i = start; i < text.size(); ++i)
      if (text[i] == '\r' || text[i] == '\n') text[i] = ' ';
    text += "\r\n";
  }

  namespace fs = std::filesystem;
  fs::path ziel(pfad);
  std::error_code ec;
  // Through a symbolic link the link stays and the file it names gets the new content.
  if (fs::is_symlink(ziel, ec)) {
    const fs::path echt = fs::canonical(ziel, ec);
    if (!ec) ziel = echt;
  }
  const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
  std::string temp = (ordner / ("." + ziel.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  bool gut = ::fchmod(fd, Rechte(ziel)) == 0 && AllesSchreiben(fd, text) && ::fsync(fd) == 0;
  gut = ::close(fd) == 0 && gut;
  gut = gut && ::rename(temp.c_str(), ziel.c_str()) == 0;
  if (!gut) ::unlink(temp.c_str());
  return gut;
}

std::string SchreibfehlerText(const std::string& pfad) {
  return "Die Datei " + pfad +
         "\rkonnte nicht geschrieben werden.\rEine vorhandene Datei dieses Namens bleibt unverändert.";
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
