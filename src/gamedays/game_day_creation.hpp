// Game day creation.
#pragma once

namespace tolvar {
class Program;
void GameDayCreation(Program& program);
}  // namespace tolvar
