// The blank game sheet printout.
#include <gtest/gtest.h>

#include "listings/blank_sheet.hpp"
#include "support/day_fixture.hpp"
#include "support/scripted_backend.hpp"

namespace tolvar::test {
namespace {

const std::string kStars = Sp(5) + std::string(70, '*');
const std::vector<std::string> kTrailer = {
    "", Sp(10) + "= = = = = = = = = = = = = = = = = = = = = = = = = = = = = =",
    Sp(10) + "End of the TOLVAR printout."};

// Queues the date and then keysAfter Enters, all before the call. The checks afterwards hold for
// every way out: no key left unread, no box left open and the day file closed.
void RunBlankSheet(TestProgram& t, const std::string& date, int keysAfter = 1) {
  t.Keys.Line(date);
  for (int i = 0; i < keysAfter; ++i) t.Keys.Enter();
  EXPECT_NO_THROW(PrintBlankSheet(t.Run));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
  EXPECT_FALSE(t.Run.DayFile.IsOpen());
}

TEST(BlankSheet, PrintsTheFavoriteFirstWithItsSpreadAndTheTickColumns) {
  TestProgram t;
  // The fourth value picks the favorite. With 2 the second team is printed first, so VISITOR leads
  // HOME; with 0 the order stays and "pick" stands in place of a number.
  const GameSheetRecord blank = MakeBlank(t, {{"HOME", "VISITOR", 'P', 2, 3.5, 0, 0, false},
                                              {"ARMY", "NAVY", 'C', 0, 0, 0, 0, false},
                                              {"BEARS", "PACKERS", 'P', 1, 10, 0, 0, false}});
  // A player's sheet follows the blank one in the file, yet a single page with an empty player
  // name is expected.
  WriteDayFile(t, "DEC20.FB", {blank, MakeSheet(blank, "SMITH", "JOHN", 0)});
  RunBlankSheet(t, "dec20");

  // The spread ends in column 35 whatever its length: "3.5" starts at index 32, "10.0" and "pick"
  // at 31. The date was typed in small letters and is printed in capitals.
  std::vector<std::string> expected = {
      "", "", "", "", Sp(65) + "page: 1",
      Sp(19) + "TOLVAR BLANK Gamesheet for Week" + Sp(4) + "DEC20",
      "     Player Name:", "",
      Sp(12) + "(pick both the Absolute winner and the Spread winner)", kStars,
      "     Favorite" + Sp(16) + "Spread" + Sp(2) + "Pick" + Sp(4) + "Team2" + Sp(21) + "Pick", kStars,
      "", "     VISITOR" + Sp(20) + "3.5  A  S    HOME" + Sp(22) + "A  S",
      "", "     ARMY" + Sp(22) + "pick  A  S    NAVY" + Sp(22) + "A  S",
      "", "     BEARS" + Sp(21) + "10.0  A  S    PACKERS" + Sp(19) + "A  S"};
  expected.insert(expected.end(), kTrailer.begin(), kTrailer.end());
  expected.push_back("\f");
  ExpectLines(t.Printed(), expected);

  // The columns, counted from 1, line up with the heading.
  const std::vector<std::string> lines = Lines(t.Printed());
  // The lines below index up to 13, so a shorter printout must stop the test here.
  ASSERT_GT(lines.size(), 13u);
  const std::string& heading = lines[10];
  const std::string& game = lines[13];
  EXPECT_EQ(game.substr(5, 7), "VISITOR");
  EXPECT_EQ(game.substr(32, 3), "3.5");
  EXPECT_EQ(heading.substr(29, 6), "Spread");
  EXPECT_EQ(game[37], 'A');
  EXPECT_EQ(game[40], 'S');
  // Pick covers indexes 37 to 40, with the A under its first letter and the S under its last.
  EXPECT_EQ(heading.substr(37, 4), "Pick");
  EXPECT_EQ(game.substr(45, 4), "HOME");
  EXPECT_EQ(heading.substr(45, 5), "Team2");
  EXPECT_EQ(game.substr(71, 4), "A  S");
  EXPECT_EQ(heading.substr(71, 4), "Pick");
}

TEST(BlankSheet, ADayWithoutGamesPrintsOnlyTheTrailerAndAFormFeed) {
  TestProgram t;
  // The day file exists here and its blank sheet has no games, so the page heading is left out as
  // well.
  WriteDayFile(t, "EMPTY.FB", {MakeBlank(t, {})});
  RunBlankSheet(t, "EMPTY");
  std::vector<std::string> expected = kTrailer;
  expected.push_back("\f");
  ExpectLines(t.Printed(), expected);
}

TEST(BlankSheet, NoDateOrNoDayFilePrintsNothing) {
  TestProgram t;
  // An empty date ends the call at once, so no further key is queued.
  RunBlankSheet(t, "", 0);
  RunBlankSheet(t, "NOV30", 1);  // the missing-file box waits for a key
  // Both calls used the same program, so this one check covers them both.
  EXPECT_EQ(t.Printed(), "");
}

}  // namespace
}  // namespace tolvar::test
