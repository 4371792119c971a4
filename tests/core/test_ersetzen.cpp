// What a save leaves behind and keeps: the temporary file of a save that was killed, the access
// control list and the extended attributes of the file it replaces, and the reason a save or a
// read failed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include "test_datei_hilfe.h"
#include "textdatei/fehlergrund.h"
#include "textdatei/textdatei.h"

namespace {

std::vector<std::string> TempDateien(const TempOrdner& t) {
  std::vector<std::string> namen;
  for (const auto& e : std::filesystem::directory_iterator(t.Pfad()))
    if (e.path().filename().string().starts_with(".gitterlupe-")) namen.push_back(e.path().filename());
  return namen;
}

// A save killed between creating its temporary file and renaming it; the next save into the folder
// removes what it left, and leaves the temporary file of a process that still runs.
TEST(Ersetzen, NaechstesSpeichernRaeumtAufWasEinGetoeteterLiess) {
  TempOrdner t;
  const int beobachter = ::inotify_init1(IN_CLOEXEC);
  ASSERT_GE(beobachter, 0);
  ASSERT_GE(::inotify_add_watch(beobachter, t.Pfad().c_str(), IN_CREATE), 0);
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    // Large enough that writing and syncing it outlasts the kill.
    Textdatei::Ersetzen(t.Datei("gross.txt"), std::string(std::size_t(64) << 20, 'x'));
    ::_exit(0);
  }
  alignas(inotify_event) char ereignis[sizeof(inotify_event) + 256];
  ASSERT_GT(::read(beobachter, ereignis, sizeof ereignis), 0);
  ::kill(kind, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  ::close(beobachter);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save ended before the kill";
  const std::vector<std::string> geblieben = TempDateien(t);
  ASSERT_EQ(geblieben.size(), 1u);
  EXPECT_NE(geblieben[0].find("-" + std::to_string(kind) + "-"), std::string::npos) << geblieben[0];

  // The same name with the number of a process that runs: another window, in the middle of a save.
  std::string lebend = geblieben[0];
  lebend.replace(lebend.find("-" + std::to_string(kind) + "-"), std::to_string(kind).size() + 2,
                 "-" + std::to_string(::getppid()) + "-");
  SchreibeBytes(t.Datei(lebend), "halb");
  ASSERT_TRUE(Textdatei::Schreiben(t.Datei("klein.txt"), {"neu"}));
  EXPECT_EQ(TempDateien(t), std::vector<std::string>{lebend});
  EXPECT_FALSE(std::filesystem::exists(t.Datei("gross.txt")));
}

// An access control list that grants one other user, and a user attribute: both stay, and the
// owning group gets nothing more than it had.
TEST(Ersetzen, BehaeltZugriffslisteUndErweiterteAttribute) {
  TempOrdner t;
  const std::string pfad = t.Datei("geteilt.txt");
  SchreibeBytes(pfad, "alt");
  // user::rw-, user:65534:rw-, group::---, mask::rw-, other::--- as the kernel stores it.
  const auto eintrag = [](uint16_t art, uint16_t rechte, uint32_t id) {
    std::string e(8, '\0');
    const uint8_t b[8] = {uint8_t(art), uint8_t(art >> 8), uint8_t(rechte),   uint8_t(rechte >> 8),
                          uint8_t(id),  uint8_t(id >> 8),  uint8_t(id >> 16), uint8_t(id >> 24)};
    for (int i = 0; i < 8; ++i) e[std::size_t(i)] = char(b[i]);
    return e;
  };
  const std::string acl = std::string("\x02\0\0\0", 4) + eintrag(0x01, 6, ~0u) + eintrag(0x02, 6, 65534) +
                          eintrag(0x04, 0, ~0u) + eintrag(0x10, 6, ~0u) + eintrag(0x20, 0, ~0u);
  if (::setxattr(pfad.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
      ::setxattr(pfad.c_str(), "user.herkunft", "archiv", 6, 0) != 0)
    GTEST_SKIP() << "the file system of the temporary folder has no access control lists";
  struct stat vorher {};
  ASSERT_EQ(::stat(pfad.c_str(), &vorher), 0);

  ASSERT_TRUE(Textdatei::Schreiben(pfad, {"neu"}));
  EXPECT_EQ(LiesBytes(pfad), "neu\r\n");
  char wert[256];
  const ssize_t n = ::getxattr(pfad.c_str(), "system.posix_acl_access", wert, sizeof wert);
  ASSERT_GT(n, 0);
  EXPECT_EQ(std::string(wert, std::size_t(n)), acl);
  const ssize_t m = ::getxattr(pfad.c_str(), "user.herkunft", wert, sizeof wert);
  EXPECT_EQ(std::string(wert, std::size_t(m > 0 ? m : 0)), "archiv");
  struct stat nachher {};
  ASSERT_EQ(::stat(pfad.c_str(), &nachher), 0);
  EXPECT_EQ(nachher.st_mode & 07777, vorher.st_mode & 07777);
}

// The reason of a failed read or save, as the notices name it.
TEST(Ersetzen, FehlerNennenDenGrundDesSystems) {
  TempOrdner t;
  SchreibeBytes(t.Datei("datei"), "x");
  std::filesystem::create_directory(t.Datei("ordner"));
  struct Fall {
    const char* was;
    std::string pfad;
    int lesen, schreiben;
  };
  const std::vector<Fall> faelle = {
      {"fehlt", t.Datei("fehlt/raetsel.txt"), ENOENT, ENOENT},
      {"Ordner", t.Datei("ordner"), EISDIR, EISDIR},
      {"Datei als Ordner", t.Datei("datei/raetsel.txt"), ENOTDIR, ENOTDIR},
      {"Gerät", "/dev/null", Textdatei::kKeineGewoehnlicheDatei, Textdatei::kKeineGewoehnlicheDatei},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    int nummer = 0;
    EXPECT_FALSE(Textdatei::Lesen(f.pfad, &nummer));
    EXPECT_EQ(nummer, f.lesen);
    const Textdatei::Ergebnis e = Textdatei::Schreiben(f.pfad, {"neu"});
    EXPECT_EQ(e.art, Textdatei::Ergebnis::Art::Fehler);
    EXPECT_EQ(e.fehlernummer, f.schreiben);
  }
  EXPECT_EQ(Textdatei::SchreibfehlerText("/x", {Textdatei::Ergebnis::Art::Fehler, {}, EISDIR}),
            "Die Datei /x\rkonnte nicht geschrieben werden.\rEine vorhandene Datei dieses Namens bleibt "
            "unverändert.\rGrund: Ist ein Ordner.");
  EXPECT_EQ(Textdatei::GrundZeile(0), "");
  EXPECT_EQ(Textdatei::Fehlergrund(EFBIG), "Datei zu groß");
  EXPECT_EQ(Textdatei::Fehlergrund(EACCES), "Zugriff verweigert");
}

}  // namespace
