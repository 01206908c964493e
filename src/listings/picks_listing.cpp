#include "listings/picks_listing.hpp"

#include "shell/program.hpp"

namespace tolvar {
// Not built yet: returns to the menu.
void ShowPersonPicks(Program&) {}
}  // namespace tolvar
