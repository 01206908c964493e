// The fixed text pages: the Directions, the start-up pages and the exit page.
#pragma once

namespace tolvar {

class Program;

// Twelve pages of directions; Q on a page returns at once.
void ShowDirections(Program& program);
// The five pages shown once at start, each waiting for a key.
void ShowStartPages(Program& program);
// The framed information page that follows them.
void ShowFramedPage(Program& program);
// The last page, left on the screen when the program ends.
void ShowExitPage(Program& program);

}  // namespace tolvar
