// Pick entry and the review of the participants' sheets of a day.
#pragma once

#include <string_view>

namespace tolvar {
class Program;
// Shows the sheets of DayFileName from record startRecord (1 for all
// sheets), one game at a time; WalkAllSheets as set by the caller. Each
// sheet is written back whole when it is left.
void ReviewSheets(Program& program, int startRecord);

// What a walk over one sheet offers: the legend beside the game screen's
// own, and whether S in the box of a selected game changes this sheet's
// favorite and point spread.
struct SheetWalkRules {
  std::string_view Legend = "Page UP/DOWN:Next Person";
  bool SpreadChanges = true;
};

// How a sheet was left: PgUp or PgDn (Direction -1 or +1 when WalkAllSheets
// is set, else 0) or F10 (EndWalk).
struct SheetExit {
  int Direction = 0;
  bool EndWalk = false;
};

// Shows the sheet in SheetBuffer one game at a time from game 1, with its
// picks and outcomes, and takes F5 (picks, and the spread change where the
// rules allow it), the arrows and PgUp/PgDn until the sheet is left. Only
// SheetBuffer changes: the caller saves it.
SheetExit WalkSheet(Program& program, const SheetWalkRules& rules = {});

// Entry of the two picks of game `gameIndex` (1..20) of SheetBuffer.
void EnterPicks(Program& program, int gameIndex);
// A new favorite and point spread for game `gameIndex` of SheetBuffer only.
void ChangeSheetSpread(Program& program, int gameIndex);
// Opens the caution box about a game whose scores are in; the caller asks
// Y/n next, which closes it.
void ShowScoreCaution(Program& program);
}  // namespace tolvar
