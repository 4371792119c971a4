// The file name proposed from the comment line.

#include <gtest/gtest.h>

#include "textdatei/dateiname.h"

TEST(Dateiname, AusDerKommentarzeile) {
  struct Fall {
    std::string Kommentar, Name;
  };
  const Fall faelle[] = {
      {"Rätsel 17 aus der Zeitung", "Rätsel 17 aus der Zeitung"},
      {"Stufe 5: 18.12.2026 / 07:30", "Stufe 5 18.12.2026 07 30"},
      {"  a\t*?b  ", "a b"},
      {"..\\..\\etc", "etc"},
      {". versteckt.", "versteckt"},
      {"", "Gitterlupe"},
      {"<>|\"", "Gitterlupe"},
      // 79 bytes and an umlaut of two: cut before it, not through it.
      {std::string(79, 'x') + "ä", std::string(79, 'x')},
  };
  for (const Fall& f : faelle) EXPECT_EQ(DateinameAus(f.Kommentar), f.Name) << f.Kommentar;
}
