#include "participants/participant_lookup.hpp"

#include "shell/program.hpp"

namespace tolvar {
// Not built yet: nobody is found.
void FindParticipant(Program& program) { program.FoundFlag = false; }
}  // namespace tolvar
