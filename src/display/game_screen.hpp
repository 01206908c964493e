// The game display screen: one game of the sheet in SheetBuffer on a full
// screen form, with the sheet's date and owner, the count of games picked,
// the game's teams, scores, favorite and spread, and two pick lines.
#pragma once

namespace tolvar {

class Program;

// The game one step (+1 or -1) away from `game` among games 1..gameCount,
// wrapping around at either end; `game` itself on a day without games.
constexpr int StepGame(int game, int step, int gameCount) {
  if (gameCount <= 0) return game;
  return (game - 1 + step % gameCount + gameCount) % gameCount + 1;
}

// The empty form. Leaves the text window at the whole screen and the
// colours white on blue.
void DrawGameScreen(Program& program);
// The two empty pick lines, in the normal colours.
void DrawPickLines(Program& program);
// The form filled with game `gameIndex` (1..20) of SheetBuffer. Leaves the
// colours yellow on blue for the picks written next.
void ShowGame(Program& program, int gameIndex);

// Writes the picks of game `gameIndex` (1..20) of SheetBuffer into the pick
// lines of the game display screen, and their outcomes once the scores are
// in, in the current colours (ShowGame leaves them yellow on blue). Nothing
// is written for a game without picks.
void ShowPicksAndOutcome(Program& program, int gameIndex);

}  // namespace tolvar
