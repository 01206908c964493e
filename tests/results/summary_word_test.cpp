// Word on the screen while a summary of a big pool is worked out: the
// message at once, the count once the work lasts, the box gone before the
// box that says where the printout went; nothing for a small pool.
#include <gtest/gtest.h>

#include "results/weekly_calculation.hpp"
#include "support/big_pool.hpp"
#include "support/day_fixture.hpp"
#include "support/scripted_backend.hpp"

namespace tolvar::test {
namespace {

struct SummaryWord {
  char Kind;  // W or Y
  long Records;
  const char* Message;  // "" when none is expected
  const char* Count;
};

class SummaryWords : public testing::TestWithParam<SummaryWord> {};

TEST_P(SummaryWords, TheMessageAndCountShowWhileTheSummaryIsWorkedOut) {
  const SummaryWord c = GetParam();
  TestProgram t;
  if (c.Kind == 'W') WriteBigDay(t, "WEEK1.FB", BigDayBlank(t, true), c.Records);
  else WriteBigParticipants(t, c.Records);
  t.SlowClock(std::chrono::seconds(1));
  t.Keys.Char(static_cast<std::uint8_t>(c.Kind));
  if (c.Kind == 'W') t.Keys.Line("WEEK1");
  t.Keys.Enter();
  CalculateResults(t.Run);
  ASSERT_EQ(t.Keys.Remaining(), 0u) << Dump(t.Screen());
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
  ASSERT_FALSE(t.Printed().empty());
  if (*c.Message == '\0') {
    EXPECT_TRUE(t.Keys.ShownAtOnce().empty());
    return;
  }
  EXPECT_TRUE(t.Keys.WasShownAtOnce(c.Message));
  EXPECT_TRUE(t.Keys.WasShownAtOnce(c.Count));
  const std::string atPrintoutBox = t.Keys.SeenScreens().back();
  EXPECT_NE(atPrintoutBox.find("The printout was added"), std::string::npos);
  EXPECT_EQ(atPrintoutBox.find(c.Message), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Summaries, SummaryWords,
    testing::Values(SummaryWord{'W', 3000, "Scoring the sheets of WEEK1.FB ...", " of 3000 sheets"},
                    SummaryWord{'Y', 3000, "Printing the year-to-date totals ...", " of 3000 participants"},
                    SummaryWord{'W', 20, "", ""}, SummaryWord{'Y', 20, "", ""}));

}  // namespace
}  // namespace tolvar::test
