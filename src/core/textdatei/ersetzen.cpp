// Saving by replacing: the bytes go to a temporary file in the target's folder, which takes over
// what the old file had (permissions, group, access control list, extended attributes) and is
// then renamed over it.

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "textdatei/fehlergrund.h"
#include "textdatei/textdatei.h"

namespace Textdatei {

namespace {

namespace fs = std::filesystem;

// Every temporary file of ours starts so; behind it come the host, the process and six letters
// of mkostemp, so that a later save can tell a file whose writer was killed.
constexpr std::string_view kTempAnfang = ".gitterlupe-";
constexpr std::size_t kZufall = 6;

// The first error number of a save: what the notice names.
struct Fehler {
  int nummer = 0;
  bool Merke(bool gut) {
    if (!gut && nummer == 0) nummer = errno != 0 ? errno : EIO;
    return gut;
  }
};

bool AllesSchreiben(int fd, std::string_view text) {
  std::size_t geschrieben = 0;
  while (geschrieben < text.size()) {
    const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    geschrieben += std::size_t(n);
  }
  return true;
}

// The host as a part of a file name: a folder may be shared over the network, and a process
// number means something only on its own host.
std::string Rechnername() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "unbekannt";
  std::string r;
  for (const char* c = name; *c && r.size() < 64; ++c)
    r += (std::isalnum(static_cast<unsigned char>(*c)) || *c == '.' || *c == '_') ? *c : '_';
  return r;
}

std::string TempPraefix() {
  return std::string(kTempAnfang) + Rechnername() + "-";
}

// Removes the temporary files in the folder that a process of this host left behind when it was
// killed during a save; those of running processes (also other windows of the program) stay.
void VerwaisteEntfernen(int ordnerFd) {
  const int fd = ::dup(ordnerFd);
  if (fd < 0) return;
  DIR* ordner = ::fdopendir(fd);
  if (!ordner) {
    ::close(fd);
    return;
  }
  const std::string praefix = TempPraefix();
  while (const dirent* e = ::readdir(ordner)) {
    const std::string_view name = e->d_name;
    if (!name.starts_with(praefix) || name.size() < praefix.size() + kZufall + 2) continue;
    const std::string_view mitte = name.substr(praefix.size(), name.size() - praefix.size() - kZufall - 1);
    if (name[name.size() - kZufall - 1] != '-' || mitte.empty() || mitte.size() > 9 ||
        mitte.find_first_not_of("0123456789") != std::string_view::npos)
      continue;
    const pid_t prozess = pid_t(std::stol(std::string(mitte)));
    struct stat st {};
    if (prozess <= 0 || prozess == ::getpid() || ::kill(prozess, 0) == 0 || errno != ESRCH) continue;
    if (::fstatat(ordnerFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      ::unlinkat(ordnerFd, e->d_name, 0);
  }
  ::closedir(ordner);
}

// The file a save replaces: symbolic links are followed to the file they name, which need not
// exist yet; nothing for a chain of links longer than the system follows itself.
std::optional<fs::path> Ziel(fs::path pfad) {
  for (int i = 0; i < 40; ++i) {
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return pfad;
    std::error_code ec;
    const fs::path weiter = fs::read_symlink(pfad, ec);
    if (ec) return std::nullopt;
    pfad = weiter.is_absolute() ? weiter : pfad.parent_path() / weiter;
  }
  errno = ELOOP;
  return std::nullopt;
}

// Whether the user may not write an existing file. The system decides for everyone but root, whom
// it lets write any file; for root, a file whose owner may not write it counts as write-protected,
// as "chmod a-w" means it to be.
bool Schreibgeschuetzt(const fs::path& datei, const struct stat& st) {
  if (::geteuid() == 0) return (st.st_mode & S_IWUSR) == 0;
  return ::faccessat(AT_FDCWD, datei.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// Whether the user may not create a file in the folder, by the rules of Schreibgeschuetzt: root
// may, unless the folder lies on a read-only disk or its owner may not write it.
bool OrdnerSchreibgeschuetzt(const fs::path& ordner) {
  if (::faccessat(AT_FDCWD, ordner.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return errno == EACCES || errno == EROFS;
  struct stat st {};
  return ::geteuid() == 0 && ::stat(ordner.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

// The access control list as the kernel stores it in "system.posix_acl_access": a version word,
// then entries of tag, permission and id (little-endian, 4 + 8 bytes each).
constexpr const char* kAclName = "system.posix_acl_access";

// What the owning group may do under the list: its own entry as far as the mask lets it; nothing
// when the list cannot be read.
mode_t GruppeUnterAcl(const std::string& acl) {
  constexpr uint16_t kGruppe = 0x04, kMaske = 0x10;
  uint16_t gruppe = 0, maske = 07;
  for (std::size_t i = 4; i + 8 <= acl.size(); i += 8) {
    const auto wort = [&acl](std::size_t at) {
      return uint16_t(uint8_t(acl[at]) | uint16_t(uint8_t(acl[at + 1])) << 8);
    };
    if (wort(i) == kGruppe) gruppe = wort(i + 2) & 07;
    if (wort(i) == kMaske) maske = wort(i + 2) & 07;
  }
  return mode_t(gruppe & maske) << 3;
}

// Copies the extended attributes of the old file, its access control list among them, as far as
// the file system and the user's rights let it. Returns the list when it could not be copied, so
// that the permissions can stay as narrow as the list made them.
std::optional<std::string> AttributeUebernehmen(const fs::path& alt, int fd) {
  std::optional<std::string> verlorenesAcl;
  const ssize_t laenge = ::llistxattr(alt.c_str(), nullptr, 0);
  if (laenge <= 0) return verlorenesAcl;
  std::string namen(std::size_t(laenge), '\0');
  const ssize_t n = ::llistxattr(alt.c_str(), namen.data(), namen.size());
  if (n <= 0) return verlorenesAcl;
  namen.resize(std::size_t(n));
  for (std::size_t pos = 0; pos < namen.size();) {
    const std::string name = namen.c_str() + pos;
    pos += name.size() + 1;
    const ssize_t groesse = ::lgetxattr(alt.c_str(), name.c_str(), nullptr, 0);
    if (groesse < 0) continue;
    std::string wert(std::size_t(groesse), '\0');
    const ssize_t g = ::lgetxattr(alt.c_str(), name.c_str(), wert.data(), wert.size());
    if (g < 0) continue;
    wert.resize(std::size_t(g));
    if (::fsetxattr(fd, name.c_str(), wert.data(), wert.size(), 0) != 0 && name == kAclName)
      verlorenesAcl = wert;
  }
  return verlorenesAcl;
}

// Gives the new file the permissions, the group, the access control list and the extended
// attributes of the file it replaces, and where root replaces someone else's file, the owner; a
// new file gets the usual permissions. An ordinary user may give a file only one of the user's own
// groups: for any other the file keeps the user's, and that group gets no rights on it.
bool RechteUebernehmen(int fd, const fs::path& ziel, const struct stat* alt) {
  if (!alt) {
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return ::fchmod(fd, 0666 & ~maske) == 0;
  }
  mode_t modus = alt->st_mode & 07777;
  if (::geteuid() == 0) {
    if (::fchown(fd, alt->st_uid, alt->st_gid) != 0) return false;
  } else if (::fchown(fd, uid_t(-1), alt->st_gid) != 0) {
    if (errno != EPERM) return false;
    modus &= ~mode_t(S_IRWXG | S_ISGID);
  }
  if (const auto acl = AttributeUebernehmen(ziel, fd))
    modus = (modus & ~mode_t(S_IRWXG)) | (GruppeUnterAcl(*acl) & modus);
  return ::fchmod(fd, modus) == 0;
}

// Syncs a folder, so that a rename in it survives a power loss. Some file systems cannot sync a
// folder at all; there nothing more can be done.
bool OrdnerSichern(int ordnerFd) {
  return ::fsync(ordnerFd) == 0 || errno == EINVAL;
}

}  // namespace

Ergebnis Ersetzen(const std::string& pfad, std::string_view inhalt) {
  const auto fehler = [](int nummer) { return Ergebnis{Ergebnis::Art::Fehler, {}, nummer}; };
  const std::optional<fs::path> ziel = Ziel(pfad);
  if (!ziel) return fehler(errno);
  struct stat alt {};
  const bool vorhanden = ::lstat(ziel->c_str(), &alt) == 0;
  if (!vorhanden && errno != ENOENT) return fehler(errno);
  // Renaming over a device or a pipe would replace the node itself.
  if (vorhanden && S_ISDIR(alt.st_mode)) return fehler(EISDIR);
  if (vorhanden && !S_ISREG(alt.st_mode)) return fehler(kKeineGewoehnlicheDatei);
  if (vorhanden && Schreibgeschuetzt(*ziel, alt)) return Ergebnis{Ergebnis::Art::Schreibgeschuetzt};

  const fs::path ordner = ziel->has_parent_path() ? ziel->parent_path() : fs::path(".");
  if (OrdnerSchreibgeschuetzt(ordner)) {
    std::error_code ec;
    const fs::path voll = fs::absolute(ordner, ec);
    return Ergebnis{Ergebnis::Art::OrdnerSchreibgeschuetzt, (ec ? ordner : voll).lexically_normal().string()};
  }
  const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ordnerFd < 0) return fehler(errno);
  VerwaisteEntfernen(ordnerFd);
  std::string temp =
      (ordner / (TempPraefix() + std::to_string(::getpid()) + "-" + std::string(kZufall, 'X'))).string();
  Fehler f;
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (f.Merke(fd >= 0)) {
    bool gut = f.Merke(RechteUebernehmen(fd, *ziel, vorhanden ? &alt : nullptr)) &&
               f.Merke(AllesSchreiben(fd, inhalt)) && f.Merke(::fsync(fd) == 0);
    gut = f.Merke(::close(fd) == 0) && gut;
    gut = gut && f.Merke(::rename(temp.c_str(), ziel->c_str()) == 0);
    if (!gut) ::unlink(temp.c_str());
    gut = gut && f.Merke(OrdnerSichern(ordnerFd));
  }
  ::close(ordnerFd);
  return f.nummer == 0 ? Ergebnis{Ergebnis::Art::Geschrieben} : fehler(f.nummer);
}

}  // namespace Textdatei
