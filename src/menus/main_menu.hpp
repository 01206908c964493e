// Program start, the main menu and the way out.
#pragma once

namespace tolvar {

class Program;

void DrawMainMenu(Program& program);
// One menu key: a letter upper-cased, an extended key by its scan code
// (so F9 reads as "C" and Home as "G"), and F10 as "~".
char ReadMenuKey(Program& program);
// Reads menu keys until F10 or "~", calling the section of each accepted key.
void RunMainMenu(Program& program);
// The whole run: set-up, start-up pages, main menu, exit page. Returns the
// exit code.
int RunProgram(Program& program);

}  // namespace tolvar
