// The weekly summary: scoring of every sheet, the printed pages, the score
// check and the ways out without a printout.
#include <gtest/gtest.h>

#include "results/weekly_calculation.hpp"
#include "screen/keys.hpp"
#include "support/day_fixture.hpp"
#include "support/scripted_backend.hpp"

namespace tolvar::test {
namespace {

const std::string kStars = Sp(5) + std::string(70, '*');

std::vector<std::string> WeeklyHeading(int page, const std::string& date) {
  std::vector<std::string> lines;
  if (page > 1) lines.push_back("\f");
  lines.insert(lines.end(), {"", "", "", "", Sp(65) + "Page: " + std::to_string(page),
                             Sp(14) + "TOLVAR Football RESULTS SUMMARY for Week" + Sp(9 - int(date.size())) + date,
                             kStars,
                             "     Name  LAST/" + Sp(6) + "C  O  L  L  E  G  E" + Sp(8) + "P R O F E S S I O N A L",
                             "        FIRST" + Sp(8) + "SPREAD      ABSOLUTE" + Sp(9) + "SPREAD       ABSOLUTE" +
                                 Sp(4) + "Tot",
                             Sp(19) + "Hit   Miss" + Sp(3) + "Hit   Miss" + Sp(6) + "Hit   Miss" + Sp(4) +
                                 "Hit   Miss" + Sp(4) + "PC",
                             kStars});
  return lines;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// Runs the weekly path for a date: W, the date name, and a key for the
// box that tells where the printout went.
void RunWeekly(TestProgram& t, const std::string& date) {
  t.Keys.Char('W').Line(date).Enter();
  EXPECT_NO_THROW(CalculateResults(t.Run));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
}

// A week with a push on the exact spread (game 1), a tie (2), a half-point
// spread (3), a pick game (4) and a game of a kind other than 'C' (5).
std::vector<GameSpec> Week() {
  return {{"ALABAMA", "AUBURN", 'C', 1, 7, 21, 14},
          {"BEARS", "PACKERS", 'P', 2, 3, 17, 17},
          {"JETS", "GIANTS", 'P', 2, 3.5, 20, 24},
          {"ARMY", "NAVY", 'C', 0, 0, 10, 7},
          {"LIONS", "RAMS", 'X', 1, 1, 3, 10}};
}

TEST(WeeklySummary, ScoresEverySheetAndPrintsTheBlocks) {
  TestProgram t;
  const GameSheetRecord blank = MakeBlank(t, Week());

  GameSheetRecord smith = MakeSheet(blank, "SMITH", "JOHN", 0);
  Pick(smith, 1, 1, 1);  // spread push, absolute hit
  Pick(smith, 2, 1, 2);  // tie: the favorite's side misses, no absolute count
  Pick(smith, 3, 2, 2);  // the favorite covers 3.5 by winning by 4
  Pick(smith, 4, 1, 1);  // no favorite: the winner covers
  Pick(smith, 5, 2, 2);  // the underdog wins: covers

  const GameSheetRecord nopicks = MakeSheet(blank, "NOPICKS", "NONE", 1);

  GameSheetRecord own = MakeSheet(blank, "OWNSPREAD", "ANN", 2);
  own.Game(1).PointSpread = 6.5;  // changed on this sheet only: 21-14 covers
  Pick(own, 1, 2, 1);
  Pick(own, 2, 2, 1);
  Pick(own, 3, 1, 1);
  Pick(own, 4, 2, 2);
  // game 5 not picked: an absolute miss

  WriteDayFile(t, "DEC20.FB", {blank, smith, nopicks, own});
  RunWeekly(t, "dec20");

  std::vector<std::string> expected = WeeklyHeading(1, "DEC20");
  Append(expected, {"",
                    Sp(11) + "SMITH/" + Sp(4) + "1" + Sp(6) + "0" + Sp(5) + "2" + Sp(6) + "0" + Sp(8) + "2" +
                        Sp(6) + "1" + Sp(6) + "2" + Sp(6) + "0",
                    Sp(12) + "JOHN" + Sp(6) + "1.000" + Sp(8) + "1.000" + Sp(11) + "0.667" + Sp(9) + "1.000" +
                        Sp(3) + "0.875",
                    "",
                    Sp(9) + "NOPICKS/" + Sp(4) + "0" + Sp(6) + "0" + Sp(5) + "0" + Sp(6) + "2" + Sp(8) + "0" +
                        Sp(6) + "0" + Sp(6) + "0" + Sp(6) + "2",
                    Sp(12) + "NONE" + Sp(6) + "0.000" + Sp(8) + "0.000" + Sp(11) + "0.000" + Sp(9) + "0.000" +
                        Sp(3) + "0.000",
                    "",
                    Sp(7) + "OWNSPREAD/" + Sp(4) + "1" + Sp(6) + "1" + Sp(5) + "0" + Sp(6) + "2" + Sp(8) + "1" +
                        Sp(6) + "1" + Sp(6) + "0" + Sp(6) + "2",
                    Sp(13) + "ANN" + Sp(6) + "0.500" + Sp(8) + "0.000" + Sp(11) + "0.500" + Sp(9) + "0.000" +
                        Sp(3) + "0.250",
                    "\f"});
  ExpectLines(t.Printed(), expected);
  // Nothing of the day file changes.
  EXPECT_EQ(t.FileBytes("DEC20.FB").size(), 4 * sizeof(GameSheetRecord));
}

TEST(WeeklySummary, RatiosRoundHalfUpOnTheExactQuotient) {
  TestProgram t;
  // 16 college games won by the favorite by 7 over a spread of 3, then
  // three professional games alike.
  std::vector<GameSpec> games(19, GameSpec{"HOME", "AWAY", 'C', 1, 3, 14, 7});
  for (int k = 16; k < 19; ++k) games[static_cast<std::size_t>(k)].Kind = 'P';
  const GameSheetRecord blank = MakeBlank(t, games);
  GameSheetRecord sheet = MakeSheet(blank, "RATIO", "R", 0);
  for (int k = 1; k <= 16; ++k) Pick(sheet, k, k == 1 ? 1 : 2, k <= 3 ? 1 : k <= 5 ? 2 : 0);
  Pick(sheet, 17, 1, 0);
  Pick(sheet, 18, 1, 0);
  Pick(sheet, 19, 2, 0);
  WriteDayFile(t, "OCT21.FB", {blank, sheet});
  RunWeekly(t, "OCT21");

  const std::vector<std::string> lines = Lines(t.Printed());
  ASSERT_EQ(lines.size(), 15u);
  // 3 of 5 spread, 1 of 16 absolute, no pro spread pick, 2 of 3 pro
  // absolute, 6 of 24 in all.
  EXPECT_EQ(lines[12], Sp(11) + "RATIO/" + Sp(4) + "3" + Sp(6) + "2" + Sp(5) + "1" + Sp(5) + "15" + Sp(8) + "0" +
                           Sp(6) + "0" + Sp(6) + "2" + Sp(6) + "1");
  EXPECT_EQ(lines[13], Sp(15) + "R" + Sp(6) + "0.600" + Sp(8) + "0.063" + Sp(11) + "0.000" + Sp(9) + "0.667" +
                           Sp(3) + "0.250");
}

std::vector<std::string> BlockOf(int i) {
  const std::string last = "P" + std::to_string(i);
  // One college game, won by team 1; everybody picked team 1.
  return {"",
          Sp(16 - int(last.size())) + last + "/" + Sp(4) + "0" + Sp(6) + "0" + Sp(5) + "1" + Sp(6) + "0" + Sp(8) +
              "0" + Sp(6) + "0" + Sp(6) + "0" + Sp(6) + "0",
          Sp(15) + "F" + Sp(6) + "0.000" + Sp(8) + "1.000" + Sp(11) + "0.000" + Sp(9) + "0.000" + Sp(3) + "1.000"};
}

class WeeklyPages : public testing::TestWithParam<int> {};

TEST_P(WeeklyPages, SixteenBlocksAPageTheSeventeenthOnANewPage) {
  const int participants = GetParam();
  TestProgram t;
  const GameSheetRecord blank = MakeBlank(t, {{"A", "B", 'C', 0, 0, 1, 0}});
  std::vector<GameSheetRecord> records{blank};
  for (int i = 1; i <= participants; ++i) {
    GameSheetRecord sheet = MakeSheet(blank, "P" + std::to_string(i), "F", i - 1);
    Pick(sheet, 1, 1, 0);
    records.push_back(sheet);
  }
  WriteDayFile(t, "WK1.FB", records);
  RunWeekly(t, "WK1");

  std::vector<std::string> expected = WeeklyHeading(1, "WK1");
  for (int i = 1; i <= participants; ++i) {
    if (i == 17) Append(expected, WeeklyHeading(2, "WK1"));
    Append(expected, BlockOf(i));
  }
  expected.push_back("\f");
  ExpectLines(t.Printed(), expected);
}

INSTANTIATE_TEST_SUITE_P(Participants, WeeklyPages, testing::Values(16, 17));

TEST(WeeklySummary, ADayWithoutSheetsPrintsOnlyTheClosingFormFeed) {
  TestProgram t;
  WriteDayFile(t, "EMPTY.FB", {MakeBlank(t, {{"A", "B", 'P', 1, 3, 10, 0}})});
  RunWeekly(t, "EMPTY");
  EXPECT_EQ(t.Printed(), "\f\n");
}

TEST(WeeklySummary, AGameWithoutScoresIsNamedAndNothingIsPrinted) {
  TestProgram t;
  std::vector<GameSpec> games = Week();
  games[2].Scored = false;
  games[3].Scored = false;
  const GameSheetRecord blank = MakeBlank(t, games);
  WriteDayFile(t, "DEC20.FB", {blank, MakeSheet(blank, "SMITH", "JOHN", 0)});

  // The box waits for a key: stop there to read it.
  t.Keys.Char('W').Line("DEC20");
  EXPECT_THROW(CalculateResults(t.Run), ScriptExhausted);
  // The box's text window starts at column 11, row 8.
  EXPECT_EQ(Rows(t.Screen(), 10, 18, 13, 67),
            Sp(17) + "P  R  O  B  L  E  M\n"
            "\n" +
                Sp(2) + "Not all of the games have had the SCORES INPUT.\n" +
                Sp(2) + "Minimally, for GAME #  3 for this date you need\n" +
                Sp(2) + "to input the scores.  The teams are:\n"
                "\n" +
                Sp(1) + Sp(21) + "JETS & GIANTS\n"
                "\n" +
                Sp(2) + "Please Hit Any Key to Return You to the Main Menu");
  for (std::uint8_t attr : RowAttrs(t.Screen(), 12, 15, 60)) EXPECT_EQ(attr & 0x0F, Red);
  EXPECT_FALSE(t.Run.DayFile.IsOpen());

  t.Keys.Clear();
  t.Run.Popups = PopupStack();
  t.Keys.Char('W').Line("DEC20").Char(' ');
  EXPECT_NO_THROW(CalculateResults(t.Run));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
  EXPECT_EQ(t.Printed(), "");
}

struct NoPrintoutCase {
  const char* Name;
  std::string Date;    // typed at the date prompt
  int KeysAfter;       // keys the message boxes wait for
};

class WeeklyWithoutPrintout : public testing::TestWithParam<NoPrintoutCase> {};

TEST_P(WeeklyWithoutPrintout, ReturnsToTheMenuWithNothingPrinted) {
  const NoPrintoutCase& c = GetParam();
  TestProgram t;
  const GameSheetRecord blank = MakeBlank(t, Week());
  WriteDayFile(t, "DEC20.FB", {blank, MakeSheet(blank, "SMITH", "JOHN", 0)});
  t.Keys.Char('W').Line(c.Date);
  for (int i = 0; i < c.KeysAfter; ++i) t.Keys.Char(' ');
  EXPECT_NO_THROW(CalculateResults(t.Run));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
  EXPECT_FALSE(t.Run.DayFile.IsOpen());
  EXPECT_EQ(t.Printed(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, WeeklyWithoutPrintout,
                         testing::Values(NoPrintoutCase{"EmptyDate", "", 0},
                                         NoPrintoutCase{"InvalidDate", "dec 20", 1},
                                         NoPrintoutCase{"MissingDayFile", "DEC21", 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(WeeklySummary, ADamagedSheetStopsTheSummaryWithNothingPrinted) {
  TestProgram t;
  const GameSheetRecord blank = MakeBlank(t, Week());
  GameSheetRecord bad = MakeSheet(blank, "BAD", "X", 1);
  bad.GameCount = 21;
  WriteDayFile(t, "DEC20.FB", {blank, MakeSheet(blank, "SMITH", "JOHN", 0), bad});
  t.Keys.Char('W').Line("DEC20").Char(' ');
  EXPECT_NO_THROW(CalculateResults(t.Run));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_FALSE(t.Run.DayFile.IsOpen());
  EXPECT_TRUE(t.Keys.WasShown("Nothing was printed."));
  EXPECT_EQ(t.Printed(), "");
}

TEST(WeeklySummary, AStrayTagByteLosesNoPrintout) {
  TestProgram t;
  const GameSheetRecord blank = MakeBlank(t, Week());
  GameSheetRecord odd = MakeSheet(blank, "SMITH", "JOHN", 0);
  odd.Tag.Length = 0xFF;
  WriteDayFile(t, "DEC20.FB", {blank, odd});
  t.Keys.Char('W').Line("DEC20").Enter();
  EXPECT_NO_THROW(CalculateResults(t.Run));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_NE(t.Printed().find("SMITH/"), std::string::npos);
}

TEST(WeeklySummary, APrinterFailureIsShownAndNothingIsWritten) {
  TestProgram t;
  const GameSheetRecord blank = MakeBlank(t, Week());
  WriteDayFile(t, "DEC20.FB", {blank, MakeSheet(blank, "SMITH", "JOHN", 0)});
  t.Run.Printer.Close();
  t.Run.Printer.Open(t.Dir / "no-such-folder" / "LPT1");
  // Stop at the failure box to read it.
  t.Keys.Char('W').Line("DEC20");
  EXPECT_THROW(CalculateResults(t.Run), ScriptExhausted);
  EXPECT_NE(Dump(t.Screen()).find("Nothing of it was printed."), std::string::npos) << Dump(t.Screen());
  EXPECT_FALSE(std::filesystem::exists(t.Dir / "no-such-folder"));
}

TEST(ResultsChoice, OnlyWOrYLeaveTheBox) {
  TestProgram t;
  // Down arrow is 0 then 0x50, an upper-case P; neither it nor other
  // letters leave the box.
  t.Keys.Char('x').Scan(scan::Down).Char(key::Enter).Char(key::Escape);
  EXPECT_THROW(CalculateResults(t.Run), ScriptExhausted);
  EXPECT_EQ(Row(t.Screen(), 11, 23, 55), "P R I N T O U T     R E S U L T S");
  EXPECT_EQ(Row(t.Screen(), 15, 18, 60), "select either  (W)eekly  or  (Y)ear-to-date");

  // A lower-case w takes the weekly path: its title and the date prompt.
  TestProgram w;
  w.Keys.Char('q').Char('w');
  EXPECT_THROW(CalculateResults(w.Run), ScriptExhausted);
  EXPECT_EQ(Row(w.Screen(), 5, 21, 57), "WEEKLY CALCULATION of WINS and LOSSES");
}

}  // namespace
}  // namespace tolvar::test
