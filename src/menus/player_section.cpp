/*
 * Shows the player menu in a loop and starts the participant action that belongs to the chosen
 * letter. PlayerSection sets a flag in the shared Program object once, then draws, reads a key and
 * calls RunPlayerAction until the leave key returns to the caller. When an action ends, the menu
 * is drawn afresh.
 */
#include "menus/player_section.hpp"

#include <string>

#include "participants/participant_entry.hpp"
#include "participants/participant_lookup.hpp"
#include "participants/sheet_exchange.hpp"
#include "pool/program.hpp"
#include "pool/title.hpp"
#include "screen/menu.hpp"

namespace tolvar {

namespace {

constexpr MenuLine kPlayerMenuLines[] = {
    {'I', 10, "(I)nput - Input/Create a Player Record"},
    {'C', 12, "(C)orrect - Read/Modify Player Information"},
    {'A', 14, "(A)ll - Review All Players"},
    {'O', 16, "(O)utput - Output a File for a Player For a Date"},
    {'R', 18, "(R)ead - Read a File from a Player For a Date"},
};

constexpr MenuScreen kPlayerMenu{.Lines = kPlayerMenuLines,
                                 .TextColumn = 20,
                                 .Heading = "INDIVIDUAL PLAYER SECTION",
                                 .HeadingColumn = 27,
                                 .Legend = "F10:RETURN",
                                 .LegendColumn = 65,
                                 .CursorColumn = 79};

void RunPlayerAction(Program& program, char menuKey) {
  switch (menuKey) {
    // Loops by itself, so several players can be entered before the menu comes back.
    case 'I': EnterParticipant(program); break;
    // Asks about changes only because PlayerSection has set EditAfterFind; without it a confirmed
    // lookup just closes the file.
    case 'C': FindParticipant(program); break;
    case 'A': ReviewAllParticipants(program); break;
    case 'O': ExportParticipantSheet(program); break;
    case 'R': ImportParticipantSheet(program); break;
    default: break;
  }
}

}  // namespace

void DrawPlayerMenu(Program& program) {
  DrawTitle(program);
  DrawMenu(program, kPlayerMenu);
}

void PlayerSection(Program& program) {
  // Every lookup made from this section offers the change actions.
  program.EditAfterFind = true;
  for (;;) {
    DrawPlayerMenu(program);
    const char menuKey = ChooseFromMenu(program, kPlayerMenu);
    if (menuKey == kMenuLeave) return;
    RunPlayerAction(program, menuKey);
  }
}

}  // namespace tolvar
