// Where a key press goes, for every kind of key and focus.

#include <gtest/gtest.h>

#include "fenster/tastenweg.h"

TEST(Tastenweg, JedeTasteAnIhrZiel) {
  using enum TastenZiel;
  const struct Fall {
    Taste taste;
    const char* fokus;
    bool speicher;
    TastenZiel ziel;
  } faelle[] = {
      {{"5"}, "", false, Gitter},
      {{"x"}, "SImage", false, Gitter},
      {{" "}, "NeuBt", false, Gitter},  // a blank on a button is a typed character as well
      {{"5"}, "FreieOptionenEd", false, Gitter},
      {{"5"}, "Startdaten", false, Gitter},  // the memo is read-only until it is clicked
      {{"5"}, "BefehlePC", true, Speicher},
      {{"a"}, "Startdaten", true, Speicher},
      {{"5"}, "MaxAnzLoesEd", false, Steuer},
      {{"5"}, "SudKommentarEd", true, Steuer},
      {{"5"}, "ZyklusEd", false, Steuer},
      {{"5"}, "ZifPermutEd", false, Steuer},
      {{"5"}, "EntwMemo", false, Steuer},
      {{""}, "SImage", false, Steuer},  // Backspace, arrows, Tab
      {{""}, "Startdaten", true, Steuer},
      {{"c", true}, "SImage", false, Steuer},  // Ctrl+C
      {{"5", true}, "", true, Steuer},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Tastenweg(f.taste, f.fokus, f.speicher), f.ziel)
        << "'" << f.taste.Zeichen << "' " << f.taste.Befehl << " " << f.fokus << " " << f.speicher;
}
