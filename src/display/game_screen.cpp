/*
 * Paints the game form in layers: fixed labels with underscore fields first, then values from
 * SheetBuffer written over those fields. ShowGame redraws the whole form, so ShowPicksAndOutcome
 * has to come after it or the picks would be wiped. Values go to fixed columns that match the
 * label strings, so moving a label means changing the column in the code that fills it. The
 * screen's current colours are shared state, and the order of calls decides them.
 */
#include "display/game_screen.hpp"

#include <algorithm>
#include <string>

#include "pool/pick_rule.hpp"
#include "pool/program.hpp"
#include "screen/format.hpp"
#include "screen/prompts.hpp"

namespace tolvar {

namespace {

constexpr char kDownArrow = 25;
constexpr char kUpArrow = 24;

// The heading band over rows 1..5, light gray behind blue text.
void DrawHeadingBand(Program& program) {
  // Clear works within the current window, so narrowing it to rows 1 to 5 paints only the band.
  // The full window must come back afterwards, since the rows below are written next.
  TextScreen& screen = program.Screen;
  screen.SetBackground(LightGray);
  screen.SetTextColor(Blue);
  screen.SetWindow(1, 1, kScreenWidth, 5);
  screen.Clear();
  screen.SetWindow(1, 1, kScreenWidth, kScreenHeight);
  WriteAt(program, 12, 1, "*****     The TOLVAR Football Game Display Screen     *****");
  WriteAt(program, 2, 3, "Date: _________   Last Name: ____________________  F. Name: ________________");
  WriteAt(program, 12, 5, "Total Number of Games Already Picked is     out of     .");
}

void DrawLegend(Program& program) {
  WriteLegend(program, 2, std::string{kDownArrow, ' ', kUpArrow} + ":NEXT Game");
  WriteLegend(program, 22, "F5:SELECT THIS GAME");
  WriteLegend(program, 70, "F10:EXIT");
}

void DrawBodyLabels(Program& program) {
  NormalColors(program);
  WriteAt(program, 2, 7, "Type of Game: _________");
  WriteAt(program, 60, 7, "Game      of      .");
  WriteAt(program, 6, 9, "Team 1: __________________________          Score Team 1: ___");
  WriteAt(program, 6, 11, "Team 2: __________________________          Score Team 2: ___");
  WriteAt(program, 4, 13, "Favorite: __________________________   Spread: _____");
}

// A game counts as picked when any of its three pick flags is set.
int PickedGameCount(const GameSheetRecord& sheet) {
  // The count comes from the sheet record, so it is clamped before it bounds the index; a stored
  // 25 would otherwise run past the last game slot.
  const int count = std::clamp<int>(sheet.GameCount.Get(), 0, kMaxGames);
  int picked = 0;
  for (int k = 1; k <= count; ++k) {
    const GameEntry& game = sheet.Game(k);
    if (game.GamePicked || game.SpreadPicked || game.OverUnderPicked) ++picked;
  }
  return picked;
}

// The trailing blank parts the word from the rest of the nine underscores at column 16: "Pro "
// covers four and leaves five. Another kind returns nothing and leaves the field as drawn.
std::string GameKindText(char kind) {
  if (kind == 'P') return "Pro ";
  if (kind == 'C') return "College ";
  return "";
}

std::string FavoriteText(const GameEntry& game) {
  switch (game.Favorite) {
    case 0: return "Pick ";
    case 1: return game.Team1Name.Str() + " ";
    case 2: return game.Team2Name.Str() + " ";
    default: return "";
  }
}

void ShowHeading(Program& program) {
  const GameSheetRecord& sheet = program.SheetBuffer;
  program.Screen.SetTextColor(Yellow);
  program.Screen.SetBackground(LightGray);
  WriteAt(program, 8, 3, program.DateName);
  WriteAt(program, 31, 3, sheet.OwnerLastName.Str());
  // The blank sheet and participants without a first name hold one blank.
  if (sheet.OwnerFirstName.Str() != " ") WriteAt(program, 62, 3, sheet.OwnerFirstName.Str());
  WriteAt(program, 52, 5, RightAlign(PickedGameCount(sheet), 2));
  WriteAt(program, 64, 5, std::to_string(sheet.GameCount.Get()));
}

void ShowTeamLine(Program& program, int row, int number, const std::string& name, double score) {
  WriteAt(program, 2, row, RightAlign(number, 2) + ".");
  WriteAt(program, 14, row, name);
  WriteAt(program, 64, row, FormatReal(score, 2, 0));
}

}  // namespace

void DrawPickLines(Program& program) {
  NormalColors(program);
  WriteAt(program, 1, 16, "Spread (Y/n): __  Pick: __________________________   H/M/P: __");
  WriteAt(program, 1, 20, "Pick For ABSOLUTE Winner: __________________________ H/M/P: __");
}

void DrawGameScreen(Program& program) {
  // The colours come before Clear, which fills the screen with the current background; the band
  // comes after it, or it would be erased.
  NormalColors(program);
  program.Screen.SetWindow(1, 1, kScreenWidth, kScreenHeight);
  program.Screen.Clear();
  DrawHeadingBand(program);
  DrawLegend(program);
  DrawBodyLabels(program);
  DrawPickLines(program);
}

void ShowGame(Program& program, int gameIndex) {
  DrawGameScreen(program);
  ShowHeading(program);
  // An index out of range still shows the form and heading but reads no game.
  if (gameIndex < 1 || gameIndex > kMaxGames) return;

  const GameSheetRecord& sheet = program.SheetBuffer;
  const GameEntry& game = sheet.Game(gameIndex);
  // ShowHeading leaves a light gray background, so the normal colours are restored before the text
  // alone turns yellow.
  NormalColors(program);
  program.Screen.SetTextColor(Yellow);
  WriteAt(program, 16, 7, GameKindText(game.GameKind));
  WriteAt(program, 66, 7, std::to_string(gameIndex));
  WriteAt(program, 74, 7, std::to_string(sheet.GameCount.Get()));
  ShowTeamLine(program, 9, game.Team1Number, game.Team1Name.Str(), game.Team1Score.ToDouble());
  ShowTeamLine(program, 11, game.Team2Number, game.Team2Name.Str(), game.Team2Score.ToDouble());
  WriteAt(program, 14, 13, FavoriteText(game));
  WriteAt(program, 51, 13, FormatReal(game.PointSpread.ToDouble(), 3, 1));
}

namespace {

// The name of team 1 or 2 of the game; nothing for another value.
std::string PickedTeamName(const GameEntry& game, int team) {
  if (team == 1) return game.Team1Name.Str();
  if (team == 2) return game.Team2Name.Str();
  return "";
}

}  // namespace

// Fills the lines in stages: nothing without GamePicked, then the picks, then the outcomes once
// ScoreEntered is set. Without a spread pick, only the absolute winner gets an outcome.
void ShowPicksAndOutcome(Program& program, int gameIndex) {
  if (gameIndex < 1 || gameIndex > kMaxGames) return;
  const GameEntry& game = program.SheetBuffer.Game(gameIndex);
  if (!game.GamePicked) return;
  if (!game.SpreadPicked) {
    WriteAt(program, 15, 16, "N");
  } else {
    WriteAt(program, 15, 16, "Y");
    WriteAt(program, 25, 16, PickedTeamName(game, game.SpreadPick));
  }
  WriteAt(program, 27, 20, PickedTeamName(game, game.WinnerPick));
  if (!game.ScoreEntered) return;
  const GameEvaluation evaluation = EvaluateGame(game);
  if (game.SpreadPicked) WriteAt(program, 61, 16, OutcomeWord(SpreadOutcome(evaluation)));
  WriteAt(program, 61, 20, OutcomeWord(AbsoluteOutcome(evaluation)));
}

}  // namespace tolvar
