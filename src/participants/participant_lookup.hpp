// Finding a participant by the first letters of the last or code name, and
// the participant information screen.
#pragma once

namespace tolvar {
class Program;
// Asks for a name prefix and offers every active match in file order; on a
// confirmation sets FoundFlag, ParticipantIndex and RecordBuffer (and, when
// EditAfterFind is true, offers the change actions).
void FindParticipant(Program& program);
}  // namespace tolvar
