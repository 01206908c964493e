#include "picks/review_section.hpp"

#include "shell/program.hpp"

namespace tolvar {
// Not built yet: returns to the main menu.
void ReviewSection(Program&) {}
}  // namespace tolvar
