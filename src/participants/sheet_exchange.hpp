// Sheet exchange files: one participant's sheet of a date written to a
// file of its own, and such a file read back into the day file.
#pragma once

#include <string>

namespace tolvar {
class Program;
struct GameSheetRecord;

// An exchange file holds two game sheets: record 0 the participant's sheet,
// record 1 the same sheet with the day file's name as its owner last name.
inline constexpr int kExchangeRecordCount = 2;

// Why the two records of an exchange file cannot be used (record 1 names
// no day file, the sheet is damaged), as the end of a sentence about the
// file; "" when they can.
std::string ExchangeRecordsProblem(const GameSheetRecord& sheet, const GameSheetRecord& origin);

void ExportParticipantSheet(Program& program);
void ImportParticipantSheet(Program& program);
}  // namespace tolvar
