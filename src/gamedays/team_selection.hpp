// The team table and team selection.
#pragma once

namespace tolvar {
class Program;
void InitTeamNameTable(Program& program);
}  // namespace tolvar
