#include "menus/review_section.hpp"

#include <string>

#include "gamedays/blank_modification.hpp"
#include "pool/day_file.hpp"
#include "listings/blank_sheet.hpp"
#include "listings/picks_listing.hpp"
#include "picks/sheet_review.hpp"
#include "screen/format.hpp"
#include "screen/keys.hpp"
#include "screen/prompts.hpp"
#include "pool/title.hpp"
#include "pool/program.hpp"

namespace tolvar {

namespace {

// The menu key F10 stands for.
constexpr char kReturnKey = '~';

// A letter upper-cased, F10 as "~"; every other extended key as 0.
char ReadReviewKey(Program& program) {
  std::uint8_t scanCode = 0;
  const std::uint8_t code = ReadWholeKey(program, &scanCode);
  if (code == 0) return scanCode == scan::F10 ? kReturnKey : 0;
  return UpperCase(std::string(1, static_cast<char>(code)))[0];
}

bool IsReviewKey(char menuKey) {
  return menuKey == kReturnKey || menuKey == 'A' || menuKey == 'P' || menuKey == 'B' || menuKey == 'O';
}

// (A)ll: every sheet of a date from the first participant's. False when no
// date name was given, which leaves the review section.
bool ReviewAllSheets(Program& program) {
  AskDateName(program);
  if (program.DateName.empty()) return false;
  program.DayFileName = DayFileNameFor(program.DateName).substr(0, 25);
  ReviewSheets(program, 1);
  return true;
}

}  // namespace

void DrawReviewMenu(Program& program) {
  DrawTitle(program);
  WriteLegend(program, 68, "F10:RETURN");
  WriteAt(program, 26, 5, "Section for Reviewing Picks");
  WriteAt(program, 20, 10, "(A)ll - Review ALL Picks for a Date");
  WriteAt(program, 20, 12, "(P)erson - Review an INDIVIDUALs Picks for a Date");
  WriteAt(program, 20, 14, "(B)lank - Review/Modify the Game Blank");
  WriteAt(program, 20, 16, "(O)utput - Print a Game Blank for a Date");
  program.Screen.SetTextColor(Yellow);
  WriteAt(program, 21, 10, "A");
  WriteAt(program, 21, 12, "P");
  WriteAt(program, 21, 14, "B");
  WriteAt(program, 21, 16, "O");
  NormalColors(program);
  program.Screen.GotoXY(79, 25);
}

void ReviewSection(Program& program) {
  for (;;) {
    // Every action starts from these defaults, whatever the last one set.
    program.WalkAllSheets = true;
    program.EditAfterFind = true;
    DrawReviewMenu(program);
    char menuKey = 0;
    do {
      menuKey = ReadReviewKey(program);
    } while (!IsReviewKey(menuKey));
    switch (menuKey) {
      case kReturnKey: return;
      case 'A':
        if (!ReviewAllSheets(program)) return;
        break;
      case 'P': ShowPersonPicks(program); break;
      case 'B': ModifyBlank(program); break;
      case 'O': PrintBlankSheet(program); break;
      default: break;
    }
  }
}

}  // namespace tolvar
