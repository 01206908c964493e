#include "menus/player_section.hpp"

#include <string>

#include "participants/participant_entry.hpp"
#include "participants/participant_lookup.hpp"
#include "participants/sheet_exchange.hpp"
#include "screen/format.hpp"
#include "screen/keys.hpp"
#include "screen/prompts.hpp"
#include "pool/title.hpp"
#include "pool/program.hpp"

namespace tolvar {

namespace {

struct PlayerMenuLine {
  char Key;
  int Row;
  const char* Text;
};

constexpr PlayerMenuLine kPlayerMenuLines[] = {
    {'I', 10, "(I)nput - Input/Create a Player Record"},
    {'C', 12, "(C)orrect - Read/Modify Player Information"},
    {'A', 14, "(A)ll - Review All Players"},
    {'O', 16, "(O)utput - Output a File for a Player For a Date"},
    {'R', 18, "(R)ead - Read a File from a Player For a Date"},
};

// Runs the action of a menu key; false for a key that is not on the menu.
bool RunPlayerAction(Program& program, char menuKey) {
  switch (menuKey) {
    case 'I': EnterParticipant(program); return true;
    case 'C': FindParticipant(program); return true;
    case 'A': ReviewAllParticipants(program); return true;
    case 'O': ExportParticipantSheet(program); return true;
    case 'R': ImportParticipantSheet(program); return true;
    default: return false;
  }
}

}  // namespace

void DrawPlayerMenu(Program& program) {
  DrawTitle(program);
  WriteLegend(program, 65, "F10:RETURN");
  WriteAt(program, 27, 5, "INDIVIDUAL PLAYER SECTION");
  for (const PlayerMenuLine& line : kPlayerMenuLines) WriteAt(program, 20, line.Row, line.Text);
  program.Screen.SetTextColor(Yellow);
  for (const PlayerMenuLine& line : kPlayerMenuLines) WriteAt(program, 21, line.Row, std::string(1, line.Key));
  program.Screen.GotoXY(79, 25);
  NormalColors(program);
}

void PlayerSection(Program& program) {
  // Every lookup made from this section offers the change actions.
  program.EditAfterFind = true;
  for (;;) {
    DrawPlayerMenu(program);
    for (;;) {
      std::uint8_t scanCode = 0;
      const std::uint8_t code = ReadWholeKey(program, &scanCode);
      if (code == 0) {
        if (scanCode == scan::F10) return;
        continue;
      }
      program.LastKey = UpperCase(std::string(1, static_cast<char>(code)))[0];
      if (RunPlayerAction(program, program.LastKey)) break;
    }
  }
}

}  // namespace tolvar
