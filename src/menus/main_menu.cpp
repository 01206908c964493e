/*
 * Runs the program from set-up to exit page and hands control to the sections chosen in the main
 * menu. RunProgram prepares the shared Program object first, because the pages and sections work
 * on it, then stays in RunMainMenu until the leave key. A section returns to that loop, which
 * redraws the menu before reading the next key.
 */
#include "menus/main_menu.hpp"

#include <string>

#include "gamedays/game_day_creation.hpp"
#include "menus/info_pages.hpp"
#include "menus/player_section.hpp"
#include "menus/review_section.hpp"
#include "pool/program.hpp"
#include "pool/team_list.hpp"
#include "pool/title.hpp"
#include "results/weekly_calculation.hpp"
#include "screen/menu.hpp"
#include "screen/prompts.hpp"

namespace tolvar {

namespace {

// Key, row and text of a menu line. The key has to match a case in CallSection; a letter without
// one falls to its default and just brings the menu back.
constexpr MenuLine kMenuLines[] = {
    {'D', 7, "(D)irections"},
    {'G', 9, "(G)ame Day Creation"},
    {'R', 11, "(R)eview / Modify Picks"},
    {'C', 13, "(C)alculate How Individual Did"},
    {'P', 15, "(P)layer's Screen"},
};

constexpr MenuScreen kMainMenu{.Lines = kMenuLines,
                               .TextColumn = 26,
                               .Legend = "F10:Exit TOLVAR",
                               .LegendColumn = 64,
                               .CursorColumn = 78,
                               .ScanCodesAreLetters = true,
                               .TildeLeaves = true};

void CallSection(Program& program, char menuKey) {
  switch (menuKey) {
    case 'D': ShowDirections(program); break;
    case 'G': GameDayCreation(program); break;
    case 'R': ReviewSection(program); break;
    case 'C': CalculateResults(program); break;
    case 'P': PlayerSection(program); break;
    default: break;
  }
}

}  // namespace

char ReadMenuKey(Program& program) { return ReadMenuKey(program, kMainMenu); }

void DrawMainMenu(Program& program) {
  DrawTitle(program);
  DrawMenu(program, kMainMenu);
}

void RunMainMenu(Program& program) {
  for (;;) {
    DrawMainMenu(program);
    const char menuKey = ChooseFromMenu(program, kMainMenu);
    if (menuKey == kMenuLeave) return;
    CallSection(program, menuKey);
  }
}

int RunProgram(Program& program) {
  // A printer file that fails to open is reported but does not end the run.
  if (!program.Printer.Open(program.DataDir / kPrinterFileName)) {
    ShowProblem(program, {"The printer file could not be opened:", program.Printer.LastError(),
                          "Printouts will be tried again when they are made."});
  }
  InitTeamNameTable(program);
  program.RecordTag = "VASKORN";
  program.BlankFill = std::string(35, ' ');
  ShowStartPages(program);
  ShowFramedPage(program);
  // An exception leaving the menu goes to the handlers in main.cpp and skips the exit page.
  RunMainMenu(program);
  ShowExitPage(program);
  return 0;
}

}  // namespace tolvar
