// Pick entry and the review of the participants' sheets of a day.
#pragma once

namespace tolvar {
class Program;
// Shows the sheets of DayFileName from record startRecord (1 for all
// sheets), one game at a time; WalkAllSheets as set by the caller. Each
// sheet is written back whole when it is left.
void ReviewSheets(Program& program, int startRecord);

// Entry of the two picks of game `gameIndex` (1..20) of SheetBuffer.
void EnterPicks(Program& program, int gameIndex);
// A new favorite and point spread for game `gameIndex` of SheetBuffer only.
void ChangeSheetSpread(Program& program, int gameIndex);
// Opens the caution box about a game whose scores are in; the caller asks
// Y/n next, which closes it.
void ShowScoreCaution(Program& program);
}  // namespace tolvar
