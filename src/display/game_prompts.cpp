/*
 * Asks questions in popup boxes over the game display screen and hands the answers back as values.
 * AskFavoriteAndSpread takes only the team names from the game; what was typed comes back in a
 * FavoriteChoice, so a caller can still drop it when ConfirmCorrect returns false.
 */
#include "display/game_prompts.hpp"

#include "pool/game_sheet_record.hpp"
#include "pool/program.hpp"
#include "screen/format.hpp"
#include "screen/input.hpp"
#include "screen/popup.hpp"
#include "screen/prompts.hpp"

namespace tolvar {

bool ConfirmCorrect(Program& program, int x, int y) {
  return AskInBox(program, x, y, 30, 5, 4, 3, "Is This CORRECT (Y/n)? ");
}

std::string ScoreText(double score) { return FormatReal(score, 2, 0); }
std::string SpreadText(double spread) { return FormatReal(spread, 3, 1); }

FavoriteChoice AskFavoriteAndSpread(Program& program, const GameEntry& game) {
  NormalColors(program);
  WriteAt(program, 14, 13, std::string(26, '_'));
  WriteAt(program, 51, 13, "_____");

  OpenPopup(program, 15, 16, 32, 7);
  WriteAt(program, 4, 2, "1. " + game.Team1Name.Str());
  WriteAt(program, 4, 3, "2. " + game.Team2Name.Str());
  WriteAt(program, 4, 4, "0. Pick");
  WriteAt(program, 4, 6, "The FAVORITE is:     ");
  program.Screen.GotoXY(22, 6);
  FavoriteChoice choice;
  choice.Favorite = static_cast<int>(ReadInteger(program, 0, 2));
  ClosePopup(program);

  // For 0 this yields team 2's name, which goes unused because the next line writes "Pick "
  // instead.
  const std::string favoriteName = choice.Favorite == 1 ? game.Team1Name.Str() : game.Team2Name.Str();
  WriteYellow(program, 14, 13, choice.Favorite == 0 ? std::string("Pick ") : favoriteName + " ");
  if (choice.Favorite != 0) {
    OpenPopup(program, 5, 17, 40, 6);
    WriteAt(program, 4, 4, "Please Input the POINT SPREAD _ ");
    choice.Spread = ReadReal(program, 0, kLargestSpread);
    ClosePopup(program);
  }
  // A pick game skips the spread box, so Spread keeps its default and shows as 0.0.
  WriteYellow(program, 51, 13, SpreadText(choice.Spread));
  return choice;
}

}  // namespace tolvar
