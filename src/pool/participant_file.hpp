// "players.fb": open, close, and one record at a time through RecordBuffer.
#pragma once

#include <string_view>

namespace tolvar {

class Program;
struct ParticipantRecord;

// RecordBuffer as a new participant: active, tagged, blank-filled text
// fields at their full length, zero totals.
void InitParticipantRecord(Program& program);

// Opens the participant file for reading and writing and sets FoundFlag.
// A missing file is first created holding one blank, which counts as no
// records. FoundFlag is false (and a message shown) when it cannot be had.
void OpenParticipantFile(Program& program, std::string_view name = "players.fb");

// Opens the existing participant file without creating it. A missing file
// is no file at all and returns false silently: callers treat it as a file
// without records. Other failures are shown and return false too.
bool OpenExistingParticipantFile(Program& program);

// Closes the file; a failure is shown and returns false.
bool CloseParticipantFile(Program& program);

// Number of whole records in the open file.
long ParticipantCount(const Program& program);

// Reads record `index` into RecordBuffer / writes RecordBuffer there; a
// failure is shown and returns false, leaving RecordBuffer or the file as
// it was.
bool ReadParticipant(Program& program, long index);
bool WriteParticipant(Program& program, long index);

// True when the fields a printout reads (the names; the totals are any
// 16-bit numbers) hold what their length bytes say.
bool IsParticipantSound(const ParticipantRecord& record);

}  // namespace tolvar
