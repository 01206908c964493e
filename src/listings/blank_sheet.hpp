// The blank game sheet printout: a date's games as a form that the
// participants fill in by hand.
#pragma once

namespace tolvar {
class Program;
// Asks for a date and prints its game blank whole: the favorite first, its
// spread, and the A and S tick columns of both teams.
void PrintBlankSheet(Program& program);
}  // namespace tolvar
