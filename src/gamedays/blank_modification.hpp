// The game blank modification: final scores, and corrected favorites and
// point spreads, entered on the blank and copied into every sheet.
#pragma once

namespace tolvar {
class Program;
void ModifyBlank(Program& program);
}  // namespace tolvar
