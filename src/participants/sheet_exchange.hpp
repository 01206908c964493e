// Sheet exchange files: one participant's sheet of a date written to a
// file of its own, and such a file read back into the day file.
#pragma once

namespace tolvar {
class Program;
void ExportParticipantSheet(Program& program);
void ImportParticipantSheet(Program& program);
}  // namespace tolvar
