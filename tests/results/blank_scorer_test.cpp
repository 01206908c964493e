// The weekly count taken from the blank's outcomes gives, sheet for sheet,
// what the pick rule gives when every game of every sheet is judged on its
// own: picks of every value a byte can hold, own spreads and own scores.
#include <gtest/gtest.h>

#include "results/weekly_calculation.hpp"
#include "support/big_pool.hpp"
#include "support/day_fixture.hpp"

namespace tolvar::test {
namespace {

bool SameCounts(const SummaryCounts& a, const SummaryCounts& b) {
  return a.CollegeSpreadHits == b.CollegeSpreadHits && a.CollegeSpreadMisses == b.CollegeSpreadMisses &&
         a.CollegeAbsoluteHits == b.CollegeAbsoluteHits && a.CollegeAbsoluteMisses == b.CollegeAbsoluteMisses &&
         a.ProSpreadHits == b.ProSpreadHits && a.ProSpreadMisses == b.ProSpreadMisses &&
         a.ProAbsoluteHits == b.ProAbsoluteHits && a.ProAbsoluteMisses == b.ProAbsoluteMisses;
}

TEST(BlankScorer, CountsAsThePickRuleDoesGameByGame) {
  TestProgram t;
  const GameSheetRecord blank = BigDayBlank(t, true);
  static const std::uint8_t kPicks[] = {0, 1, 2, 3, 255};
  PoolRandom random(5);
  for (int gameCount : {0, 1, 7, kMaxGames}) {
    const BlankScorer scorer(blank, gameCount);
    for (int n = 0; n < 3000; ++n) {
      GameSheetRecord sheet = blank;
      for (int k = 1; k <= kMaxGames; ++k) {
        GameEntry& g = sheet.Game(k);
        g.SpreadPicked = static_cast<std::uint8_t>(random.Below(3) == 0 ? 0 : random.Below(2) ? 1 : 7);
        g.SpreadPick = kPicks[random.Below(5)];
        g.WinnerPick = kPicks[random.Below(5)];
        if (random.Below(4) == 0) g.GameKind = "CPX "[random.Below(4)];
        switch (random.Below(12)) {
          case 0: g.PointSpread = 0.5 * random.Below(30); break;
          case 1: g.Favorite = static_cast<std::uint8_t>(random.Below(3)); break;
          case 2: g.Team1Score = g.Team2Score.ToDouble(); break;  // a tie of its own
          case 3: g.Team2Score = g.Team1Score.ToDouble() + g.PointSpread.ToDouble(); break;
          default: break;
        }
      }
      ASSERT_TRUE(SameCounts(scorer.Score(sheet), ScoreSheet(sheet, gameCount)))
          << "sheet " << n << " of a day of " << gameCount << " games";
    }
  }
}

}  // namespace
}  // namespace tolvar::test
