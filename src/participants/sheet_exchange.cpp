#include "participants/sheet_exchange.hpp"

#include "shell/program.hpp"

namespace tolvar {
// Not built yet.
void ExportParticipantSheet(Program&) {}
void ImportParticipantSheet(Program&) {}
void ShowNoSheetMessage(Program&) {}
}  // namespace tolvar
