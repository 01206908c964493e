/*
 * Runs ModifyBlank against a real day file with scripted keys and compares the file afterwards.
 * Record 0 of the file is the game blank and the participants' sheets follow; a change to a game
 * on the blank has to reach the same game in all of them. The fixture keeps the day as written in
 * memory, and ExpectEveryRecord compares the records on disk with that copy plus the expected
 * change. The key script must answer the questions in the order they are asked: date, game,
 * scores, then favorite and spread.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gamedays/blank_modification.hpp"
#include "screen/keys.hpp"
#include "support/big_pool.hpp"
#include "support/day_fixture.hpp"
#include "support/file_size_limit.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::ReadRecord;
using test::TestProgram;

class BlankModificationTest : public ::testing::Test {
 protected:
  // The day has four records, the blank at index 0 and ADAMS, BAKER and CLARK at 1 to 3. BAKER's
  // picks are there to show that copying a game from the blank leaves a sheet's own picks alone.
  BlankModificationTest() {
    day = test::MakeDay(t, "OCT21.FB", test::ThreeGames(), {"ADAMS", "BAKER", "CLARK"});
    // BAKER has picked every game.
    for (int g = 1; g <= 3; ++g) {
      GameEntry& e = day[2].Game(g);
      e.GamePicked = 1;
      e.SpreadPicked = 1;
      e.SpreadPick = 2;
      e.WinnerPick = 1;
    }
    test::WriteDayFile(t, "OCT21.FB", day);
  }
  // If the run throws, the failure message carries the screen as it stood, which tells at which
  // question the script went wrong.
  void Modify() { EXPECT_NO_THROW(ModifyBlank(t.Run)) << test::Dump(t.Screen()); }
  GameSheetRecord OnDisk(long n) { return ReadRecord(t, "OCT21.FB", n); }
  long RecordsOnDisk() { return static_cast<long>(t.FileBytes("OCT21.FB").size() / sizeof(GameSheetRecord)); }
  // Every record on disk equals the one before with `change` applied to it.
  template <typename Change>
  void ExpectEveryRecord(Change change) {
    // Stops here on a wrong count, since the loop below reads one record for each entry of `day`.
    ASSERT_EQ(RecordsOnDisk(), static_cast<long>(day.size()));
    for (long n = 0; n < static_cast<long>(day.size()); ++n) {
      GameSheetRecord expected = day[static_cast<std::size_t>(n)];
      change(expected);
      const GameSheetRecord actual = OnDisk(n);
      // Compares the whole record, so a change to a field that `change` does not name is a failure
      // too.
      EXPECT_EQ(std::memcmp(&expected, &actual, sizeof expected), 0) << "record " << n;
    }
  }

  test::TestProgram t;
  std::vector<GameSheetRecord> day;
};

// Two Downs lead from game 1 to game 3 and F5 selects it. The first four lines are refused for
// team 1's score, 21 and 17 are taken, y confirms them, and n declines the spread change.
TEST_F(BlankModificationTest, ScoresOfGame3ReachTheBlankAndEverySheetAndNothingElseChanges) {
  // A score that is not a whole number from 0 to 999 is asked again:
  // football scores have no fractions.
  t.Keys.Line("oct21").Scan(scan::Down).Scan(scan::Down).Scan(scan::F5).Type("y").Line("abc").Line("21.5")
      .Line("1000").Line("-1").Line("21").Line("17").Type("y").Type("n").Scan(scan::F10);
  Modify();
  ExpectEveryRecord([](GameSheetRecord& r) {
    r.Game(3).Team1Score = 21.0;
    r.Game(3).Team2Score = 17.0;
    r.Game(3).ScoreEntered = 1;
  });
  EXPECT_TRUE(t.Keys.WasShown("Score for JETS is:"));
  EXPECT_TRUE(t.Keys.WasShown("Score for GIANTS is:"));
  EXPECT_TRUE(t.Keys.WasShown("Change the SPREAD (Y/n)?"));
  // The display resumes on game 3 with its new scores.
  const std::string last = t.Keys.SeenScreens().back();
  // The last screen is the one F10 was typed at, after the copy was finished.
  EXPECT_NE(last.find("Game  3   of  3"), std::string::npos);
  EXPECT_NE(last.find("Score Team 1: 21_"), std::string::npos);
  EXPECT_NE(last.find("Score Team 2: 17_"), std::string::npos);
  EXPECT_FALSE(t.Run.DayFile.IsOpen());
}

// The script answers n to the scores and y to the spread change. Favorite 4 is refused and 0 is
// taken; the y after it is already the confirmation, so a question for the spread would put the
// script out of step.
TEST_F(BlankModificationTest, PickAsTheNewFavoriteStoresZeroAndZeroWithoutAskingASpread) {
  t.Keys.Line("OCT21").Scan(scan::F5).Type("n").Type("y").Line("4").Line("0").Type("y").Scan(scan::F10);
  Modify();
  ExpectEveryRecord([](GameSheetRecord& r) {
    r.Game(1).Favorite = 0;
    r.Game(1).PointSpread = 0.0;
  });
  EXPECT_TRUE(t.Keys.WasShown("The FAVORITE is:"));
  EXPECT_FALSE(t.Keys.WasShown("Please Input the POINT SPREAD"));
}

// "x" is refused as a spread and the question comes again, so 3.5 is the value stored.
TEST_F(BlankModificationTest, ANewFavoriteAndSpreadAreCopiedLikeTheScores) {
  t.Keys.Line("OCT21").Scan(scan::F5).Type("n").Type("y").Line("2").Line("x").Line("3.5").Type("y")
      .Scan(scan::F10);
  Modify();
  ExpectEveryRecord([](GameSheetRecord& r) {
    r.Game(1).Favorite = 2;
    r.Game(1).PointSpread = 3.5;
  });
  EXPECT_TRUE(t.Keys.WasShown("Favorite: LIONS ____________________   Spread: 3.5__"));
}

// Scores and spread are confirmed separately: the first y after 14 saves 28 and 14, the second
// opens the spread change, and the n at the end drops only favorite 2 by 3.
TEST_F(BlankModificationTest, ConfirmedScoresAreSavedWhenTheSpreadChangeIsRejected) {
  t.Keys.Line("OCT21").Scan(scan::F5).Type("y").Line("28").Line("14").Type("y").Type("y").Line("2")
      .Line("3").Type("n").Scan(scan::F10);
  Modify();
  // Favorite and spread are not named here, so they must still be BEARS by 7 in all four records.
  ExpectEveryRecord([](GameSheetRecord& r) {
    r.Game(1).Team1Score = 28.0;
    r.Game(1).Team2Score = 14.0;
    r.Game(1).ScoreEntered = 1;
  });
}

TEST_F(BlankModificationTest, RejectedScoresLeaveTheDayFileUntouched) {
  const std::string before = t.FileBytes("OCT21.FB");
  // F10 follows the n directly: after rejected scores the display is back without a question about
  // the spread.
  t.Keys.Line("OCT21").Scan(scan::F5).Type("y").Line("28").Line("14").Type("n").Scan(scan::F10);
  Modify();
  EXPECT_EQ(t.FileBytes("OCT21.FB"), before);
  // The typed scores stood in the fields until the answer; then the game
  // shows its old scores again.
  EXPECT_TRUE(t.Keys.WasShown("Score Team 1: 28_"));
  EXPECT_NE(t.Keys.SeenScreens().back().find("Score Team 1:  0_"), std::string::npos);
}

TEST_F(BlankModificationTest, ASheetsOwnSpreadGivesWayToTheBlanksAtTheNextModification) {
  // ADAMS changed game 1 on his sheet in the sheet review: BEARS by 2.5
  // instead of 7, with LIONS against the spread.
  GameEntry& own = day[1].Game(1);
  // Only ADAMS's sheet, record 1, gets 2.5; the blank in day[0] still says 7.
  own.PointSpread = 2.5;
  own.GamePicked = 1;
  own.SpreadPicked = 1;
  own.SpreadPick = 2;
  own.WinnerPick = 1;
  test::WriteDayFile(t, "OCT21.FB", day);
  // Game 1 modified on the blank with no change asked copies the blank's
  // favorite and spread back into every sheet; the picks stay.
  t.Keys.Line("oct21").Scan(scan::F5).Type("n").Type("n").Scan(scan::F10);
  Modify();
  for (long n = 1; n <= 3; ++n) {
    EXPECT_EQ(OnDisk(n).Game(1).PointSpread.ToDouble(), 7) << n;
    EXPECT_EQ(OnDisk(n).Game(1).Favorite, 1) << n;
  }
  // The pick on LIONS stays, although the spread it was made against has gone from 2.5 back to 7.
  EXPECT_EQ(OnDisk(1).Game(1).SpreadPick, 2);
}

TEST_F(BlankModificationTest, TheArrowsWrapAndOtherKeysDoNothing) {
  // From game 1 Up wraps to game 3 and Down wraps back to game 1; y and Home then leave game 1 in
  // place.
  t.Keys.Line("OCT21").Scan(scan::Up).Scan(scan::Down).Type("y").Scan(scan::Home).Scan(scan::F10);
  Modify();
  std::vector<std::string> games;
  // One screen is kept for each key awaited, so the five keys after the date give five game
  // numbers. The digit stands six characters after the start of "Game  ".
  for (const std::string& screen : t.Keys.SeenScreens()) {
    const auto at = screen.find("Game  ");
    if (at != std::string::npos && screen.find("of  3") != std::string::npos) games.push_back(screen.substr(at + 6, 1));
  }
  EXPECT_EQ(games, (std::vector<std::string>{"1", "3", "1", "1", "1"}));
}

TEST(BlankModification, ADayOfTheBlankAloneRewritesRecordZeroOnly) {
  test::TestProgram t;
  std::vector<GameSheetRecord> day = test::MakeDay(t, "NOV04.FB", test::ThreeGames(), {});
  t.Keys.Line("nov04").Scan(scan::F5).Type("y").Line("10").Line("3").Type("y").Type("n").Scan(scan::F10);
  EXPECT_NO_THROW(ModifyBlank(t.Run)) << test::Dump(t.Screen());
  // The size is checked before the record is read: the file must still hold one record, with no
  // sheet added.
  ASSERT_EQ(t.FileBytes("NOV04.FB").size(), sizeof(GameSheetRecord));
  GameSheetRecord expected = day[0];
  expected.Game(1).Team1Score = 10.0;
  expected.Game(1).Team2Score = 3.0;
  expected.Game(1).ScoreEntered = 1;
  const GameSheetRecord actual = ReadRecord(t, "NOV04.FB", 0);
  EXPECT_EQ(std::memcmp(&expected, &actual, sizeof expected), 0);
}

TEST(BlankModification, NoDateNameOrAMissingDayChangesNothing) {
  test::TestProgram t;
  // The first run gets an empty date and ends. The second gets the missing day, and x answers its
  // message.
  t.Keys.Enter().Line("dec01").Type("x");
  EXPECT_NO_THROW(ModifyBlank(t.Run)) << test::Dump(t.Screen());
  EXPECT_TRUE(t.Keys.WasShown("MODIFY THE BLANK GAMES"));
  EXPECT_NO_THROW(ModifyBlank(t.Run)) << test::Dump(t.Screen());
  EXPECT_TRUE(t.Keys.WasShown("The specified file, DEC01.FB, does not exist for this"));
  EXPECT_FALSE(std::filesystem::exists(t.Dir / "DEC01.FB"));
}


TEST(BlankModification, ACopyThatFailsHalfWayLeavesTheDayFileAsItWas) {
  test::TestProgram t;
  std::vector<std::string> owners;
  // Forty owners and the blank make 41 records.
  for (int i = 0; i < 40; ++i) owners.push_back("OWNER" + std::to_string(i));
  test::MakeDay(t, "OCT21.FB", test::ThreeGames(), owners);
  const std::string before = t.FileBytes("OCT21.FB");
  // The x answers the problem box, after which the game display waits for F10.
  t.Keys.Line("oct21").Scan(scan::F5).Type("y").Line("21").Line("17").Type("y").Type("n").Type("x")
      .Scan(scan::F10);
  {
    // Room for about half of the 41 records.
    test::FileSizeLimit cap(20 * sizeof(GameSheetRecord));
    EXPECT_NO_THROW(ModifyBlank(t.Run)) << test::Dump(t.Screen());
  }
  // All or nothing: the records that fitted under the limit must not have reached the day file.
  EXPECT_EQ(t.FileBytes("OCT21.FB"), before);
  EXPECT_TRUE(t.Keys.WasShown("P  R  O  B  L  E  M"));
  EXPECT_TRUE(t.Keys.WasShown("The modification was not saved; the day file"));
  // The game is shown again as the file holds it, without the scores.
  EXPECT_NE(t.Keys.SeenScreens().back().find("Score Team 1:  0_"), std::string::npos);
  // No temporary file is left behind.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(t.Dir)) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 2);  // OCT21.FB and LPT1
}

TEST(BlankModificationWord, ALargeDayIsAnnouncedWhileItIsWrittenWithItsCount) {
  TestProgram t;
  // 3000 sheets are above kWorkMessageFrom (1000), so the box opens.
  test::WriteBigDay(t, "WEEK1.FB", test::BigDayBlank(t, false), 3000);
  // The count waits for a clock reading at least one second after the box opened, and the clock is
  // read again from record 256 on; the clock is set so that the test gets there without a real
  // wait.
  t.SlowClock(std::chrono::seconds(1));
  t.Keys.Line("WEEK1").Scan(scan::F5).Type("y").Line("21").Line("14").Type("y").Type("n").Scan(scan::F10);
  EXPECT_NO_THROW(ModifyBlank(t.Run)) << test::Dump(t.Screen());
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_TRUE(t.Keys.WasShownAtOnce("Writing the day file WEEK1.FB ..."));
  // The number in front is left out, because it depends on the record at which the clock was read.
  EXPECT_TRUE(t.Keys.WasShownAtOnce(" of 3000 sheets"));
  // With the blank as record 0, the last of the 3000 sheets is record 3000.
  EXPECT_EQ(ReadRecord(t, "WEEK1.FB", 3000).Game(1).Team1Score.ToDouble(), 21);
  // The box is gone before the game display is back.
  EXPECT_EQ(t.Keys.SeenScreens().back().find("Writing the day file"), std::string::npos);
}

}  // namespace
}  // namespace tolvar
