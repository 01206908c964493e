#include "picks/pick_rules.hpp"

#include <cmath>

namespace tolvar {

GameEvaluation EvaluateGame(const GameEntry& game) {
  GameEvaluation e;
  const double difference = game.Team1Score.ToDouble() - game.Team2Score.ToDouble();
  const double margin = std::fabs(difference);
  const double spread = game.PointSpread.ToDouble();
  const int favorite = game.Favorite;
  const bool hasFavorite = favorite != 0;

  e.Tied = difference == 0;
  e.Winner = difference > 0 ? 1 : difference < 0 ? 2 : 0;

  // The favorite covers by winning by more than the spread and pushes by
  // winning by exactly it; otherwise the underdog covers. Without a favorite
  // the winner covers and a tie pushes.
  e.SpreadPush = (e.Tied && !hasFavorite) || (hasFavorite && favorite == e.Winner && margin == spread);
  if (!e.SpreadPush) {
    if (e.Tied) {
      e.SpreadHit = game.SpreadPick != favorite;
    } else if (hasFavorite && favorite != e.Winner) {
      e.SpreadHit = game.SpreadPick == e.Winner;
    } else if (margin > spread) {
      e.SpreadHit = game.SpreadPick == e.Winner;
    } else {
      e.SpreadHit = game.SpreadPick != e.Winner;
    }
  }
  e.AbsoluteHit = !e.Tied && game.WinnerPick == e.Winner;
  return e;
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
