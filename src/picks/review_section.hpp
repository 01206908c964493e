// The review section menu.
#pragma once

namespace tolvar {
class Program;
void ReviewSection(Program& program);
}  // namespace tolvar
