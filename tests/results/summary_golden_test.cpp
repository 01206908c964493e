// The two summaries of the largest pool, byte for byte: the fingerprint and
// size of each printout were taken from the program before its weekly loop
// was made fast, so that a quicker way of scoring or formatting cannot
// change one byte of what is printed.
#include <gtest/gtest.h>

#include "results/weekly_calculation.hpp"
#include "support/big_pool.hpp"
#include "support/day_fixture.hpp"
#include "support/scripted_backend.hpp"

namespace tolvar::test {
namespace {

struct Golden {
  std::size_t Size;
  std::uint64_t Fingerprint;
};

void ExpectGolden(const std::string& printed, const Golden& golden) {
  EXPECT_EQ(printed.size(), golden.Size);
  EXPECT_EQ(Fingerprint(printed), golden.Fingerprint) << std::hex << "fingerprint 0x" << Fingerprint(printed);
}

TEST(SummaryGolden, TheWeeklySummaryOfTheLargestDayIsPrintedAsBefore) {
  TestProgram t;
  WriteBigDay(t, "WEEK1.FB", BigDayBlank(t, true), kMaxParticipants);
  t.Keys.Char('W').Line("WEEK1").Enter();
  CalculateResults(t.Run);
  ASSERT_EQ(t.Keys.Remaining(), 0u) << Dump(t.Screen());
  ExpectGolden(t.Printed(), {6112479, 0x62174b92c0121655ULL});
}

TEST(SummaryGolden, TheYearToDateSummaryOfTheLargestFileIsPrintedAsBefore) {
  TestProgram t;
  WriteBigParticipants(t, kMaxParticipants);
  t.Keys.Char('Y').Enter();
  CalculateResults(t.Run);
  ASSERT_EQ(t.Keys.Remaining(), 0u) << Dump(t.Screen());
  ExpectGolden(t.Printed(), {6133098, 0xdafc39ead89c7df5ULL});
}

}  // namespace
}  // namespace tolvar::test
