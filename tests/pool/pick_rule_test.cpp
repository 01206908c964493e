/*
 * Runs a table of finished games through EvaluateGame and checks the words for the spread and
 * absolute outcomes against those written in the table. GameFor turns a row into a GameEntry, and
 * one evaluation of that entry yields both words, the tie flag and the winner. The rows sit on and
 * around the edges of the rule: the exact spread, half points, ties, no favorite, a favorite by 0
 * and no absolute pick.
 */
#include <gtest/gtest.h>

#include <string>

#include "pool/pick_rule.hpp"

namespace tolvar {
namespace {

// favorite is 0 for none, else the team giving the points. With favorite 1, spread 7 and 17 to 14,
// team 1 wins by 3, less than 7: a pick of 1 for both misses the spread and hits the absolute.
struct RuleCase {
  const char* what;
  int favorite;
  double spread;
  double score1, score2;
  int spreadPick, winnerPick;
  const char* spreadWord;
  const char* absoluteWord;
};

GameEntry GameFor(const RuleCase& c) {
  GameEntry g{};
  g.Favorite = static_cast<std::uint8_t>(c.favorite);
  g.PointSpread = c.spread;
  g.Team1Score = c.score1;
  g.Team2Score = c.score2;
  // The flags are set in every row, so a winnerPick of 0 tests the missing pick itself, not a
  // cleared GamePicked.
  g.SpreadPicked = 1;
  g.GamePicked = 1;
  g.ScoreEntered = 1;
  g.SpreadPick = static_cast<std::uint8_t>(c.spreadPick);
  g.WinnerPick = static_cast<std::uint8_t>(c.winnerPick);
  return g;
}

TEST(EvaluateGame, EveryWorkedExample) {
  const RuleCase cases[] = {
      // Team 1 favored by 7.
      {"fav by 14", 1, 7, 28, 14, 1, 1, "HIT", "HIT"},
      {"fav by 14", 1, 7, 28, 14, 2, 2, "miss", "miss"},
      {"fav by exactly 7", 1, 7, 21, 14, 1, 1, "Push", "HIT"},
      {"fav by exactly 7", 1, 7, 21, 14, 2, 2, "Push", "miss"},
      {"fav by 3", 1, 7, 17, 14, 1, 1, "miss", "HIT"},
      {"fav by 3", 1, 7, 17, 14, 2, 2, "HIT", "miss"},
      {"tie", 1, 7, 14, 14, 1, 1, "miss", "Push"},
      {"tie", 1, 7, 14, 14, 2, 2, "HIT", "Push"},
      {"underdog by 3", 1, 7, 14, 17, 1, 1, "miss", "miss"},
      {"underdog by 3", 1, 7, 14, 17, 2, 2, "HIT", "HIT"},
      {"underdog by 14", 1, 7, 10, 24, 1, 1, "miss", "miss"},
      {"underdog by 14", 1, 7, 10, 24, 2, 2, "HIT", "HIT"},
      {"underdog by exactly 7", 1, 7, 14, 21, 2, 2, "HIT", "HIT"},
      {"underdog by exactly 7", 1, 7, 14, 21, 1, 1, "miss", "miss"},
      // Team 2 favored by 3.5.
      {"fav 2 by 4", 2, 3.5, 20, 24, 2, 2, "HIT", "HIT"},
      {"fav 2 by 4", 2, 3.5, 20, 24, 1, 1, "miss", "miss"},
      {"fav 2 by 3", 2, 3.5, 21, 24, 1, 2, "HIT", "HIT"},
      {"fav 2 by 3", 2, 3.5, 21, 24, 2, 1, "miss", "miss"},
      // No favorite.
      {"pick game 10-7", 0, 0, 10, 7, 1, 1, "HIT", "HIT"},
      {"pick game 10-7", 0, 0, 10, 7, 2, 2, "miss", "miss"},
      {"pick game 7-7", 0, 0, 7, 7, 1, 1, "Push", "Push"},
      {"pick game 7-7", 0, 0, 7, 7, 2, 2, "Push", "Push"},
      {"pick game 0-0", 0, 0, 0, 0, 1, 2, "Push", "Push"},
      // A favorite by 0: a win goes to the winner, a tie to the other side.
      {"fav 1 by 0, team 1 wins", 1, 0, 10, 7, 1, 1, "HIT", "HIT"},
      {"fav 1 by 0, team 2 wins", 1, 0, 7, 10, 2, 2, "HIT", "HIT"},
      {"fav 1 by 0, team 2 wins", 1, 0, 7, 10, 1, 1, "miss", "miss"},
      {"fav 1 by 0, tie", 1, 0, 7, 7, 2, 1, "HIT", "Push"},
      {"fav 1 by 0, tie", 1, 0, 7, 7, 1, 2, "miss", "Push"},
      // 0 to 0 with a favorite: the underdog covers.
      {"fav 1 by 7, 0-0", 1, 7, 0, 0, 2, 1, "HIT", "Push"},
      {"fav 1 by 7, 0-0", 1, 7, 0, 0, 1, 2, "miss", "Push"},
      // No absolute pick: miss, or Push on a tie.
      {"no absolute pick, a winner", 1, 7, 28, 14, 1, 0, "HIT", "miss"},
      {"no absolute pick, a tie", 1, 7, 14, 14, 2, 0, "HIT", "Push"},
  };
  for (const RuleCase& c : cases) {
    const GameEvaluation e = EvaluateGame(GameFor(c));
    // Rows share their text in pairs, so the picks are added to tell which one failed.
    SCOPED_TRACE(std::string(c.what) + " picks " + std::to_string(c.spreadPick) + "/" +
                 std::to_string(c.winnerPick));
    EXPECT_EQ(OutcomeWord(SpreadOutcome(e)), c.spreadWord);
    EXPECT_EQ(OutcomeWord(AbsoluteOutcome(e)), c.absoluteWord);
    EXPECT_FALSE(e.SpreadPush && e.SpreadHit);
    // Tied looks at the scores alone: 21 to 14 with a spread of 7 is a push but no tie.
    EXPECT_EQ(e.Tied, c.score1 == c.score2);
    EXPECT_EQ(e.Winner, c.score1 > c.score2 ? 1 : c.score1 < c.score2 ? 2 : 0);
  }
}

}  // namespace
}  // namespace tolvar
