// Prompts shared by the pick entry and the blank modification, all asked
// over the game display screen.
#pragma once

#include <string>

namespace tolvar {

class Program;
struct GameEntry;

// The limits of a typed score (a whole number) and a typed point spread.
inline constexpr long kLargestScore = 999;
inline constexpr double kLargestSpread = 99.9;

// "Is This CORRECT (Y/n)? " in a box at (x, y); true for Y.
bool ConfirmCorrect(Program& program, int x, int y);
// A score as the game screen shows it: no decimals, 2 columns or more.
std::string ScoreText(double score);
// A spread as the game screen shows it: 1 decimal, 3 columns or more.
std::string SpreadText(double spread);

struct FavoriteChoice {
  int Favorite = 0;     // 0 pick, 1 team 1, 2 team 2
  double Spread = 0;    // 0 for a pick game
};

// Blanks the favorite and spread fields of the game screen, asks for the
// favorite (0, 1 or 2, asked again otherwise) and, unless it is 0, the
// point spread, and shows both in yellow. Nothing is stored.
FavoriteChoice AskFavoriteAndSpread(Program& program, const GameEntry& game);

}  // namespace tolvar
