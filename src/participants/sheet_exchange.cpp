#include "participants/sheet_exchange.hpp"

#include <filesystem>
#include <string>
#include <string_view>

#include "participants/participant_lookup.hpp"
#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "pool/participant_record.hpp"
#include "pool/program.hpp"
#include "screen/data_files.hpp"
#include "screen/format.hpp"
#include "screen/input.hpp"
#include "screen/popup.hpp"
#include "screen/printer.hpp"
#include "screen/prompts.hpp"
#include "screen/work_message.hpp"

namespace tolvar {

namespace {

// The longest file name the coordinator can type for an exchange file.
constexpr std::size_t kExchangeNameLength = 25;

// Exchange files are kept in the pool folder, beside the day files: a
// typed name that reaches into another folder is not taken.
bool IsPlainFileName(std::string_view name) {
  if (name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos;
}

// True when `name` and `other` in the data directory are one file: the
// same name without regard to case, or the same file on disk.
bool IsSameFile(const Program& program, std::string_view name, const std::filesystem::path& other) {
  if (other.empty()) return false;
  if (other.parent_path().empty() && SameNameIgnoringCase(name, other.string())) return true;
  std::error_code ec;
  return std::filesystem::equivalent(ResolveDataFile(program.DataDir, name),
                                     other.is_absolute() ? other : ResolveDataFile(program.DataDir, other.string()),
                                     ec);
}

// The files of the pool that an exchange file must never be written over
// or read from: the participant file, the day file in use and the
// printer file. Returns what the name is, or "" when it is none of them.
std::string ProtectedFileRole(const Program& program, std::string_view name, std::string_view dayFileName) {
  if (IsSameFile(program, name, kParticipantFileName)) return "the participant file";
  if (!dayFileName.empty() && IsSameFile(program, name, dayFileName)) return "the day file of this date";
  if (IsSameFile(program, name, kPrinterFileName) || IsSameFile(program, name, program.Printer.Path())) {
    return "the printer file";
  }
  if (IsProgramFileName(name)) return "a file of TOLVAR's own";
  return "";
}

// One line typed in a pop-up: the prompt at (4, 3), the answer at the
// cursor after it, kept to the exchange file name's length.
std::string AskFileName(Program& program, int x, int y, int width, std::string_view prompt) {
  OpenPopup(program, x, y, width, 5);
  WriteAt(program, 4, 3, prompt);
  std::string name = ReadLine(program).substr(0, kExchangeNameLength);
  ClosePopup(program);
  return name;
}

void ReportUnusableName(Program& program, std::string_view name, std::string_view why) {
  ShowProblem(program, {"The name " + std::string(name) + " cannot be used:", why,
                        "Nothing was written or changed."});
}

void ReportUnusableExchangeFile(Program& program, std::string_view name, std::string_view why) {
  ShowProblem(program, {"The file " + std::string(name) + " cannot be used:", why, "Nothing was changed.",
                        "The file is kept as it is."});
}

// A participant's sheet has the same owner names as the participant: whole
// strings, equal length and characters.
// Writes SheetBuffer as record 0 and, with the day file's name as owner
// last name, as record 1, under a temporary name renamed into place: the
// target is at every moment the old file or the whole new one.
bool WriteExchangeFile(Program& program, std::string_view name) {
  ReplacementFile file;
  bool ok = file.Begin(program.DataDir, name) && file.Append(&program.SheetBuffer, sizeof(GameSheetRecord));
  if (ok) {
    program.SheetBuffer.OwnerLastName = program.DayFileName;
    ok = file.Append(&program.SheetBuffer, sizeof(GameSheetRecord)) && file.Commit();
  }
  if (!ok) {
    ShowProblem(program, {"Could not write the file " + std::string(name) + ":", file.LastError(),
                          "No exchange file was written.", "The day file is as it was."});
  }
  return ok;
}

// The final scores of every game the blank has them for, into `sheet`.
void TakeScoresOfBlank(const GameSheetRecord& blank, GameSheetRecord& sheet) {
  for (int k = 1; k <= kMaxGames; ++k) {
    const GameEntry& from = blank.Game(k);
    if (!from.ScoreEntered) continue;
    GameEntry& to = sheet.Game(k);
    to.Team1Score = from.Team1Score;
    to.Team2Score = from.Team2Score;
    to.ScoreEntered = from.ScoreEntered;
  }
}

// Reads records 0 and 1 of the exchange file: the sheet and the day file's
// name. False (with the reason shown, nothing changed) when the file is
// missing, too short, or holds what TOLVAR never writes there.
bool ReadExchangeFile(Program& program, std::string_view name, GameSheetRecord& sheet, std::string& dayFileName) {
  RecordFile file;
  if (!file.OpenExisting(program.DataDir, name, sizeof(GameSheetRecord))) {
    ReportUnopenedFile(program, name, file);
    return false;
  }
  if (file.RecordCount() < kExchangeRecordCount) {
    file.Close();
    ReportUnusableExchangeFile(program, name, "it is shorter than an exchange file of two sheets.");
    return false;
  }
  GameSheetRecord origin;
  const bool read = file.Read(1, &origin) && file.Read(0, &sheet);
  const std::string error = file.LastError();
  file.Close();
  if (!read) {
    ShowProblem(program, {"Could not read the file " + std::string(name) + ":", error, "Nothing was changed."});
    return false;
  }
  if (const std::string problem = ExchangeRecordsProblem(sheet, origin); !problem.empty()) {
    ReportUnusableExchangeFile(program, name, problem);
    return false;
  }
  dayFileName = origin.OwnerLastName.Str();
  return true;
}

}  // namespace

std::string ExchangeRecordsProblem(const GameSheetRecord& sheet, const GameSheetRecord& origin) {
  if (!origin.OwnerLastName.IsValid() || !IsDayFileName(origin.OwnerLastName.Str())) {
    return "it does not name the day file of a date.";
  }
  if (!IsSheetSound(sheet)) return "its sheet is damaged or not written by TOLVAR.";
  return "";
}

void ExportParticipantSheet(Program& program) {
  FindParticipant(program);
  if (!program.FoundFlag) return;
  AskDateName(program);
  if (program.DateName.empty()) return;

  OpenDayFileOfDate(program);
  if (!program.FoundFlag) return;
  long index = 0;
  const SheetSearch search =
      FindOwnerSheet(program, program.RecordBuffer.LastName.Str(), program.RecordBuffer.FirstName.Str(), index);
  if (!CloseDayFile(program) || search == SheetSearch::Failed) return;
  if (search == SheetSearch::NotFound) {
    ShowNoSheetMessage(program);
    return;
  }

  // Taken as typed: the coordinator names the file, extension included.
  const std::string name = AskFileName(program, 10, 10, 60, "OUTPUT File Name (including extention) is: ");
  if (name.empty()) return;
  if (!IsPlainFileName(name)) {
    ReportUnusableName(program, name, "exchange files are kept in the pool folder.");
    return;
  }
  if (const std::string role = ProtectedFileRole(program, name, program.DayFileName); !role.empty()) {
    ReportUnusableName(program, name, "it is " + role + ", which would be lost.");
    return;
  }
  WriteExchangeFile(program, name);
}

void ImportParticipantSheet(Program& program) {
  const std::string name = AskFileName(program, 20, 10, 40, "Name of INPUT File: ");
  if (name.empty()) return;
  if (!IsPlainFileName(name)) {
    ReportUnusableName(program, name, "exchange files are kept in the pool folder.");
    return;
  }
  if (const std::string role = ProtectedFileRole(program, name, ""); !role.empty()) {
    ReportUnusableName(program, name, "it is " + role + ", not an exchange file.");
    return;
  }

  GameSheetRecord sheet;
  std::string dayFileName;
  if (!ReadExchangeFile(program, name, sheet, dayFileName)) return;
  // Read back into the day file it names and then deleted, a file that
  // is that day file would be lost.
  if (SameNameIgnoringCase(name, dayFileName)) {
    ReportUnusableName(program, name, "it is the day file it names, not an exchange file.");
    return;
  }

  program.DayFileName = dayFileName;
  OpenDayFile(program, program.DayFileName);
  if (!program.FoundFlag) return;
  long index = 0;
  WorkMessage work(program, "Reading the sheet into the day file " + program.DayFileName + " ...",
                   SheetCount(program) - 1, "sheets");
  const SheetSearch search =
      FindOwnerSheet(program, sheet.OwnerLastName.Str(), sheet.OwnerFirstName.Str(), index, kNothingChanged, &work);
  work.Close();
  if (search != SheetSearch::Found) {
    if (CloseDayFile(program) && search == SheetSearch::NotFound) ShowNoSheetMessage(program);
    return;
  }
  // The scores are the coordinator's: a sheet sent out before they were in
  // comes back without them, and would count every game as a tie.
  if (!ReadSheet(program, 0)) {
    CloseDayFile(program);
    return;
  }
  TakeScoresOfBlank(program.SheetBuffer, sheet);
  program.SheetBuffer = sheet;
  const bool written = WriteSheet(program, index);
  // The exchange file goes only once its sheet is safely in the day file.
  if (!CloseDayFile(program) || !written) return;
  std::string error;
  if (!DeleteDataFile(program.DataDir, name, &error)) {
    ShowProblem(program, {"The sheet was read into " + program.DayFileName + ", but the file",
                          name + " could not be deleted:", error});
  }
}

}  // namespace tolvar
