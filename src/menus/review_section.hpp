// The review section menu: the picks of all sheets of a date, one
// participant's picks, the game blank modification, the blank sheet printout.
#pragma once

namespace tolvar {
class Program;
// The menu loop; returns to the main menu on F10, or when (A)ll is given
// no date name.
void ReviewSection(Program& program);
void DrawReviewMenu(Program& program);
}  // namespace tolvar
