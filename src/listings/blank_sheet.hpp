// The blank game sheet printout.
#pragma once

namespace tolvar {
class Program;
void PrintBlankSheet(Program& program);
}  // namespace tolvar
