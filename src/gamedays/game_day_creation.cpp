#include "gamedays/game_day_creation.hpp"

#include "shell/program.hpp"

namespace tolvar {
// Not built yet: returns to the main menu.
void GameDayCreation(Program&) {}
}  // namespace tolvar
