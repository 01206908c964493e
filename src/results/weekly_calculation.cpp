#include "results/weekly_calculation.hpp"

#include "shell/program.hpp"

namespace tolvar {
// Not built yet: returns to the main menu.
void CalculateResults(Program&) {}
}  // namespace tolvar
