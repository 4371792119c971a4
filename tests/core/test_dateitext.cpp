// Reading text files into lines and writing them safely.

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_datei_hilfe.h"
#include "textdatei/textdatei.h"

namespace {

using Zeilen = std::vector<std::string>;

TEST(Textdatei, ZeilenendenUndRaender) {
  struct Fall {
    std::string text;
    Zeilen zeilen;
  };
  const Fall faelle[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"\xEF\xBB\xBF"
       "Kopf\r\nx",
       {"Kopf", "x"}},
      {std::string("a\0b\xFF\n", 5), {std::string("a\0b\xFF", 4)}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Textdatei::InZeilen(f.text), f.zeilen) << f.text;
}

TEST(Textdatei, SchreibtCrLfUndLiestGleichZurueck) {
  TempOrdner t;
  const std::string pfad = t.Datei("a.txt");
  const Zeilen zeilen{"Kommentar äöü", "", "123456789", "ende"};
  ASSERT_TRUE(Textdatei::Schreiben(pfad, zeilen));
  EXPECT_EQ(LiesBytes(pfad), "Kommentar äöü\r\n\r\n123456789\r\nende\r\n");
  EXPECT_EQ(Textdatei::Lesen(pfad), zeilen);
  EXPECT_EQ(t.Anzahl(), 1);  // no temporary file left behind

  // A first line that itself begins with a byte-order mark keeps it: reading drops only one.
  const Zeilen mitMarke{"\xEF\xBB\xBFKommentar", "x"};
  ASSERT_TRUE(Textdatei::Schreiben(pfad, mitMarke));
  EXPECT_EQ(Textdatei::Lesen(pfad), mitMarke);
}

TEST(Textdatei, ZeilenumbruchInnerhalbEinerZeileWirdLeerzeichen) {
  TempOrdner t;
  const std::string pfad = t.Datei("a.txt");
  ASSERT_TRUE(Textdatei::Schreiben(pfad, {"a\rb\nc", "d"}));
  EXPECT_EQ(Textdatei::Lesen(pfad), (Zeilen{"a b c", "d"}));
}

TEST(Textdatei, ErsetzenBehaeltRechteUndVerknuepfung) {
  TempOrdner t;
  const std::string echt = t.Datei("echt.txt"), link = t.Datei("link.txt");
  SchreibeBytes(echt, "alt\r\n");
  ::chmod(echt.c_str(), 0640);
  std::filesystem::create_symlink(echt, link);
  ASSERT_TRUE(Textdatei::Schreiben(link, {"neu"}));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(LiesBytes(echt), "neu\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(echt.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(Textdatei, FehlgeschlagenesSchreibenLaesstDieAlteDateiUnberuehrt) {
  TempOrdner t;
  // A folder of the chosen name cannot be replaced by a file.
  const std::string ordner = t.Datei("ordner.txt");
  std::filesystem::create_directory(ordner);
  SchreibeBytes(ordner + "/inhalt", "x");
  EXPECT_FALSE(Textdatei::Schreiben(ordner, {"neu"}));
  EXPECT_TRUE(std::filesystem::is_directory(ordner));
  EXPECT_EQ(LiesBytes(ordner + "/inhalt"), "x");

  EXPECT_FALSE(Textdatei::Schreiben(t.Datei("fehlt/a.txt"), {"neu"}));
  EXPECT_EQ(t.Anzahl(), 1);
}

// What a save may do to each kind of target. A symbolic link is followed even when nothing stands
// at its end yet; anything that is not a regular file, and a write-protected file, is refused and
// left as it was.
TEST(Textdatei, ZieleDieNichtErsetztWerdenDuerfen) {
  using Art = Textdatei::Ergebnis::Art;
  struct Fall {
    std::string name;
    Art art;
    const char* geschrieben;  // the file that then holds the new content, if any
  };
  // The longest name a folder entry may have.
  const std::string lang(255, 'n');
  const Fall faelle[] = {
      {"neu.txt", Art::Geschrieben, "neu.txt"},
      {lang, Art::Geschrieben, lang.c_str()},
      {"zu/offen.txt", Art::OrdnerSchreibgeschuetzt, nullptr},
      {"alt.txt", Art::Geschrieben, "alt.txt"},
      {"zu_alt", Art::Geschrieben, "alt.txt"},
      {"zu_zu_alt", Art::Geschrieben, "alt.txt"},
      {"ins_leere", Art::Geschrieben, "leer.txt"},
      {"geschuetzt.txt", Art::Schreibgeschuetzt, nullptr},
      {"zu_geschuetzt", Art::Schreibgeschuetzt, nullptr},
      {"rohr", Art::Fehler, nullptr},
      {"zu_rohr", Art::Fehler, nullptr},
      {"steckdose", Art::Fehler, nullptr},
      {"ordner", Art::Fehler, nullptr},
      {"schleife", Art::Fehler, nullptr},
      {"ins_nichts", Art::Fehler, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TempOrdner t;
    namespace fs = std::filesystem;
    SchreibeBytes(t.Datei("alt.txt"), "alt");
    SchreibeBytes(t.Datei("geschuetzt.txt"), "alt");
    ::chmod(t.Datei("geschuetzt.txt").c_str(), 0444);
    ASSERT_EQ(::mkfifo(t.Datei("rohr").c_str(), 0600), 0);
    fs::create_directory(t.Datei("ordner"));
    fs::create_symlink("alt.txt", t.Datei("zu_alt"));
    fs::create_symlink(t.Datei("zu_alt"), t.Datei("zu_zu_alt"));
    fs::create_symlink("leer.txt", t.Datei("ins_leere"));
    fs::create_symlink("geschuetzt.txt", t.Datei("zu_geschuetzt"));
    fs::create_symlink("rohr", t.Datei("zu_rohr"));
    fs::create_symlink("schleife", t.Datei("schleife"));
    fs::create_symlink("fehlt/a.txt", t.Datei("ins_nichts"));
    // A file anyone may write, in a folder whose owner may not write it.
    fs::create_directory(t.Datei("zu"));
    SchreibeBytes(t.Datei("zu/offen.txt"), "alt");
    ::chmod(t.Datei("zu/offen.txt").c_str(), 0666);
    ::chmod(t.Datei("zu").c_str(), 0555);
    const int steckdose = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::string steckdosePfad = t.Datei("steckdose");
    ASSERT_LT(steckdosePfad.size(), sizeof(adresse.sun_path));
    steckdosePfad.copy(adresse.sun_path, steckdosePfad.size());
    ASSERT_EQ(::bind(steckdose, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)), 0);

    const Textdatei::Ergebnis e = Textdatei::Schreiben(t.Datei(f.name), {"neu"});
    EXPECT_EQ(e.art, f.art);
    ::close(steckdose);
    EXPECT_EQ(LiesBytes(t.Datei("zu/offen.txt")), "alt");
    if (f.art == Art::OrdnerSchreibgeschuetzt) {
      EXPECT_EQ(Textdatei::SchreibfehlerText("offen.txt", e),
                "Die Datei offen.txt\rwurde nicht gespeichert: In den Ordner " + t.Datei("zu") +
                    "\rdürfen Sie nicht schreiben.\rEine vorhandene Datei dieses Namens bleibt unverändert.");
    }
    ::chmod(t.Datei("zu").c_str(), 0755);

    for (const char* link : {"zu_alt", "zu_zu_alt", "ins_leere", "zu_geschuetzt", "zu_rohr", "schleife"})
      EXPECT_TRUE(fs::is_symlink(t.Datei(link))) << link;
    EXPECT_TRUE(fs::is_fifo(t.Datei("rohr")));
    EXPECT_TRUE(fs::is_socket(t.Datei("steckdose")));
    EXPECT_TRUE(fs::is_directory(t.Datei("ordner")));
    EXPECT_EQ(LiesBytes(t.Datei("geschuetzt.txt")), "alt");
    const std::string altErwartet =
        f.geschrieben && std::string(f.geschrieben) == "alt.txt" ? "neu\r\n" : "alt";
    EXPECT_EQ(LiesBytes(t.Datei("alt.txt")), altErwartet);
    if (f.geschrieben) {
      EXPECT_EQ(LiesBytes(t.Datei(f.geschrieben)), "neu\r\n");
    }
    for (const auto& eintrag : fs::directory_iterator(t.Pfad()))
      EXPECT_NE(eintrag.path().filename().string()[0], '.') << "temporary file left behind";
  }
}

// A device node such as /dev/null, made in a temporary folder: as root, replacing it would turn
// the device into a plain file.
TEST(Textdatei, EinGeraetBleibtEinGeraet) {
  TempOrdner t;
  const std::string geraet = t.Datei("null");
  if (::mknod(geraet.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "cannot make a device node";
  EXPECT_EQ(Textdatei::Schreiben(geraet, {"neu"}).art, Textdatei::Ergebnis::Art::Fehler);
  EXPECT_TRUE(std::filesystem::is_character_file(geraet));
  EXPECT_EQ(t.Anzahl(), 1);
}

// Root may write any file, but a file with its write permission taken away is still refused, and
// a file root replaces keeps its owner. Dropped to an ordinary user, the system's own check
// decides: another user's file that only its owner may write is refused although the folder is
// open to everyone.
TEST(Textdatei, SchreibschutzAlsRootUndAlsNutzer) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand files to another user";
  constexpr uid_t kNiemand = 65534;
  TempOrdner t;
  ::chmod(t.Pfad().c_str(), 0777);
  const std::string geschuetzt = t.Datei("geschuetzt.txt"), fremd = t.Datei("fremd.txt");
  SchreibeBytes(geschuetzt, "alt");
  ::chmod(geschuetzt.c_str(), 0444);
  EXPECT_EQ(Textdatei::Schreiben(geschuetzt, {"neu"}).art, Textdatei::Ergebnis::Art::Schreibgeschuetzt);
  EXPECT_EQ(Textdatei::SchreibfehlerText(geschuetzt, Textdatei::Schreiben(geschuetzt, {"neu"})),
            "Die Datei " + geschuetzt + "\rist schreibgeschützt und wurde nicht überschrieben.");

  SchreibeBytes(fremd, "alt");
  ASSERT_EQ(::chown(fremd.c_str(), kNiemand, kNiemand), 0);
  ASSERT_TRUE(Textdatei::Schreiben(fremd, {"neu"}));
  struct stat st {};
  ASSERT_EQ(::stat(fremd.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNiemand);
  EXPECT_EQ(st.st_gid, kNiemand);

  // As an ordinary user, in a child so that this process keeps root.
  SchreibeBytes(t.Datei("root.txt"), "alt");
  ::chmod(t.Datei("root.txt").c_str(), 0644);
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    const bool gut = ::setgid(kNiemand) == 0 && ::setuid(kNiemand) == 0 &&
                     Textdatei::Schreiben(t.Datei("root.txt"), {"neu"}).art ==
                         Textdatei::Ergebnis::Art::Schreibgeschuetzt &&
                     Textdatei::Schreiben(fremd, {"neu"}).art == Textdatei::Ergebnis::Art::Geschrieben;
    ::_exit(gut ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(LiesBytes(t.Datei("root.txt")), "alt");
  EXPECT_EQ(LiesBytes(geschuetzt), "alt");
}

// An ordinary user who saves a file of one of the user's other groups: the file keeps that group,
// as the folders of a team that share files through a group need it.
TEST(Textdatei, NutzerBehaeltDieGruppeDerDatei) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  constexpr uid_t kNutzer = 65534;
  constexpr gid_t kEigene = 65534, kTeam = 4242;
  TempOrdner t;
  ::chmod(t.Pfad().c_str(), 0777);
  const std::string team = t.Datei("team.txt"), fremd = t.Datei("fremd.txt");
  for (const auto& [pfad, gruppe] : {std::pair{team, kTeam}, std::pair{fremd, gid_t(4243)}}) {
    SchreibeBytes(pfad, "alt");
    ASSERT_EQ(::chown(pfad.c_str(), kNutzer, gruppe), 0);
    ASSERT_EQ(::chmod(pfad.c_str(), 0664), 0);
  }
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    const bool gut = ::setgroups(1, &kTeam) == 0 && ::setgid(kEigene) == 0 && ::setuid(kNutzer) == 0 &&
                     Textdatei::Schreiben(team, {"neu"}) && Textdatei::Schreiben(fremd, {"neu"});
    ::_exit(gut ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  struct stat st {};
  ASSERT_EQ(::stat(team.c_str(), &st), 0);
  EXPECT_EQ(st.st_gid, kTeam);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(LiesBytes(team), "neu\r\n");
  // A group the user is not in cannot be set; the save still succeeds, with the user's group,
  // which gets none of the rights the other group had.
  ASSERT_EQ(::stat(fremd.c_str(), &st), 0);
  EXPECT_EQ(st.st_gid, kEigene);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_EQ(LiesBytes(fremd), "neu\r\n");
}

// A full disk: the file size limit makes every write beyond a few bytes fail, even for root.
TEST(Textdatei, VollePlatteLaesstDieAlteDateiUnberuehrt) {
  TempOrdner t;
  const std::string pfad = t.Datei("voll.txt");
  SchreibeBytes(pfad, "alter Inhalt\r\n");
  const Zeilen viele(385, "eine Zeile voller Text");

  rlimit alt{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
  const auto altesSignal = ::signal(SIGXFSZ, SIG_IGN);
  rlimit eng = alt;
  eng.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
  const Textdatei::Ergebnis e = Textdatei::Schreiben(pfad, viele);
  const bool geschrieben = bool(e);
  ::setrlimit(RLIMIT_FSIZE, &alt);
  ::signal(SIGXFSZ, altesSignal);

  EXPECT_FALSE(geschrieben);
  EXPECT_EQ(e.fehlernummer, EFBIG);
  EXPECT_EQ(LiesBytes(pfad), "alter Inhalt\r\n");
  EXPECT_EQ(t.Anzahl(), 1);
}

TEST(Textdatei, LesenVerweigertWasKeineLesbareDateiIst) {
  TempOrdner t;
  EXPECT_FALSE(Textdatei::Lesen(t.Datei("fehlt.txt")));
  EXPECT_FALSE(Textdatei::Lesen(t.Pfad().string()));
  EXPECT_FALSE(Textdatei::Lesen("/dev/zero"));
  const std::string rohr = t.Datei("rohr");
  ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
  EXPECT_FALSE(Textdatei::Lesen(rohr));  // must not wait for a writer

  const std::string zuviele = t.Datei("zuviele.txt");
  SchreibeBytes(zuviele, std::string(Textdatei::kMaxZeilen + 1, '\n'));
  EXPECT_FALSE(Textdatei::Lesen(zuviele));
}

TEST(Textdatei, LiestEineMillionZeilenUndLangeZeilen) {
  TempOrdner t;
  const std::string pfad = t.Datei("gross.txt");
  std::string text;
  for (int i = 0; i < 1'000'000; ++i) text += "12\r\n";
  text += std::string(5'000'000, 'x');
  SchreibeBytes(pfad, text);
  const auto zeilen = Textdatei::Lesen(pfad);
  ASSERT_TRUE(zeilen);
  ASSERT_EQ(zeilen->size(), 1'000'001u);
  EXPECT_EQ(zeilen->front(), "12");
  EXPECT_EQ(zeilen->back().size(), 5'000'000u);
}

TEST(Textdatei, ZeichenZaehlenUtf8AlsEinZeichen) {
  struct Fall {
    std::string zeile;
    std::size_t hoechstens;
    std::vector<std::string> zeichen;
  };
  const Fall faelle[] = {
      {"ä1€2", 9, {"ä", "1", "€", "2"}},
      {"123456789abc", 9, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"\xFF"
       "1",
       9,
       {"\xFF", "1"}},
      {"\xE2\x82", 9, {"\xE2", "\x82"}},  // a sequence cut off at the end
      {"\xC3"
       "1",
       9,
       {"\xC3", "1"}},  // a lead byte without its continuation
      {"\xF0\x9F\x98\x80x", 1, {"\xF0\x9F\x98\x80"}},
      {"", 9, {}},
  };
  for (const Fall& f : faelle) {
    std::vector<std::string> ist;
    for (std::string_view z : Textdatei::Zeichen(f.zeile, f.hoechstens)) ist.emplace_back(z);
    EXPECT_EQ(ist, f.zeichen) << f.zeile;
  }
}

}  // namespace
