/*
 * Tests the main menu in its three layers: DrawMainMenu paints the screen, ReadMenuKey turns one
 * keystroke into one menu character, and RunMainMenu loops over both until F10 or a tilde ends it.
 * Keys are queued before the call, and the script must close every section it opens as well as the
 * menu, or the read that follows throws.
 */
#include <gtest/gtest.h>

#include "menus/main_menu.hpp"
#include "screen/keys.hpp"
#include "support/day_fixture.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::Row;
using test::RowAttrs;
using test::TestProgram;

TEST(MainMenu, DrawsTitleLinesLegendAndYellowLetters) {
  TestProgram t;
  DrawMainMenu(t.Run);
  const TextScreen& s = t.Screen();
  EXPECT_EQ(Row(s, 1, 19, 62), "* * * * *     T  O  L  V  A  R     * * * * *");
  EXPECT_EQ(Row(s, 3, 12, 68), "A Program to Help Track How Individuals Make Sports Picks");
  const std::pair<int, std::string> lines[] = {{7, "(D)irections"},
                                               {9, "(G)ame Day Creation"},
                                               {11, "(R)eview / Modify Picks"},
                                               {13, "(C)alculate How Individual Did"},
                                               {15, "(P)layer's Screen"}};
  for (const auto& [row, text] : lines) {
    // The text starts in column 26, so its last column is 25 plus its length: the 12 characters of
    // "(D)irections" end in column 37.
    EXPECT_EQ(Row(s, row, 26, 25 + static_cast<int>(text.size())), text);
    // Column 27 is the letter between the brackets. Both brackets are checked as white, so the
    // yellow covers exactly one cell.
    EXPECT_EQ(s.ReadCell(27, row).Attr, MakeAttr(Yellow, Blue)) << row;
    EXPECT_EQ(s.ReadCell(26, row).Attr, MakeAttr(White, Blue)) << row;
    EXPECT_EQ(s.ReadCell(28, row).Attr, MakeAttr(White, Blue)) << row;
  }
  EXPECT_EQ(Row(s, 25, 64, 78), "F10:Exit TOLVAR");
  EXPECT_EQ(RowAttrs(s, 25, 64, 78), std::vector<std::uint8_t>(15, MakeAttr(Red, LightGray)));
  EXPECT_EQ(s.ReadCell(1, 25).Attr, MakeAttr(White, Blue));
  EXPECT_EQ(s.CursorScreenX(), 78);
  EXPECT_EQ(s.CursorScreenY(), 25);
  // The legend is drawn in red on light gray, and the current attribute must be back to white on
  // blue afterwards for whatever is written next.
  EXPECT_EQ(s.Attr(), 0x1F);
}

TEST(MainMenu, ReadsLettersAndExtendedKeysByScanCode) {
  struct Case {
    bool extended;
    std::uint8_t code;
    char menuKey;
  };
  // An extended key comes back as the character with the same code as its scan code: Home is 0x47
  // and reads as G, Down is 0x50 and reads as P. F10 is the exception: its scan code 0x44 would
  // read as D, but it must give the tilde that ends the menu.
  const Case cases[] = {
      {false, 'd', 'D'}, {false, 'g', 'G'}, {false, 'r', 'R'}, {false, 'c', 'C'}, {false, 'p', 'P'},
      {false, 'P', 'P'}, {false, '~', '~'}, {false, 'x', 'X'},
      {true, scan::F10, '~'}, {true, scan::F9, 'C'}, {true, scan::Home, 'G'}, {true, scan::Down, 'P'},
      {true, scan::Insert, 'R'}, {true, scan::F1, ';'}, {true, scan::Up, 'H'},
  };
  for (const Case& c : cases) {
    TestProgram t;
    if (c.extended) t.Keys.Scan(c.code);
    else t.Keys.Char(c.code);
    EXPECT_EQ(ReadMenuKey(t.Run), c.menuKey) << int(c.code);
  }
}

TEST(MainMenu, IgnoresKeysThatSelectNothingAndEndsOnF10OrTilde) {
  for (const bool tilde : {false, true}) {
    TestProgram t;
    // The scan codes of F1, Up, PgDn and F2 read as characters too, but none of them is a menu
    // letter, so they are ignored like the typed keys.
    t.Keys.Type("xz1 ").Enter().Escape().Scan(scan::F1).Scan(scan::Up).Scan(scan::PgDn).Scan(scan::F2);
    if (tilde) t.Keys.Char('~');
    else t.Keys.Scan(scan::F10);
    RunMainMenu(t.Run);
    EXPECT_EQ(t.Keys.Remaining(), 0u);
    // The menu was drawn once and never redrawn for an ignored key.
    for (const std::string& seen : t.Keys.SeenScreens()) EXPECT_EQ(seen, t.Keys.SeenScreens().front());
  }
}

TEST(MainMenu, EscapeThenZeroEndsTheProgram) {
  TestProgram t;
  // The two keys count as a pair. Escape alone does not end the menu, as the test above shows by
  // sending more keys after it.
  t.Keys.Escape().Char('0');
  RunMainMenu(t.Run);
  EXPECT_EQ(t.Keys.Remaining(), 0u);
}

// Each menu letter opens its section, which returns to the redrawn menu.
TEST(MainMenu, GOpensGameDayCreation) {
  TestProgram t;
  // The first F10 leaves the game creation screen and the second ends the main menu.
  t.Keys.Char('g').Scan(scan::F10).Scan(scan::F10);
  ASSERT_NO_THROW(RunMainMenu(t.Run));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_TRUE(t.Keys.WasShown("TOLVAR GAME CREATION SCREEN"));
}

TEST(MainMenu, CLeadsToTheWeeklySummaryAndBack) {
  TestProgram t;
  const GameSheetRecord blank = test::MakeBlank(t, {{"BEARS", "LIONS", 'P', 1, 7, 17, 14}});
  // The game blank is written as the first record of the day file and the participant's sheet
  // follows it.
  test::WriteDayFile(t, "DEC20.FB", {blank, test::MakeSheet(blank, "SMITH", "JOHN", 0)});
  t.Keys.Char('c').Char('W').Line("DEC20").Enter().Scan(scan::F10);
  EXPECT_NO_THROW(RunMainMenu(t.Run));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_NE(t.Printed().find("SMITH/"), std::string::npos);
  // The menu line is back on the screen, so the final F10 was read by the main menu and not by the
  // summary.
  EXPECT_EQ(Row(t.Screen(), 13, 26, 55), "(C)alculate How Individual Did");
}

}  // namespace
}  // namespace tolvar
