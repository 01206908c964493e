#include "shell/info_pages.hpp"

#include "shell/program.hpp"

namespace tolvar {

// Placeholder pages until the information texts land.
void ShowDirections(Program&) {}
void ShowStartPages(Program&) {}
void ShowFramedPage(Program&) {}
void ShowExitPage(Program&) {}

}  // namespace tolvar
