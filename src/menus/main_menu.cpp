#include "menus/main_menu.hpp"
#include "pool/title.hpp"

#include <string>

#include "gamedays/game_day_creation.hpp"
#include "pool/team_list.hpp"
#include "menus/player_section.hpp"
#include "menus/review_section.hpp"
#include "results/weekly_calculation.hpp"
#include "screen/format.hpp"
#include "screen/prompts.hpp"
#include "menus/info_pages.hpp"
#include "pool/program.hpp"

namespace tolvar {

namespace {

// The menu key F10 stands for.
constexpr char kExitKey = '~';

struct MenuLine {
  char Key;
  int Row;
  const char* Text;
};

constexpr MenuLine kMenuLines[] = {
    {'D', 7, "(D)irections"},
    {'G', 9, "(G)ame Day Creation"},
    {'R', 11, "(R)eview / Modify Picks"},
    {'C', 13, "(C)alculate How Individual Did"},
    {'P', 15, "(P)layer's Screen"},
};

}  // namespace

char ReadMenuKey(Program& program) {
  char menuKey = UpperCase(std::string(1, static_cast<char>(program.ReadKey())))[0];
  if (menuKey == 0) {
    const std::uint8_t scanCode = program.ReadKey();
    menuKey = scanCode == scan::F10 ? kExitKey : static_cast<char>(scanCode);
  }
  return menuKey;
}

namespace {

bool IsMenuKey(char menuKey) {
  return menuKey == kExitKey || menuKey == 'D' || menuKey == 'G' || menuKey == 'R' || menuKey == 'C' ||
         menuKey == 'P';
}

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

void DrawMainMenu(Program& program) {
  DrawTitle(program);
  WriteLegend(program, 64, "F10:Exit TOLVAR");
  for (const MenuLine& line : kMenuLines) WriteAt(program, 26, line.Row, line.Text);
  program.Screen.SetTextColor(Yellow);
  for (const MenuLine& line : kMenuLines) WriteAt(program, 27, line.Row, std::string(1, line.Key));
  NormalColors(program);
  program.Screen.GotoXY(78, 25);
}

void RunMainMenu(Program& program) {
  for (;;) {
    DrawMainMenu(program);
    char menuKey = 0;
    do {
      menuKey = ReadMenuKey(program);
    } while (!IsMenuKey(menuKey));
    if (menuKey == kExitKey) return;
    CallSection(program, menuKey);
  }
}

int RunProgram(Program& program) {
  if (!program.Printer.Open(program.DataDir / kPrinterFileName)) {
    ShowProblem(program, {"The printer file could not be opened:", program.Printer.LastError(),
                          "Printouts will be tried again when they are made."});
  }
  InitTeamNameTable(program);
  program.RecordTag = "VASKORN";
  program.BlankFill = std::string(35, ' ');
  ShowStartPages(program);
  ShowFramedPage(program);
  RunMainMenu(program);
  ShowExitPage(program);
  return 0;
}

}  // namespace tolvar
