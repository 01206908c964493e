#include "participants/player_section.hpp"

#include "shell/program.hpp"

namespace tolvar {
// Not built yet: returns to the main menu.
void PlayerSection(Program&) {}
}  // namespace tolvar
