// Pick entry and the review of the participants' sheets of a day.
#pragma once

namespace tolvar {
class Program;
// Shows the sheets of DayFileName from record startRecord (1 for all
// sheets), one game at a time; WalkAllSheets as set by the caller.
void ReviewSheets(Program& program, int startRecord);
}  // namespace tolvar
