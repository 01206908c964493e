// The player section menu.
#pragma once

namespace tolvar {
class Program;
void PlayerSection(Program& program);
}  // namespace tolvar
