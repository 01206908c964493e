#include "pool/pick_rule.hpp"

#include <cmath>

namespace tolvar {

GameEvaluation EvaluateGame(const GameEntry& game) {
  const double difference = game.Team1Score.ToDouble() - game.Team2Score.ToDouble();
  const double margin = std::fabs(difference);
  const double spread = game.PointSpread.ToDouble();
  const int favorite = game.Favorite;
  const bool hasFavorite = favorite != 0;

  const bool tied = difference == 0;
  const int winner = difference > 0 ? 1 : difference < 0 ? 2 : 0;

  // The favorite covers by winning by more than the spread and pushes by
  // winning by exactly it; otherwise the underdog covers. Without a favorite
  // the winner covers and a tie pushes.
  const bool push = (tied && !hasFavorite) || (hasFavorite && favorite == winner && margin == spread);
  bool hit = false;
  if (!push) {
    if (tied) {
      hit = game.SpreadPick != favorite;
    } else if (hasFavorite && favorite != winner) {
      hit = game.SpreadPick == winner;
    } else if (margin > spread) {
      hit = game.SpreadPick == winner;
    } else {
      hit = game.SpreadPick != winner;
    }
  }
  const bool absoluteHit = !tied && game.WinnerPick == winner;
  return GameEvaluation{winner, tied, push, hit, absoluteHit};
}

PickOutcome SpreadOutcome(const GameEvaluation& evaluation) {
  if (evaluation.SpreadPush) return PickOutcome::Push;
  return evaluation.SpreadHit ? PickOutcome::Hit : PickOutcome::Miss;
}

PickOutcome AbsoluteOutcome(const GameEvaluation& evaluation) {
  if (evaluation.AbsoluteHit) return PickOutcome::Hit;
  return evaluation.Tied ? PickOutcome::Push : PickOutcome::Miss;
}

std::string_view OutcomeWord(PickOutcome outcome) {
  switch (outcome) {
    case PickOutcome::Hit: return "HIT";
    case PickOutcome::Miss: return "miss";
    case PickOutcome::Push: return "Push";
  }
  return "";
}

}  // namespace tolvar
