/*
 * Shows the review menu in a loop and starts the listing, review or change of sheets chosen there.
 * ReviewSection sets two flags in the shared Program object, draws the menu, reads a key and acts
 * on it in one switch. The (A)ll action goes through ReviewAllSheets, which prepares the date and
 * day file name before the sheets are shown.
 */
#include "menus/review_section.hpp"

#include <string>

#include "gamedays/blank_modification.hpp"
#include "listings/blank_sheet.hpp"
#include "listings/picks_listing.hpp"
#include "picks/sheet_review.hpp"
#include "pool/day_file.hpp"
#include "pool/program.hpp"
#include "pool/title.hpp"
#include "screen/menu.hpp"
#include "screen/prompts.hpp"

namespace tolvar {

namespace {

constexpr MenuLine kReviewMenuLines[] = {
    {'A', 10, "(A)ll - Review ALL Picks for a Date"},
    {'P', 12, "(P)erson - Review an INDIVIDUALs Picks for a Date"},
    {'B', 14, "(B)lank - Review/Modify the Game Blank"},
    {'O', 16, "(O)utput - Print a Game Blank for a Date"},
};

constexpr MenuScreen kReviewMenu{.Lines = kReviewMenuLines,
                                 .TextColumn = 20,
                                 .Heading = "Section for Reviewing Picks",
                                 .HeadingColumn = 26,
                                 .Legend = "F10:RETURN",
                                 .LegendColumn = 68,
                                 .CursorColumn = 79};

// (A)ll: every sheet of a date from the first participant's. False when no
// date name was given, which leaves the review section.
bool ReviewAllSheets(Program& program) {
  AskDateName(program);
  // Leaving before the next line means that no day file name is made from an empty date.
  if (program.DateName.empty()) return false;
  // Keeps the first 25 characters of the name; a shorter one stays whole.
  program.DayFileName = DayFileNameFor(program.DateName).substr(0, 25);
  ReviewSheets(program, 1);
  return true;
}

}  // namespace

void DrawReviewMenu(Program& program) {
  DrawTitle(program);
  DrawMenu(program, kReviewMenu);
}

void ReviewSection(Program& program) {
  for (;;) {
    // Every action starts from these defaults, whatever the last one set.
    program.WalkAllSheets = true;
    program.EditAfterFind = true;
    DrawReviewMenu(program);
    switch (ChooseFromMenu(program, kReviewMenu)) {
      case kMenuLeave: return;
      case 'A':
        // This return leaves the whole function, while a break leaves only the switch and goes
        // round to the menu again.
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
