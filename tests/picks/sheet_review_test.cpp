#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "picks/sheet_review.hpp"
#include "screen/keys.hpp"
#include "support/day_fixture.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::ReadRecord;

// Row y (1..25) of a screen as the scripted backend saw it at a key wait.
std::string SeenRow(const std::string& screen, int y) {
  std::istringstream in(screen);
  std::string line;
  for (int row = 1; row <= y && std::getline(in, line); ++row) {
    if (row == y) return line;
  }
  return "";
}

// Owner's last name and game number of the game screen as seen.
std::string OwnerAndGame(const std::string& screen) {
  const std::string heading = SeenRow(screen, 3);
  const std::string owner = heading.size() > 35 ? heading.substr(30, 5) : "";
  const std::string body = SeenRow(screen, 7);
  const std::string game = body.size() > 66 ? body.substr(65, 1) : "";
  return owner + " " + game;
}

class SheetReviewTest : public ::testing::Test {
 protected:
  SheetReviewTest() {
    day = test::MakeDay(t, "OCT21.FB", test::ThreeGames(), {"ADAMS", "BAKER", "CLARK"});
    t.Run.DayFileName = "OCT21.FB";
    t.Run.DateName = "OCT21";
  }
  void Review(int start = 1) { EXPECT_NO_THROW(ReviewSheets(t.Run, start)) << test::Dump(t.Screen()); }
  void Rewrite() { test::WriteDayFile(t, "OCT21.FB", day); }
  GameSheetRecord OnDisk(long n) { return ReadRecord(t, "OCT21.FB", n); }
  std::vector<std::string> Seen() const { return t.Keys.SeenScreens(); }

  test::TestProgram t;
  std::vector<GameSheetRecord> day;
};

bool SameBytes(const GameSheetRecord& a, const GameSheetRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(SheetReviewTest, GamesAndSheetsWrapBothWaysAndTheBlankIsNeverShown) {
  t.Keys.Scan(scan::Up).Scan(scan::Down).Scan(scan::Down).Scan(scan::PgDn).Scan(scan::PgUp).Scan(scan::PgUp)
      .Scan(scan::PgDn).Scan(scan::F10);
  Review();
  std::vector<std::string> seen;
  for (const std::string& screen : Seen()) seen.push_back(OwnerAndGame(screen));
  const std::vector<std::string> expected = {"ADAMS 1", "ADAMS 3", "ADAMS 1", "ADAMS 2",
                                             "BAKER 1", "ADAMS 1", "CLARK 1", "ADAMS 1"};
  EXPECT_EQ(seen, expected);
  for (long n = 0; n < 4; ++n) EXPECT_TRUE(SameBytes(OnDisk(n), day[n])) << n;
  EXPECT_EQ(t.FileBytes("OCT21.FB").size(), 4u * sizeof(GameSheetRecord));
}

TEST_F(SheetReviewTest, OneSheetModeStaysOnItsSheetAndSavesWhatWasEntered) {
  t.Run.WalkAllSheets = false;
  // Game 2 of BAKER: no spread pick, AUBURN to win; then PgDn and PgUp.
  t.Keys.Scan(scan::Down).Scan(scan::F5).Type("p").Type("n").Line("2").Type("y").Scan(scan::PgDn)
      .Scan(scan::Down).Scan(scan::PgUp).Scan(scan::F10);
  Review(2);
  // The screens at the last four keys: after the entry (game 3), after
  // PgDn, after Down, after PgUp.
  const std::vector<std::string> seen = Seen();
  ASSERT_GE(seen.size(), 4u);
  const std::vector<std::string> walk = {OwnerAndGame(seen[seen.size() - 4]), OwnerAndGame(seen[seen.size() - 3]),
                                         OwnerAndGame(seen[seen.size() - 2]), OwnerAndGame(seen[seen.size() - 1])};
  EXPECT_EQ(walk, (std::vector<std::string>{"BAKER 3", "BAKER 1", "BAKER 2", "BAKER 1"}));
  const GameEntry g = OnDisk(2).Game(2);
  EXPECT_TRUE(g.GamePicked);
  EXPECT_FALSE(g.SpreadPicked);
  EXPECT_EQ(g.WinnerPick, 2);
  EXPECT_TRUE(SameBytes(OnDisk(1), day[1]));
  EXPECT_TRUE(SameBytes(OnDisk(3), day[3]));
}

TEST_F(SheetReviewTest, EntryStoresEachConfirmedPartAndMovesToTheNextGame) {
  // Game 3 (the last): spread on team 2 after two refused answers,
  // confirmed; absolute team 1 rejected, so the entry starts again; the
  // second round takes no spread pick and team 2 to win.
  t.Keys.Scan(scan::Up).Scan(scan::F5).Type("P").Type("y").Line("x").Line("3").Line("2").Type("y")
      .Line("1").Type("n").Type("n").Line("2").Type("y").Scan(scan::F10);
  Review();
  EXPECT_TRUE(t.Keys.WasShown("Pick the SPREAD (Y/n)?"));
  // After the entry the display moved from the last game to game 1.
  EXPECT_EQ(OwnerAndGame(Seen().back()), "ADAMS 1");
  const GameEntry g = OnDisk(1).Game(3);
  EXPECT_TRUE(g.GamePicked);
  EXPECT_TRUE(g.SpreadPicked);  // stored when confirmed; the restart does not undo it
  EXPECT_EQ(g.SpreadPick, 2);
  EXPECT_EQ(g.WinnerPick, 2);
  EXPECT_EQ(g.SpreadStake.ToDouble(), 0);
}

TEST_F(SheetReviewTest, ReInputAnsweredNKeepsThePicksAndYClearsAllEightFields) {
  GameEntry& g = day[1].Game(1);
  g.GamePicked = 1;
  g.SpreadPicked = 1;
  g.SpreadPick = 2;
  g.WinnerPick = 1;
  g.SpreadStake = 5.0;
  g.OverUnderPicked = 1;
  g.OverUnderPick = 'O';
  g.OverUnderStake = 2.0;
  Rewrite();
  // N: same game, picks as they were.
  t.Keys.Scan(scan::F5).Type("p").Type("n").Scan(scan::F10);
  Review();
  EXPECT_TRUE(t.Keys.WasShown("This Game ALREADY SELECTED. Do You Want to Re-Input It (Y/n)?"));
  EXPECT_EQ(OwnerAndGame(Seen().back()), "ADAMS 1");
  EXPECT_TRUE(SameBytes(OnDisk(1), day[1]));

  // Y, then no spread pick and team 1 to win.
  t.Keys.Scan(scan::F5).Type("p").Type("y").Type("n").Line("1").Type("y").Scan(scan::F10);
  Review();
  const GameEntry after = OnDisk(1).Game(1);
  EXPECT_TRUE(after.GamePicked);
  EXPECT_FALSE(after.SpreadPicked);
  EXPECT_EQ(after.SpreadPick, 0);
  EXPECT_EQ(after.SpreadStake.ToDouble(), 0);
  EXPECT_FALSE(after.OverUnderPicked);
  EXPECT_EQ(after.OverUnderPick, ' ');
  EXPECT_EQ(after.OverUnderStake.ToDouble(), 0);
  EXPECT_EQ(after.WinnerPick, 1);
  // The game fields are untouched.
  EXPECT_EQ(after.Favorite, 1);
  EXPECT_EQ(after.PointSpread.ToDouble(), 7);
}

TEST_F(SheetReviewTest, NoneAndUnknownKeysLeaveTheGameAsItWas) {
  t.Keys.Scan(scan::F5).Scan(scan::Down).Type("x").Type("N").Type("q").Scan(scan::Home).Scan(scan::F10);
  Review();
  // The Down arrow at the P/S/N box is not taken for its scan code's letter.
  EXPECT_EQ(OwnerAndGame(Seen().back()), "ADAMS 1");
  EXPECT_TRUE(SameBytes(OnDisk(1), day[1]));
}

TEST_F(SheetReviewTest, ScoresInShowTheCautionFirstAndNLeavesTheGame) {
  for (GameSheetRecord& r : day) {
    r.Game(1).ScoreEntered = 1;
    r.Game(1).Team1Score = 21.0;
    r.Game(1).Team2Score = 14.0;
  }
  Rewrite();
  t.Keys.Scan(scan::F5).Type("n").Scan(scan::F5).Type("y").Type("n").Scan(scan::F10);
  Review();
  const std::vector<std::string> seen = Seen();
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_NE(seen[1].find("C A U T I O N"), std::string::npos);
  EXPECT_NE(seen[1].find("The Score has Already Been Input for this Game."), std::string::npos);
  EXPECT_NE(seen[1].find("Continue With the Modification (Y/n)? _"), std::string::npos);
  EXPECT_EQ(seen[1].find("(P)icks"), std::string::npos);
  // N: back to the game, without the box.
  EXPECT_EQ(seen[2].find("C A U T I O N"), std::string::npos);
  EXPECT_EQ(OwnerAndGame(seen[2]), "ADAMS 1");
  // Y: the P/S/N box.
  EXPECT_NE(seen[4].find("(P)icks - Modify the PICKS"), std::string::npos);
  EXPECT_TRUE(SameBytes(OnDisk(1), day[1]));
}

TEST_F(SheetReviewTest, F10RightAfterTheStartWritesTheFirstSheetBackUnchanged) {
  const auto path = t.Dir / "OCT21.FB";
  const auto old = std::filesystem::last_write_time(path) - std::chrono::hours(24);
  std::filesystem::last_write_time(path, old);
  const std::string before = t.FileBytes("OCT21.FB");
  t.Keys.Scan(scan::F10);
  Review();
  EXPECT_GT(std::filesystem::last_write_time(path), old);
  EXPECT_EQ(t.FileBytes("OCT21.FB"), before);
  EXPECT_FALSE(t.Run.DayFile.IsOpen());
}

TEST_F(SheetReviewTest, ASpreadChangedOnOneSheetChangesOnlyItsOutcomes) {
  // Game 1, BEARS favored by 7, ended 17 to 14; ADAMS and BAKER both took
  // LIONS against the spread, a HIT.
  for (GameSheetRecord& r : day) {
    GameEntry& g = r.Game(1);
    g.ScoreEntered = 1;
    g.Team1Score = 17.0;
    g.Team2Score = 14.0;
    if (&r != &day[0]) {
      g.GamePicked = 1;
      g.SpreadPicked = 1;
      g.SpreadPick = 2;
      g.WinnerPick = 1;
    }
  }
  Rewrite();
  // On ADAMS's sheet: BEARS by 2.5 (a first favorite answer of 5 is asked
  // again); then a look at BAKER's sheet.
  t.Keys.Scan(scan::F5).Type("y").Type("s").Type("y").Line("5").Line("1").Line("2.5").Type("y")
      .Scan(scan::PgDn).Scan(scan::PgUp).Scan(scan::F10);
  Review();
  const std::vector<std::string> seen = Seen();
  const std::string& adams = seen[seen.size() - 1];
  const std::string& baker = seen[seen.size() - 2];
  EXPECT_EQ(OwnerAndGame(adams), "ADAMS 1");
  EXPECT_EQ(OwnerAndGame(baker), "BAKER 1");
  EXPECT_EQ(SeenRow(adams, 13), "   Favorite: BEARS " + std::string(20, '_') + "   Spread: 2.5__");
  EXPECT_EQ(SeenRow(adams, 16).substr(60), "miss");
  EXPECT_EQ(SeenRow(baker, 16).substr(60), "HIT");
  EXPECT_EQ(SeenRow(adams, 20).substr(60), "HIT");
  EXPECT_EQ(OnDisk(1).Game(1).PointSpread.ToDouble(), 2.5);
  EXPECT_EQ(OnDisk(2).Game(1).PointSpread.ToDouble(), 7);
  EXPECT_EQ(OnDisk(0).Game(1).PointSpread.ToDouble(), 7);
}

TEST(SheetReviewDay, ADayOfTheBlankAloneSaysSoAndReadsNothingMore) {
  test::TestProgram t;
  test::MakeDay(t, "NOV04.FB", test::ThreeGames(), {});
  const std::string before = t.FileBytes("NOV04.FB");
  t.Run.DayFileName = "NOV04.FB";
  t.Keys.Scan(scan::Down);
  EXPECT_NO_THROW(ReviewSheets(t.Run, 1)) << test::Dump(t.Screen());
  EXPECT_TRUE(t.Keys.WasShown("this day has no participant sheets."));
  EXPECT_EQ(t.Keys.Remaining(), 0u);  // the arrow's scan code was read with it
  EXPECT_EQ(t.FileBytes("NOV04.FB"), before);
  EXPECT_FALSE(t.Run.DayFile.IsOpen());
}

TEST(SheetReviewDay, AMissingDayFileShowsItsBoxAndCreatesNothing) {
  test::TestProgram t;
  t.Run.DayFileName = "DEC01.FB";
  t.Keys.Type("x");
  EXPECT_NO_THROW(ReviewSheets(t.Run, 1)) << test::Dump(t.Screen());
  EXPECT_TRUE(t.Keys.WasShown("The specified file, DEC01.FB, does not exist for this"));
  EXPECT_FALSE(std::filesystem::exists(t.Dir / "DEC01.FB"));
}

}  // namespace
}  // namespace tolvar
