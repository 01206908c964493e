// The word on the screen during long work: shown at once without a key
// wait, a count only once the work has lasted a second and then at most
// four times a second, nothing for small work, the screen put back after.
#include <gtest/gtest.h>

#include "screen/work_message.hpp"
#include "support/scripted_backend.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::Rows;
using test::TestProgram;

// A clock the test moves by hand.
struct HandClock {
  std::chrono::steady_clock::time_point Now{};
  void Attach(TestProgram& t) {
    t.Run.Clock = [this] { return Now; };
  }
};

// Progress for records from..to, one call each, as the passes call it.
void Advance(WorkMessage& work, long from, long to) {
  for (long n = from; n <= to; ++n) work.Progress(n);
}

TEST(WorkMessage, ShownAtOnceThenCountedAfterASecondAtMostFourTimesASecond) {
  TestProgram t;
  HandClock clock;
  clock.Attach(t);
  const std::string before = Rows(t.Screen());
  {
    WorkMessage work(t.Run, "Writing the day file WEEK1.FB ...", 5000, "sheets");
    ASSERT_EQ(t.Keys.ShownAtOnce().size(), 1u);
    EXPECT_TRUE(t.Keys.WasShownAtOnce("Writing the day file WEEK1.FB ..."));
    EXPECT_EQ(t.Run.Popups.Depth(), 1u);

    clock.Now += std::chrono::milliseconds(900);
    Advance(work, 0, 1999);
    EXPECT_EQ(t.Keys.ShownAtOnce().size(), 1u) << "a count before a second has passed";

    clock.Now += std::chrono::milliseconds(200);
    Advance(work, 2000, 2299);
    ASSERT_EQ(t.Keys.ShownAtOnce().size(), 2u);
    const std::string shown = Rows(t.Keys.ShownAtOnce().back());
    EXPECT_NE(shown.find(" of 5000 sheets"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Writing the day file WEEK1.FB ..."), std::string::npos);

    clock.Now += std::chrono::milliseconds(100);
    Advance(work, 2300, 3299);
    EXPECT_EQ(t.Keys.ShownAtOnce().size(), 2u) << "a second count within a quarter second";
    clock.Now += std::chrono::milliseconds(200);
    Advance(work, 3300, 3599);
    EXPECT_EQ(t.Keys.ShownAtOnce().size(), 3u);
  }
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
  EXPECT_EQ(Rows(t.Screen()), before) << "the box leaves the screen as it was";
}

TEST(WorkMessage, SmallWorkGoesWithoutABox) {
  TestProgram t;
  HandClock clock;
  clock.Attach(t);
  WorkMessage work(t.Run, "Writing the day file WEEK1.FB ...", kWorkMessageFrom - 1, "sheets");
  clock.Now += std::chrono::seconds(5);
  Advance(work, 0, kWorkMessageFrom - 2);
  EXPECT_TRUE(t.Keys.ShownAtOnce().empty());
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
  EXPECT_FALSE(work.IsShown());
}

TEST(WorkMessage, ClosedEarlyTheBoxIsGoneBeforeTheNextBox) {
  TestProgram t;
  WorkMessage work(t.Run, "Scoring the sheets of WEEK1.FB ...", 20000, "sheets");
  EXPECT_EQ(t.Run.Popups.Depth(), 1u);
  work.Close();
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
  work.Progress(10000);
  work.Close();
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
  EXPECT_EQ(t.Keys.ShownAtOnce().size(), 1u);
}

}  // namespace
}  // namespace tolvar
