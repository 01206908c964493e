// The player section menu: entry, lookup with the change actions, review
// of all participants, and the sheet exchange files.
#pragma once

namespace tolvar {
class Program;
// The menu loop; returns on F10.
void PlayerSection(Program& program);
// Draws the menu screen.
void DrawPlayerMenu(Program& program);
}  // namespace tolvar
