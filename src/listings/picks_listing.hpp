// A participant's picks for a date, on the printer or the screen.
#pragma once

namespace tolvar {
class Program;
void ShowPersonPicks(Program& program);
}  // namespace tolvar
