// The year-to-date printout of the season totals in the participant file.
#include <gtest/gtest.h>

#include "results/weekly_calculation.hpp"
#include "support/day_fixture.hpp"
#include "support/read_only.hpp"
#include "support/scripted_backend.hpp"

namespace tolvar::test {
namespace {

const std::string kStars = Sp(5) + std::string(70, '*');

// Takes the year-to-date path and answers keysAfter boxes with Enter; the default of 1 is for the
// closing box, be it the printout's or a problem's. No key may be left over, so a box that fails
// to appear is caught, and the participant file must be closed on the way out.
void RunYearToDate(TestProgram& t, int keysAfter = 1) {
  t.Keys.Char('y');
  for (int i = 0; i < keysAfter; ++i) t.Keys.Enter();
  EXPECT_NO_THROW(CalculateResults(t.Run));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
  EXPECT_FALSE(t.Run.ParticipantFile.IsOpen());
}

TEST(YearToDate, PrintsEveryRecordDeletedOnesIncluded) {
  TestProgram t;
  // Set before the run, because the heading takes its date from here.
  t.Run.Today = [] { return CalendarDate{2027, 3, 5}; };
  // ZERO has no counts at all, so its ratios have nothing to divide by and must come out as 0.000.
  // AMY's college spread is 10 of 15, printed as 0.667.
  WriteParticipants(t, {MakeParticipant(t, "ADAMS", "AMY", {10, 5, 20, 10, 3, 7, 12, 4}),
                        MakeParticipant(t, "GONE", "GARY", {1, 1, 0, 0, 0, 0, 0, 0}, false),
                        MakeParticipant(t, "ZERO", "ZED", {})});
  RunYearToDate(t);

  ExpectLines(
      t.Printed(),
      {"", "", "", "", Sp(65) + "Page: 1",
       Sp(17) + "TOLVAR Football RESULTS SUMMARY Year-To-Date" + "   3-5-2027", kStars,
       "     Name  LAST/" + Sp(6) + "C  O  L  L  E  G  E" + Sp(8) + "P R O F E S S I O N A L",
       "        FIRST" + Sp(8) + "SPREAD      ABSOLUTE" + Sp(9) + "SPREAD       ABSOLUTE" + Sp(4) + "Tot",
       Sp(19) + "Hit   Miss" + Sp(3) + "Hit   Miss" + Sp(6) + "Hit   Miss" + Sp(4) + "Hit   Miss" + Sp(4) + "PC",
       kStars,
       "",
       Sp(11) + "ADAMS/" + Sp(3) + "10" + Sp(6) + "5" + Sp(4) + "20" + Sp(5) + "10" + Sp(8) + "3" + Sp(6) + "7" +
           Sp(5) + "12" + Sp(6) + "4",
       // 45 hits of 71 counts in all.
       Sp(13) + "AMY" + Sp(6) + "0.667" + Sp(8) + "0.667" + Sp(11) + "0.300" + Sp(9) + "0.750" + Sp(3) + "0.634",
       "",
       Sp(12) + "GONE/" + Sp(4) + "1" + Sp(6) + "1" + Sp(5) + "0" + Sp(6) + "0" + Sp(8) + "0" + Sp(6) + "0" +
           Sp(6) + "0" + Sp(6) + "0",
       Sp(12) + "GARY" + Sp(6) + "0.500" + Sp(8) + "0.000" + Sp(11) + "0.000" + Sp(9) + "0.000" + Sp(3) + "0.500",
       "",
       Sp(12) + "ZERO/" + Sp(4) + "0" + Sp(6) + "0" + Sp(5) + "0" + Sp(6) + "0" + Sp(8) + "0" + Sp(6) + "0" +
           Sp(6) + "0" + Sp(6) + "0",
       Sp(13) + "ZED" + Sp(6) + "0.000" + Sp(8) + "0.000" + Sp(11) + "0.000" + Sp(9) + "0.000" + Sp(3) + "0.000",
       "\f"});
  // The title of this path is still on the screen after the return.
  EXPECT_EQ(Row(t.Screen(), 5, 21, 51), "YTD PRINTOUT of WINS and LOSSES");
}

TEST(YearToDate, TheHeadingCarriesTheDateOfPrinting) {
  TestProgram t;  // today is 2026-12-22
  WriteParticipants(t, {MakeParticipant(t, "ADAMS", "AMY", {})});
  RunYearToDate(t);
  const std::vector<std::string> lines = Lines(t.Printed());
  ASSERT_GT(lines.size(), 5u);
  // The month fills two places: 12 follows two spaces here, while the 3 of March in the test above
  // follows three.
  EXPECT_EQ(lines[5], Sp(17) + "TOLVAR Football RESULTS SUMMARY Year-To-Date  12-22-2026");
}

TEST(YearToDate, SeventeenParticipantsGiveASecondPage) {
  TestProgram t;
  std::vector<ParticipantRecord> records;
  for (int i = 1; i <= 17; ++i) records.push_back(MakeParticipant(t, "P" + std::to_string(i), "F", {}));
  WriteParticipants(t, records);
  RunYearToDate(t);
  const std::vector<std::string> lines = Lines(t.Printed());
  // 11 heading lines and 16 blocks, then the form feed and page 2.
  ASSERT_EQ(lines.size(), 59u + 1 + 11 + 3 + 1);
  // 11 heading lines and 16 blocks of 3 make 59 lines, so index 58 is the first name of the
  // sixteenth participant.
  EXPECT_EQ(lines[58].substr(0, 16), Sp(15) + "F");
  EXPECT_EQ(lines[59], "\f");
  // Page 2 starts at index 60 with four blank lines, which puts its page number at 64. Its heading
  // ends at 70, the block's blank line is 71 and the name is 72.
  EXPECT_EQ(lines[64], Sp(65) + "Page: 2");
  EXPECT_EQ(lines[72], Sp(13) + "P17/" + Sp(4) + "0" + Sp(6) + "0" + Sp(5) + "0" + Sp(6) + "0" + Sp(8) + "0" +
                           Sp(6) + "0" + Sp(6) + "0" + Sp(6) + "0");
  EXPECT_EQ(lines.back(), "\f");
}

TEST(YearToDate, AMissingFileIsCreatedEmptyAndOnlyTheFormFeedIsPrinted) {
  TestProgram t;
  RunYearToDate(t);
  EXPECT_EQ(t.Printed(), "\f\n");
  // The new file holds one blank, too short for a record, so no participant is printed.
  EXPECT_EQ(t.FileBytes("players.fb"), " ");
}

TEST(YearToDate, ADamagedRecordIsReportedAndNothingIsPrinted) {
  TestProgram t;
  ParticipantRecord bad = MakeParticipant(t, "BAD", "B", {});
  // Only this length byte is bad. ADAMS comes first and is sound, yet is not printed either: the
  // printout is all or nothing.
  bad.LastName.Length = 200;
  WriteParticipants(t, {MakeParticipant(t, "ADAMS", "AMY", {}), bad});
  RunYearToDate(t);
  EXPECT_EQ(t.Printed(), "");
}

TEST(YearToDate, AReadOnlyParticipantFileIsPrinted) {
  TestProgram t;
  WriteParticipants(t, {MakeParticipant(t, "ADAMS", "AMY", {1, 2, 3, 4, 5, 6, 7, 8})});
  {
    // The guard lives in its own block, so it ends before the printout is examined.
    ReadOnlyFile readOnly(t.Dir / "players.fb");
    RunYearToDate(t);
  }
  EXPECT_NE(t.Printed().find("ADAMS/    1      2     3      4        5      6      7      8"), std::string::npos)
      << t.Printed();
}

TEST(YearToDate, StrayBytesInFieldsThePrintoutNeverReadsLoseNothing) {
  TestProgram t;
  ParticipantRecord odd = MakeParticipant(t, "ODD", "O", {1, 2, 3, 4, 5, 6, 7, 8});
  // The same kind of damage as in LastName above, but in fields that do not reach the page, so the
  // record must still be printed with its counts.
  odd.Tag.Length = 0xFF;
  odd.ExtraInfo1.Length = 0xFF;
  WriteParticipants(t, {MakeParticipant(t, "ADAMS", "AMY", {}), odd});
  RunYearToDate(t);
  EXPECT_NE(t.Printed().find("ODD/    1      2     3      4        5      6      7      8"), std::string::npos)
      << t.Printed();
}

}  // namespace
}  // namespace tolvar::test
