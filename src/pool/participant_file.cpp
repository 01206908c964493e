/*
 * Moves participant records of 116 bytes between the open file and RecordBuffer, one at a time.
 * One of the two open functions has to succeed before records are counted, read or written, and
 * the close comes last. Failed file operations are shown to the user here, so callers only test
 * FoundFlag or the return value.
 */
#include "pool/participant_file.hpp"

#include <cerrno>
#include <cstring>

#include "pool/participant_record.hpp"
#include "pool/program.hpp"
#include "screen/prompts.hpp"

namespace tolvar {

void InitParticipantRecord(Program& program) {
  ParticipantRecord& r = program.RecordBuffer;
  // Zeroing everything first covers the eight totals and the reserved numbers, which no line below
  // sets.
  std::memset(&r, 0, sizeof r);
  r.Active = 1;
  r.Tag = program.RecordTag;
  r.LastName = program.BlankFill;
  r.FirstName = program.BlankFill;
  r.ExtraInfo1 = program.BlankFill;
  r.ExtraInfo2 = program.BlankFill;
}

namespace {

// "PLAYERS.FB" and "players.fb" are one file: a new one is always created
// under the one spelling, so a case-sensitive folder never holds both.
std::string_view CreationName(std::string_view name) {
  // Equal lengths keep the index inside the constant. Only A to Z are folded: PLAYERS.FB gives
  // players.fb, any other name comes back as passed.
  if (name.size() != std::string_view(kParticipantFileName).size()) return name;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = (name[i] >= 'A' && name[i] <= 'Z') ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
    if (c != kParticipantFileName[i]) return name;
  }
  return kParticipantFileName;
}

}  // namespace

void OpenParticipantFile(Program& program, std::string_view name) {
  program.FoundFlag = true;
  if (!DataFileExists(program.DataDir, name)) {
    std::string error;
    // The new file holds one blank, which is no record at all.
    if (!CreateTextFile(program.DataDir, CreationName(name), " ", &error)) {
      program.FoundFlag = false;
      ShowProblem(program, {"The participant file could not be created:", error});
      return;
    }
  }
  // A file just created is opened here too; its 1 byte is short of a 116-byte record, so the count
  // starts at 0.
  if (!program.ParticipantFile.OpenExisting(program.DataDir, name, sizeof(ParticipantRecord))) {
    program.FoundFlag = false;
    ShowProblem(program, {"The participant file could not be opened:", program.ParticipantFile.LastError()});
  }
}

// FoundFlag is left alone here; only the return value tells the outcome.
bool OpenExistingParticipantFile(Program& program) {
  if (!DataFileExists(program.DataDir, kParticipantFileName)) return false;
  if (!program.ParticipantFile.OpenExisting(program.DataDir, kParticipantFileName, sizeof(ParticipantRecord))) {
    ShowProblem(program, {"The participant file could not be opened:", program.ParticipantFile.LastError()});
    return false;
  }
  return true;
}

bool CloseParticipantFile(Program& program) {
  if (program.ParticipantFile.Close()) return true;
  ShowProblem(program, {"The participant file could not be written:", program.ParticipantFile.LastError()});
  return false;
}

long ParticipantCount(const Program& program) { return program.ParticipantFile.RecordCount(); }

bool ReadParticipant(Program& program, long index) {
  // A local copy takes the read, so a failure partway cannot disturb RecordBuffer.
  ParticipantRecord record;
  if (!program.ParticipantFile.Read(index, &record)) {
    ShowProblem(program, {"The participant file could not be read:", program.ParticipantFile.LastError()});
    return false;
  }
  program.RecordBuffer = record;
  return true;
}

bool WriteParticipant(Program& program, long index) {
  if (program.ParticipantFile.Write(index, &program.RecordBuffer)) return true;
  ShowProblem(program, {"The participant could not be saved:", program.ParticipantFile.LastError(),
                        "The participant file is as it was."});
  return false;
}

// ReadParticipant does not apply this check, so a caller has to before using the names.
bool IsParticipantSound(const ParticipantRecord& r) {
  // The tag and the two lines of extra information are never printed.
  return r.LastName.IsValid() && r.FirstName.IsValid();
}

}  // namespace tolvar
