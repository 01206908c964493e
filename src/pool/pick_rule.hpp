// The one rule that judges a game's two picks against its final score.
// Outcomes are never stored: the screens, the weekly counts and everything
// else compute them here from the participant's own game slot. Pure: no
// screen, no file.
#pragma once

#include <cstdint>
#include <string_view>

#include "pool/game_sheet_record.hpp"

namespace tolvar {

enum class PickOutcome { Hit, Miss, Push };

// Eight bytes, the winner first: it comes back from EvaluateGame in one
// register, which the weekly count over every game of every sheet feels.
struct GameEvaluation {
  std::int32_t Winner = 0; // 1 or 2, the higher score; 0 when tied
  bool Tied = false;
  bool SpreadPush = false;
  bool SpreadHit = false;  // never together with SpreadPush
  bool AbsoluteHit = false;
};

// Meaningful once the final scores are in.
GameEvaluation EvaluateGame(const GameEntry& game);

// The spread pick's outcome (exists only when SpreadPicked is set).
PickOutcome SpreadOutcome(const GameEvaluation& evaluation);
// The absolute pick's outcome (exists for every game with scores, also
// when no absolute pick was made).
PickOutcome AbsoluteOutcome(const GameEvaluation& evaluation);

// "HIT", "miss" or "Push".
std::string_view OutcomeWord(PickOutcome outcome);

}  // namespace tolvar
