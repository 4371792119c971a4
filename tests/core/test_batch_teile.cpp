// The batch tool's parts on their own: the line reader against the readers of the window, and the
// number of workers the distributor starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "textdatei/textdatei.h"
#include "verteiler.h"
#include "zeilenleser.h"

namespace {

using Gelesen = std::vector<std::pair<Zeilenleser::Art, std::string>>;

// All lines of text through a reader that gets at most `stueck` bytes from each read.
Gelesen LiesInStuecken(std::string_view text, std::size_t stueck) {
  // Plays the part of a read call: each call takes bytes off the front of text and returns 0 once
  // it is used up. With stueck 2, "a\nb\nc" arrives as "a\n", "b\n", "c".
  Zeilenleser leser([&text, stueck](char* ziel, std::size_t n) {
    const std::size_t k = std::min({n, stueck, text.size()});
    std::memcpy(ziel, text.data(), k);
    text.remove_prefix(k);
    return ssize_t(k);
  });
  Gelesen zeilen;
  std::string zeile;
  for (Zeilenleser::Art a; (a = leser.Naechste(zeile)) != Zeilenleser::Art::Ende;) {
    EXPECT_NE(a, Zeilenleser::Art::Fehler);
    // EXPECT_NE does not leave the function, so without the break a reader that keeps reporting an
    // error would loop forever.
    if (a == Zeilenleser::Art::Fehler) break;
    zeilen.emplace_back(a, zeile);
  }
  return zeilen;
}

TEST(Zeilenleser, TrenntWieOeffnenBeiJederLeseGroesse) {
  // Exactly kMaxZeile characters is the longest line still accepted; the texts with one more "1"
  // test the other side of that limit.
  const std::string bom = "\xEF\xBB\xBF", lang(Zeilenleser::kMaxZeile, '1');
  const std::vector<std::string> texte = {
      "a\nb\nc",         "a\rb\rc\r",         "a\r\nb\r\n",        "a\r\rb\n\nc", "\r\n\r\n", bom + "x\ry",
      bom + lang + "\r", bom + lang + "1\rz", lang + "1\n" + lang, "\r",          "a\r\n\r",  bom,
  };
  for (const std::string& text : texte) {
    Gelesen erwartet;
    for (const std::string& z : Textdatei::InZeilen(text)) {
      if (z.size() > Zeilenleser::kMaxZeile)
        erwartet.emplace_back(Zeilenleser::Art::ZuLang, "");
      else
        erwartet.emplace_back(Zeilenleser::Art::Zeile, z);
    }
    // Small reads tear "\r\n" and the three-byte mark apart between two calls; the lines must come
    // out the same.
    for (std::size_t stueck : {1, 2, 3, 4, 7, 1 << 16}) {
      SCOPED_TRACE(testing::PrintToString(text.substr(0, 20)) + " in reads of " + std::to_string(stueck));
      EXPECT_EQ(LiesInStuecken(text, stueck), erwartet);
    }
  }
}

// Linux lists one entry per thread of the process there, including the calling one, so the test
// compares against a count taken beforehand.
std::size_t Faeden() {
  const auto n = std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                               std::filesystem::directory_iterator());
  return std::size_t(n);
}

TEST(Verteiler, StartetNieMehrArbeiterAlsRaetsel) {
  const std::string raetsel =
      "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
  Einstellungen e;
  // Far more than the two puzzles below, so the limit seen is the number of puzzles and not this
  // setting.
  e.Jobs = 64;
  Fortschritt fortschritt(false);
  std::vector<std::string> ausgabe;
  const std::size_t vorher = Faeden();
  {
    Verteiler v(e, fortschritt, [&ausgabe](std::vector<Ergebnis>& bereit) {
      for (const Ergebnis& r : bereit) ausgabe.push_back(r.Ausgabe);
      return true;
    });
    // Building the distributor starts no thread yet; each of the two puzzles then adds exactly
    // one.
    EXPECT_EQ(Faeden(), vorher);
    for (std::size_t n = 1; n <= 2; ++n) {
      ASSERT_TRUE(v.Loese({raetsel, *Einzeilig::LiesZeile(raetsel), "t:" + std::to_string(n)}));
      EXPECT_EQ(Faeden(), vorher + n);
    }
    ASSERT_TRUE(v.Ende());
  }
  // Looked at only after the block has destroyed the distributor, when its callback can no longer
  // append.
  ASSERT_EQ(ausgabe.size(), 2u);
  // 81 digits and the tab that ends the first column make 82 characters.
  EXPECT_EQ(ausgabe[0].substr(0, 82), raetsel + '\t');
}

}  // namespace
