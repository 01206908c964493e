/*
 * Tests the review section's menu and its (A)ll choice: which keys it ignores, how it leaves, and
 * what becomes of an empty, a missing and an existing day. Each test queues the whole session
 * first, runs ReviewSection once and then looks at the screens shown and at the state left in
 * t.Run, such as the day file name and the two walk and edit flags.
 */
#include <gtest/gtest.h>

#include <string>

#include "menus/review_section.hpp"
#include "screen/keys.hpp"
#include "support/day_fixture.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::Rows;

TEST(ReviewSection, TheMenuIgnoresOtherKeysAndF10Returns) {
  test::TestProgram t;
  // Down arrow's scan code reads like "P" and PgDn's like "Q": neither may act.
  // A typed "~" leaves the main menu only.
  t.Keys.Type("x").Scan(scan::Down).Scan(scan::PgDn).Type("1").Char('~').Scan(scan::F10);
  EXPECT_NO_THROW(ReviewSection(t.Run)) << test::Dump(t.Screen());
  // Six keys were queued and six waits are counted, so each extended key was taken whole in a
  // single read.
  EXPECT_EQ(t.Keys.Shows(), 6);
  const TextScreen& s = t.Screen();
  // Row 5 is read from column 20, so the six leading blanks put the heading in column 26. The five
  // newlines after it end row 5 and pass the empty rows 6 to 9.
  EXPECT_EQ(Rows(s, 5, 16, 20, 70),
            "      Section for Reviewing Picks\n\n\n\n\n"
            "(A)ll - Review ALL Picks for a Date\n\n"
            "(P)erson - Review an INDIVIDUALs Picks for a Date\n\n"
            "(B)lank - Review/Modify the Game Blank\n\n"
            "(O)utput - Print a Game Blank for a Date");
  for (int row : {10, 12, 14, 16}) {
    EXPECT_EQ(s.ReadCell(21, row).Attr, MakeAttr(Yellow, Blue)) << row;
    EXPECT_EQ(s.ReadCell(22, row).Attr, MakeAttr(White, Blue)) << row;
  }
  EXPECT_EQ(test::Row(s, 25, 68, 77), "F10:RETURN");
  EXPECT_EQ(s.ReadCell(68, 25).Attr, MakeAttr(Red, LightGray));
}

TEST(ReviewSection, AllWithoutADateNameReturnsToTheMainMenu) {
  test::TestProgram t;
  // No F10 is queued, so the section has to return by itself after the empty name. Drawing its
  // menu again would run out of keys and throw.
  t.Keys.Type("a").Enter();
  EXPECT_NO_THROW(ReviewSection(t.Run)) << test::Dump(t.Screen());
  EXPECT_EQ(t.Keys.Remaining(), 0u);
}

TEST(ReviewSection, AllForAMissingDayShowsTheBoxAndComesBackToTheMenu) {
  test::TestProgram t;
  // Down closes the box. If its scan code were left behind, it would be read by the menu as P, and
  // the F10 would go to the wrong screen.
  t.Keys.Type("A").Line("dec01").Scan(scan::Down).Scan(scan::F10);
  EXPECT_NO_THROW(ReviewSection(t.Run)) << test::Dump(t.Screen());
  EXPECT_TRUE(t.Keys.WasShown("The specified file, DEC01.FB, does not exist for this"));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_NE(Rows(t.Screen(), 5, 5).find("Section for Reviewing Picks"), std::string::npos);
}

TEST(ReviewSection, EveryActionStartsFromTheWalkThroughAllSheets) {
  test::TestProgram t;
  test::MakeDay(t, "OCT21.FB", test::ThreeGames(), {"ADAMS", "BAKER"});
  // Both flags start as false, so the values checked at the end can only come from the section.
  t.Run.WalkAllSheets = false;
  t.Run.EditAfterFind = false;
  // PgDn steps through the sheets, the first F10 leaves them and the second leaves the section.
  t.Keys.Type("a").Line("oct21").Scan(scan::PgDn).Scan(scan::F10).Scan(scan::F10);
  EXPECT_NO_THROW(ReviewSection(t.Run)) << test::Dump(t.Screen());
  EXPECT_TRUE(t.Keys.WasShown("Last Name: BAKER"));
  EXPECT_EQ(t.Run.DayFileName, "OCT21.FB");
  EXPECT_TRUE(t.Run.WalkAllSheets);
  EXPECT_TRUE(t.Run.EditAfterFind);
}

}  // namespace
}  // namespace tolvar
