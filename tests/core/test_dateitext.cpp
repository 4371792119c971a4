// Reading text files into lines and writing them safely.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/textdatei.h"
#include "test_datei_hilfe.h"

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
  const bool geschrieben = Textdatei::Schreiben(pfad, viele);
  ::setrlimit(RLIMIT_FSIZE, &alt);
  ::signal(SIGXFSZ, altesSignal);

  EXPECT_FALSE(geschrieben);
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
