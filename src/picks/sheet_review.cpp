#include "picks/sheet_review.hpp"

#include "shell/program.hpp"

namespace tolvar {
// Not built yet.
void ReviewSheets(Program&, int) {}
}  // namespace tolvar
