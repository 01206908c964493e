// The weekly calculation and summary.
#pragma once

namespace tolvar {
class Program;
void CalculateResults(Program& program);
}  // namespace tolvar
