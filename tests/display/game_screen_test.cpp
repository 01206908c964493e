/*
 * Checks the game display form down to single cells: ShowGame draws one game of the sheet held in
 * SheetBuffer, and the tests read the text and colours back from the TextScreen. The first fixture
 * covers the form, its underscore fields and its treatment of odd stored values. The second covers
 * the two pick lines, which ShowGame draws empty and ShowPicksAndOutcome then fills in. A test
 * changes the sheet in place and draws again, so the sheet has to be filled before ShowGame runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "display/game_screen.hpp"
#include "screen/prompts.hpp"
#include "support/day_fixture.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::Row;
using test::Rows;

class GameScreenTest : public ::testing::Test {
 protected:
  // The sheet is made from the blank standing in the same buffer, so MakeBlank has to come before
  // MakeSheet.
  GameScreenTest() {
    t.Run.SheetBuffer = test::MakeBlank(t, test::ThreeGames());
    t.Run.SheetBuffer = test::MakeSheet(t.Run.SheetBuffer, "SMITH", "ANN", 4);
    t.Run.DateName = "OCT21";
  }
  // A reference into SheetBuffer: what a test assigns through it is what the next ShowGame draws.
  // Games count from 1.
  GameEntry& Game(int g) { return t.Run.SheetBuffer.Game(g); }
  const TextScreen& S() const { return t.Screen(); }

  test::TestProgram t;
};

TEST_F(GameScreenTest, TheFormWithOneGameFilledIn) {
  // A score is right-aligned to two places in a field of three columns: 24 shows as "24_", 100
  // fills the field, and a score of 0 shows as " 0_".
  Game(1).Team1Score = 24.0;
  Game(1).Team2Score = 100.0;
  // Games 2 and 3 count as picked and game 1, which has scores but no pick, does not; row 5
  // therefore says 2 out of 3.
  Game(2).GamePicked = 1;
  Game(3).OverUnderPicked = 1;  // counts as picked on its own
  ShowGame(t.Run, 1);
  const std::string u26(26, '_');
  // Rows drops the blanks at the right end of a row, so the expected lines stop at their last
  // character although the screen is 80 columns wide.
  EXPECT_EQ(Rows(S(), 1, 25),
            "           *****     The TOLVAR Football Game Display Screen     *****\n"
            "\n"
            " Date: OCT21____   Last Name: SMITH_______________  F. Name: ANN_____________\n"
            "\n"
            "           Total Number of Games Already Picked is  2  out of  3  .\n"
            "\n"
            " Type of Game: Pro _____                                   Game  1   of  3   .\n"
            "\n"
            "  1. Team 1: BEARS" + std::string(21, '_') + "          Score Team 1: 24_\n"
            "\n"
            "  2. Team 2: LIONS" + std::string(21, '_') + "          Score Team 2: 100\n"
            "\n"
            "   Favorite: BEARS " + std::string(20, '_') + "   Spread: 7.0__\n"
            "\n"
            "\n"
            "Spread (Y/n): __  Pick: " + u26 + "   H/M/P: __\n"
            "\n"
            "\n"
            "\n"
            "Pick For ABSOLUTE Winner: " + u26 + " H/M/P: __\n"
            "\n"
            "\n"
            "\n"
            "\n"
            " \x19 \x18:NEXT Game       F5:SELECT THIS GAME" + std::string(29, ' ') + "F10:EXIT");
  // The band is light gray behind blue labels and yellow values.
  EXPECT_EQ(S().ReadCell(1, 2).Attr, MakeAttr(Blue, LightGray));
  EXPECT_EQ(S().ReadCell(80, 5).Attr, MakeAttr(Blue, LightGray));
  EXPECT_EQ(S().ReadCell(2, 3).Attr, MakeAttr(Blue, LightGray));
  EXPECT_EQ(S().ReadCell(8, 3).Attr, MakeAttr(Yellow, LightGray));
  // Column 53 of row 5 is the "2" of the picked count.
  EXPECT_EQ(S().ReadCell(53, 5).Attr, MakeAttr(Yellow, LightGray));
  // Body labels white on blue, values yellow on blue.
  EXPECT_EQ(S().ReadCell(6, 9).Attr, MakeAttr(White, Blue));
  EXPECT_EQ(S().ReadCell(14, 9).Attr, MakeAttr(Yellow, Blue));
  // Column 66 is the last digit of the 100, the place where a shorter score leaves a white
  // underscore.
  EXPECT_EQ(S().ReadCell(66, 11).Attr, MakeAttr(Yellow, Blue));
  EXPECT_EQ(S().ReadCell(1, 6).Attr, MakeAttr(White, Blue));
  // The legend red on light gray, the rest of row 25 blue.
  EXPECT_EQ(S().ReadCell(2, 25).Attr, MakeAttr(Red, LightGray));
  EXPECT_EQ(S().ReadCell(77, 25).Attr, MakeAttr(Red, LightGray));
  // Column 20 lies in the gap between "NEXT Game", which ends in column 14, and "F5" in column 22:
  // the red bars cover the legend texts and not the space between them.
  EXPECT_EQ(S().ReadCell(20, 25).Attr, MakeAttr(White, Blue));
  EXPECT_EQ(S().ReadCell(80, 25).Attr, MakeAttr(White, Blue));
  // The colours are left yellow on blue for the picks.
  EXPECT_EQ(S().Attr(), MakeAttr(Yellow, Blue));
}

TEST_F(GameScreenTest, ValuesThatLeaveTheUnderscoresOrTakeMoreRoom) {
  // Columns x1 to x2 of row y are the part of the form a case looks at; the rest of the screen is
  // not compared.
  struct Case {
    const char* what;
    char kind;
    int favorite;
    double spread;
    std::string firstName;
    int x1, x2, y;
    std::string shown;
  };
  // Every field keeps its width whatever it holds: "10.5" leaves one underscore of the spread's
  // five columns and "7.0" leaves two. A first name of one blank counts as no name and leaves all
  // 16 underscores, while two blanks are written as a name and cover two of them.
  const Case cases[] = {
      {"college game", 'C', 1, 7, "ANN", 2, 24, 7, "Type of Game: College _"},
      {"unknown kind", 'X', 1, 7, "ANN", 2, 24, 7, "Type of Game: _________"},
      {"pick game", 'P', 0, 0, "ANN", 4, 55, 13, "Favorite: Pick " + std::string(21, '_') + "   Spread: 0.0__"},
      {"team 2 favored", 'P', 2, 10.5, "ANN", 4, 55, 13,
       "Favorite: LIONS " + std::string(20, '_') + "   Spread: 10.5_"},
      {"unknown favorite", 'P', 7, 3.5, "ANN", 4, 55, 13,
       "Favorite: " + std::string(26, '_') + "   Spread: 3.5__"},
      {"first name one blank", 'P', 1, 7, " ", 53, 77, 3, "F. Name: ________________"},
      {"first name two blanks", 'P', 1, 7, "  ", 53, 77, 3, "F. Name:   ______________"},
  };
  for (const Case& c : cases) {
    // All four values are set in each pass, so nothing from the case before shows in the next one.
    Game(1).GameKind = c.kind;
    Game(1).Favorite = static_cast<std::uint8_t>(c.favorite);
    Game(1).PointSpread = c.spread;
    t.Run.SheetBuffer.OwnerFirstName = c.firstName;
    ShowGame(t.Run, 1);
    EXPECT_EQ(Row(S(), c.y, c.x1, c.x2), c.shown.substr(0, static_cast<std::size_t>(c.x2 - c.x1 + 1)))
        << c.what;
  }
}

// Names come from files: a control byte in one (a line feed, a carriage
// return, a backspace, a bell) shows as its glyph in the name's place and
// never moves the cursor, so the form stays whole.
TEST_F(GameScreenTest, ControlBytesInStoredNamesShowAsGlyphs) {
  // Fifteen bytes fill the last name field exactly, columns 31 to 45.
  const std::string feeds(15, '\n');
  // The length is given, so the name has 24 bytes, one for each of the columns 14 to 37 compared
  // below.
  const std::string mixed("A\rB\bC\aD\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n", 24);
  t.Run.SheetBuffer.OwnerLastName = feeds;
  Game(1).Team1Name = mixed;
  ShowGame(t.Run, 1);
  // The title still in row 1 shows that the window has not scrolled.
  EXPECT_EQ(Row(S(), 1, 12, 70), "*****     The TOLVAR Football Game Display Screen     *****");
  EXPECT_EQ(Row(S(), 3, 31, 45), feeds);
  EXPECT_EQ(Row(S(), 9, 14, 37), mixed);
  EXPECT_EQ(Row(S(), 9, 50, 66), "Score Team 1:  0_");
}

TEST_F(GameScreenTest, NoGamesShowZeroCountsAndNoScoresShowZeros) {
  t.Run.SheetBuffer.GameCount = 0;
  Game(1).GamePicked = 1;  // beyond the game count: not counted
  ShowGame(t.Run, 1);
  EXPECT_EQ(Row(S(), 5, 12, 67), "Total Number of Games Already Picked is  0  out of  0  .");
  EXPECT_EQ(Row(S(), 7, 60, 78), "Game  1   of  0   .");
  EXPECT_EQ(Row(S(), 9, 50, 66), "Score Team 1:  0_");
}

TEST_F(GameScreenTest, DrawPickLinesBlanksPicksAlreadyShown) {
  // Draws the form with empty pick lines; the two WriteAt calls then put text where the answers
  // go, column 15 of row 16 and column 27 of row 20.
  ShowGame(t.Run, 2);
  WriteAt(t.Run, 15, 16, "Y");
  WriteAt(t.Run, 27, 20, "AUBURN");
  DrawPickLines(t.Run);
  EXPECT_EQ(Row(S(), 16, 1, 62), "Spread (Y/n): __  Pick: " + std::string(26, '_') + "   H/M/P: __");
  EXPECT_EQ(Row(S(), 20, 27, 32), "______");
  // The colours have to be restored along with the underscores, or the next pick would stand among
  // cells of the wrong colour.
  EXPECT_EQ(S().ReadCell(27, 20).Attr, MakeAttr(White, Blue));
}

// A day with one sheet whose game 1 (BEARS favored by 7 over LIONS) is
// picked as given, shown on the game display screen.
class PickLinesTest : public ::testing::Test {
 protected:
  // Builds the sheet anew on each call, so no pick or score is left from an earlier one. The picks
  // are team numbers, 1 for BEARS and 2 for LIONS, with 0 for none; s1 and s2 are the scores of
  // teams 1 and 2.
  void ShowFirstGame(bool spreadPicked, int spreadPick, int winnerPick, bool scores, double s1 = 0,
                     double s2 = 0) {
    t.Run.SheetBuffer = test::MakeBlank(t, test::ThreeGames());
    t.Run.SheetBuffer = test::MakeSheet(t.Run.SheetBuffer, "SMITH", "ANN", 0);
    GameEntry& g = t.Run.SheetBuffer.Game(1);
    g.GamePicked = 1;
    g.SpreadPicked = spreadPicked;
    g.SpreadPick = static_cast<std::uint8_t>(spreadPick);
    g.WinnerPick = static_cast<std::uint8_t>(winnerPick);
    g.ScoreEntered = scores;
    g.Team1Score = s1;
    g.Team2Score = s2;
    ShowGame(t.Run, 1);
    ShowPicksAndOutcome(t.Run, 1);
  }
  std::string SpreadLine() { return test::Rows(t.Screen(), 16, 16); }
  std::string AbsoluteLine() { return test::Rows(t.Screen(), 20, 20); }

  test::TestProgram t;
};

TEST_F(PickLinesTest, PicksStandWithoutOutcomeBeforeTheScores) {
  ShowFirstGame(true, 2, 1, false);
  EXPECT_EQ(SpreadLine(), "Spread (Y/n): Y_  Pick: LIONS_____________________   H/M/P: __");
  EXPECT_EQ(AbsoluteLine(), "Pick For ABSOLUTE Winner: BEARS_____________________ H/M/P: __");
  // The picks are yellow on blue, the underscores stay white on blue.
  EXPECT_EQ(t.Screen().ReadCell(25, 16).Attr, MakeAttr(Yellow, Blue));
  EXPECT_EQ(t.Screen().ReadCell(30, 16).Attr, MakeAttr(White, Blue));
}

TEST_F(PickLinesTest, OutcomesFollowOnceTheScoresAreIn) {
  // BEARS win by 3, less than the 7 they are favored by, so LIONS is a hit against the spread and
  // BEARS a hit as the winner.
  ShowFirstGame(true, 2, 1, true, 17, 14);
  EXPECT_EQ(SpreadLine(), "Spread (Y/n): Y_  Pick: LIONS_____________________   H/M/P: HIT");
  EXPECT_EQ(AbsoluteLine(), "Pick For ABSOLUTE Winner: BEARS_____________________ H/M/P: HIT");
  EXPECT_EQ(t.Screen().ReadCell(61, 20).Attr, MakeAttr(Yellow, Blue));
}

TEST_F(PickLinesTest, NoSpreadPickLeavesOnlyTheAbsoluteOutcome) {
  // A tie is a push for the absolute pick. LIONS would have covered the 7 points, but without a
  // spread pick that line shows N and no outcome.
  ShowFirstGame(false, 0, 2, true, 14, 14);
  EXPECT_EQ(SpreadLine(), "Spread (Y/n): N_  Pick: __________________________   H/M/P: __");
  EXPECT_EQ(AbsoluteLine(), "Pick For ABSOLUTE Winner: LIONS_____________________ H/M/P: Push");
}

TEST_F(PickLinesTest, AGameWithoutPicksShowsEmptyLinesEvenWithScores) {
  // BEARS win by 14, so both picks would be hits. Clearing GamePicked alone hides them, although
  // the picks and scores are still stored in the sheet.
  ShowFirstGame(true, 1, 1, true, 28, 14);
  t.Run.SheetBuffer.Game(1).GamePicked = 0;
  ShowGame(t.Run, 1);
  ShowPicksAndOutcome(t.Run, 1);
  EXPECT_EQ(SpreadLine(), "Spread (Y/n): __  Pick: __________________________   H/M/P: __");
  EXPECT_EQ(AbsoluteLine(), "Pick For ABSOLUTE Winner: __________________________ H/M/P: __");
}

}  // namespace
}  // namespace tolvar
