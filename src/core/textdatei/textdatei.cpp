#include "textdatei/textdatei.h"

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
  if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  Zeilentrenner trenner;
  while (!text.empty()) f(trenner.Naechstes(text).text);
}

bool AllesSchreiben(int fd, std::string_view text) {
  std::size_t geschrieben = 0;
  while (geschrieben < text.size()) {
    const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    geschrieben += std::size_t(n);
  }
  return true;
}

// The file a save replaces: symbolic links are followed to the file they name, which need not
// exist yet; nothing for a chain of links longer than the system follows itself.
std::optional<std::filesystem::path> Ziel(std::filesystem::path pfad) {
  for (int i = 0; i < 40; ++i) {
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return pfad;
    std::error_code ec;
    const std::filesystem::path weiter = std::filesystem::read_symlink(pfad, ec);
    if (ec) return std::nullopt;
    pfad = weiter.is_absolute() ? weiter : pfad.parent_path() / weiter;
  }
  return std::nullopt;
}

// Whether the user may not write an existing file. The system decides for everyone but root, whom
// it lets write any file; for root, a file whose owner may not write it counts as write-protected,
// as "chmod a-w" means it to be.
bool Schreibgeschuetzt(const std::filesystem::path& datei, const struct stat& st) {
  if (::geteuid() == 0) return (st.st_mode & S_IWUSR) == 0;
  return ::faccessat(AT_FDCWD, datei.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// Whether the user may not create a file in the folder, by the rules of Schreibgeschuetzt: root
// may, unless the folder lies on a read-only disk or its owner may not write it.
bool OrdnerSchreibgeschuetzt(const std::filesystem::path& ordner) {
  if (::faccessat(AT_FDCWD, ordner.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return errno == EACCES || errno == EROFS;
  struct stat st {};
  return ::geteuid() == 0 && ::stat(ordner.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

// Gives the new file the permissions and the group of the file it replaces, and where root
// replaces someone else's file, the owner; a new file gets the usual permissions. An ordinary user
// may give a file only one of the user's own groups: for any other the file keeps the user's.
bool RechteUebernehmen(int fd, const struct stat* alt) {
  if (!alt) {
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return ::fchmod(fd, 0666 & ~maske) == 0;
  }
  if (::geteuid() == 0) {
    if (::fchown(fd, alt->st_uid, alt->st_gid) != 0) return false;
  } else if (::fchown(fd, uid_t(-1), alt->st_gid) != 0 && errno != EPERM) {
    return false;
  }
  return ::fchmod(fd, alt->st_mode & 07777) == 0;
}

// Syncs a folder, so that a rename in it survives a power loss. Some file systems cannot sync a
// folder at all; there nothing more can be done.
bool OrdnerSichern(int ordnerFd) {
  return ::fsync(ordnerFd) == 0 || errno == EINVAL;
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

std::optional<std::vector<std::string>> Lesen(const std::string& pfad) {
  const std::optional<std::string> text = Inhalt(pfad);
  if (!text) return std::nullopt;
  std::size_t anzahl = 0;
  JedeZeile(*text, [&anzahl](std::string_view) { ++anzahl; });
  if (anzahl > kMaxZeilen) return std::nullopt;
  return InZeilen(*text);
}

Ergebnis Ersetzen(const std::string& pfad, std::string_view inhalt) {
  namespace fs = std::filesystem;
  const Ergebnis kFehler{Ergebnis::Art::Fehler};
  const std::optional<fs::path> ziel = Ziel(pfad);
  if (!ziel) return kFehler;
  struct stat alt {};
  const bool vorhanden = ::lstat(ziel->c_str(), &alt) == 0;
  if (!vorhanden && errno != ENOENT) return kFehler;
  // Renaming over a device or a pipe would replace the node itself.
  if (vorhanden && !S_ISREG(alt.st_mode)) return kFehler;
  if (vorhanden && Schreibgeschuetzt(*ziel, alt)) return Ergebnis{Ergebnis::Art::Schreibgeschuetzt};

  const fs::path ordner = ziel->has_parent_path() ? ziel->parent_path() : fs::path(".");
  if (OrdnerSchreibgeschuetzt(ordner)) {
    std::error_code ec;
    const fs::path voll = fs::absolute(ordner, ec);
    return Ergebnis{Ergebnis::Art::OrdnerSchreibgeschuetzt, (ec ? ordner : voll).lexically_normal().string()};
  }
  const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ordnerFd < 0) return kFehler;
  // Short and of its own, so that a name up to the longest the system allows can be saved.
  std::string temp = (ordner / ".gitterlupe-XXXXXX").string();
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  bool gut = fd >= 0;
  if (gut) {
    gut = RechteUebernehmen(fd, vorhanden ? &alt : nullptr) && AllesSchreiben(fd, inhalt) && ::fsync(fd) == 0;
    gut = ::close(fd) == 0 && gut;
    gut = gut && ::rename(temp.c_str(), ziel->c_str()) == 0;
    if (!gut) ::unlink(temp.c_str());
    gut = gut && OrdnerSichern(ordnerFd);
  }
  ::close(ordnerFd);
  return gut ? Ergebnis{Ergebnis::Art::Geschrieben} : kFehler;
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
