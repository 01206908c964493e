#include "listings/blank_sheet.hpp"

#include "shell/program.hpp"

namespace tolvar {
// Not built yet: returns to the menu.
void PrintBlankSheet(Program&) {}
}  // namespace tolvar
