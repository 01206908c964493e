#include "gamedays/team_selection.hpp"

#include "shell/program.hpp"

namespace tolvar {
// Not built yet: the table stays empty.
void InitTeamNameTable(Program&) {}
}  // namespace tolvar
