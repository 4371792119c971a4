/*
 * Checks how a puzzle is read from and written as 81 characters, row by row. LiesZeile takes one
 * unbroken line with blanks around it at most, while LiesText also accepts white space between the
 * characters, such as line breaks. Both refuse anything that does not give exactly 81 valid cells,
 * and Schreibe turns the digits back into one line.
 */
#include <gtest/gtest.h>

#include <string>

#include "textdatei/einzeilig.h"

namespace {

const std::string kRaetsel =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

std::string AlsBlock(const std::string& zeile) {
  std::string block;
  for (std::size_t z = 0; z < 9; ++z) block += zeile.substr(z * 9, 9) + "\r\n";
  return block;
}

TEST(Einzeilig, ZeileUndTextLesenNurGanzeRaetsel) {
  const std::string mitNullen = [] {
    std::string t = kRaetsel;
    for (char& c : t)
      if (c == '.') c = '0';
    return t;
  }();
  struct Fall {
    std::string eingabe;
    bool zeile, text;
  };
  const Fall faelle[] = {
      {kRaetsel, true, true},
      {mitNullen, true, true},
      {"  " + kRaetsel + "\t\r\n", true, true},
      {AlsBlock(kRaetsel), false, true},
      {kRaetsel.substr(0, 40) + " " + kRaetsel.substr(40), false, true},
      {kRaetsel.substr(1), false, false},
      {kRaetsel + "1", false, false},
      {kRaetsel.substr(1) + "x", false, false},
      {"", false, false},
      {std::string(81, '-'), false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    EXPECT_EQ(Einzeilig::LiesZeile(f.eingabe).has_value(), f.zeile);
    const auto t = Einzeilig::LiesText(f.eingabe);
    ASSERT_EQ(t.has_value(), f.text);
    // Whatever form was read, empty cells come out as dots, so the variant with zeros also gives
    // kRaetsel.
    if (t) {
      EXPECT_EQ(Einzeilig::Schreibe(*t), kRaetsel);
    }
  }
}

TEST(Einzeilig, SchreibtDieZiffernDesBrettsZeileFuerZeile) {
  const auto z = Einzeilig::LiesZeile(kRaetsel);
  ASSERT_TRUE(z);
  // The digits read are indexed from 0, so cell (9,9) is number 80; the board below counts from 1.
  EXPECT_EQ((*z)[0], 5);
  EXPECT_EQ((*z)[2], 0);
  EXPECT_EQ((*z)[80], 9);
  Feld9x9<int> setzungen{};
  setzungen[1][1] = 5;
  setzungen[9][9] = 9;
  setzungen[5][3] = 12;  // nothing that is no digit reaches the line
  const std::string t = Einzeilig::Schreibe(setzungen);
  EXPECT_EQ(t, "5" + std::string(79, '.') + "9");
}

}  // namespace
