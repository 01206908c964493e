/*
 * Opens, checks, reads, searches and writes the day file, whose record 0 is the game blank and
 * whose later records are the participants' sheets. Opening reports success through FoundFlag;
 * after that the sheets pass through the one SheetBuffer, which ReadSheet fills and WriteSheet
 * saves. DayFileName must be set before these calls, because the messages name the file by it.
 * Failures to open, read, write or close are shown here, so a caller that gets a negative result
 * needs only to stop and close what is open.
 */
#include "pool/day_file.hpp"

#include <cmath>
#include <cstring>
#include <fstream>

#include "pool/game_sheet_record.hpp"
#include "pool/participant_record.hpp"
#include "pool/program.hpp"
#include "screen/data_files.hpp"
#include "screen/format.hpp"
#include "screen/popup.hpp"
#include "screen/printer.hpp"
#include "screen/prompts.hpp"
#include "screen/work_message.hpp"

namespace tolvar {

// Adds the extension without checking the name: WEEK1 becomes WEEK1.FB. IsDateName is the test for
// the part before it.
std::string DayFileNameFor(std::string_view dateName) { return std::string(dateName) + ".FB"; }

// Returns an empty string both when no such file exists and when it is a day file already, so the
// name can serve for a new day or an existing one. The two reserved names are refused before the
// disk is looked at.
std::string DayFileNameProblem(const std::filesystem::path& folder, std::string_view dateName) {
  namespace fs = std::filesystem;
  const std::string fileName = DayFileNameFor(dateName);
  // The folder's files are found whatever the case of their names, so the
  // date name PLAYERS would reach players.fb.
  if (SameNameIgnoringCase(fileName, kParticipantFileName)) return "Invalid File Name - it names the PLAYER file";
  if (SameNameIgnoringCase(fileName, kPrinterFileName)) return "Invalid File Name - it names the PRINTER file";
  const fs::path path = ResolveDataFile(folder, fileName);
  std::error_code ec;
  // The error_code form does not throw; a file that is not there simply gives a status that fails
  // the exists test.
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return {};
  // A folder, say, is named as what it is.
  if (!fs::is_regular_file(status)) return NotAFileReason(path);
  const std::string notADay = ShownFileName(path) + " in this folder is not a day file";
  // A day file starts with its game blank.
  GameSheetRecord first{};
  std::ifstream in(path, std::ios::binary);
  // The order matters: a file shorter than one record fails the read, and the owner name is
  // checked with IsValid before Str uses it.
  if (!in.read(reinterpret_cast<char*>(&first), sizeof first) || !first.OwnerLastName.IsValid() ||
      first.OwnerLastName.Str() != kBlankOwnerName)
    return notADay;
  return {};
}

std::string Program::DateNameProblem(std::string_view dateName) const {
  return DayFileNameProblem(DataDir, dateName);
}

// Accepts 1 to 8 characters without blanks, control characters, dots or slashes: WEEK1 passes,
// WEEK 1 and A.B do not. Refusing the dot leaves the extension as the only one in the file name.
bool IsDateName(std::string_view name) {
  constexpr std::size_t kDateNameLength = 8;
  if (name.empty() || name.size() > kDateNameLength) return false;
  for (char c : name) {
    // Where char is signed, a character above 0x7F would be negative and be refused as a control
    // character; the cast lets it through.
    const auto b = static_cast<unsigned char>(c);
    if (b <= ' ' || b == 0x7F || c == '.' || c == '/' || c == '\\') return false;
  }
  return true;
}

bool IsDayFileName(std::string_view name) {
  constexpr std::string_view kExtension = ".FB";
  // Refuses a bare .FB, which has no date name, and keeps the subtractions below from wrapping
  // round on shorter names.
  if (name.size() <= kExtension.size()) return false;
  if (!SameNameIgnoringCase(name.substr(name.size() - kExtension.size()), kExtension)) return false;
  return IsDateName(name.substr(0, name.size() - kExtension.size()));
}

// Prepares only SheetBuffer; nothing reaches the disk until WriteSheet.
void InitGameSheet(Program& program) {
  GameSheetRecord& s = program.SheetBuffer;
  s.Reserved0 = 0;
  s.Reserved1 = 0;
  s.OwnerIndex = kBlankOwnerIndex;
  s.GameCount = 0;
  s.Reserved2 = 0;
  // The blanks stay behind the single-blank names.
  s.OwnerLastName = program.BlankFill;
  s.OwnerFirstName = program.BlankFill;
  s.OwnerLastName = " ";
  s.OwnerFirstName = " ";
  s.Tag = program.RecordTag;
  for (GameEntry& g : s.Games) {
    // The zeros must come before the blanks below, or they would wipe them out. They also mean no
    // favorite, no picks and no scores entered for the game.
    std::memset(&g, 0, sizeof g);
    g.Team1Name = " ";
    g.Team2Name = " ";
    g.GameKind = ' ';
    g.OverUnderPick = ' ';
  }
}

// FoundFlag is set on each call, so a value left by FindParticipant does not linger. DayFileName
// is not touched: callers set it themselves, since later messages use it and not this name.
void OpenDayFile(Program& program, std::string_view name) {
  program.FoundFlag = true;
  if (!program.DayFile.OpenExisting(program.DataDir, name, sizeof(GameSheetRecord))) {
    ReportUnopenedFile(program, name, program.DayFile);
    program.FoundFlag = false;
  }
}

// Takes the name and the file as arguments because exchange files are reported through it too, not
// just DayFile.
void ReportUnopenedFile(Program& program, std::string_view name, const RecordFile& file) {
  // A folder of that name, say, is not a missing file.
  if (DataFileExists(program.DataDir, name)) {
    ShowProblem(program, {"The file " + std::string(name) + " could not be opened:", file.LastError(),
                          "Nothing was changed."});
  } else {
    ReportMissingDayFile(program, name);
  }
}

void OpenDayFileOfDate(Program& program) {
  program.DayFileName = DayFileNameFor(program.DateName);
  OpenDayFile(program, program.DayFileName);
}

// On true the file stays open with the blank in SheetBuffer, and the caller must close it. On
// false the message has been shown and the file is not left open.
bool OpenDayFileAndReadBlank(Program& program, std::string_view consequence) {
  OpenDayFileOfDate(program);
  if (!program.FoundFlag) return false;
  if (ReadSheet(program, 0, consequence)) return true;
  CloseDayFile(program);
  return false;
}

// Callers must look at the result after writing: ImportParticipantSheet deletes the exchange file
// only when both the write and this close succeeded.
bool CloseDayFile(Program& program) {
  if (program.DayFile.Close()) return true;
  ShowProblem(program, {"The day file " + program.DayFileName + " could not be written:",
                        program.DayFile.LastError()});
  return false;
}

// Columns from the box's text column to its right frame.
constexpr std::size_t kMissingBoxLineLength = 56;

void ReportMissingDayFile(Program& program, std::string_view name) {
  OpenPopup(program, 10, 9, 59, 11);
  program.Screen.SetTextColor(Red);
  WriteAt(program, 21, 3, "P  R  O  B  L  E  M");
  const std::string first = "The specified file, " + std::string(name) + ", does not exist for this";
  // The fixed words take 45 of the 56 columns, leaving 11 for the name: exactly an 8-character
  // date name with .FB. A name of 12 characters takes the other layout.
  if (first.size() <= kMissingBoxLineLength) {
    WriteAt(program, 4, 5, first);
    WriteAt(program, 4, 6, "type of operation.  This means that you probably have");
    WriteAt(program, 4, 7, "not created a game sheet for that date.");
  } else {
    // A long name (an exchange file's, say) gets a line of its own, so the
    // text stays inside the frame.
    WriteAt(program, 4, 5, "The specified file, " + std::string(name) + ",");
    WriteAt(program, 4, 6, "does not exist for this type of operation.  This means");
    WriteAt(program, 4, 7, "that you probably have not created a game sheet for");
    WriteAt(program, 4, 8, "that date.");
  }
  WriteAt(program, 20, 9, "Hit any key to continue.");
  WaitAnyKey(program);
  ClosePopup(program);
}


// Counts the blank as well, so the last valid record number is one less than this.
long SheetCount(const Program& program) { return program.DayFile.RecordCount(); }

namespace {

// Limits the size of the number, so stray bytes that read as a huge value count as damage.
bool IsStoredNumber(const Real6& r) { return r.IsBelowPowerOfTwo(kStoredNumberBits); }

}  // namespace

bool IsSheetSound(const GameSheetRecord& s) {
  // What the screens and printouts read: the game count, the owner, and of
  // each game within the count its teams, scores and spread. The tag, the
  // stakes and the over/under line are never read, and games past the count
  // never shown: a stray byte there harms nothing, and the record is written
  // back with it as it was.
  const int count = s.GameCount.Get();
  // Must come first, as the count sets how far the loop below indexes the games. A count of 0 is
  // sound.
  if (count < 0 || count > kMaxGames) return false;
  if (!s.OwnerLastName.IsValid() || !s.OwnerFirstName.IsValid()) return false;
  for (int k = 1; k <= count; ++k) {
    const GameEntry& g = s.Game(k);
    if (!g.Team1Name.IsValid() || !g.Team2Name.IsValid()) return false;
    for (const Real6* r : {&g.Team1Score, &g.Team2Score, &g.PointSpread}) {
      if (!IsStoredNumber(*r)) return false;
    }
  }
  return true;
}

void ReportUnreadableDayFile(Program& program, const std::string& error) {
  ShowProblem(program, {"The day file " + program.DayFileName + " could not be read:", error});
}

void ReportDamagedSheet(Program& program, long n, std::string_view consequence) {
  ShowProblem(program, {"Record " + std::to_string(n) + " of the day file " + program.DayFileName,
                        "is damaged or was not written by TOLVAR.", consequence});
}

// The record is read into a local copy and checked there, so a failed read or a damaged record
// leaves the previous contents of SheetBuffer in place.
bool ReadSheet(Program& program, long n, std::string_view consequence) {
  GameSheetRecord sheet;
  if (!program.DayFile.Read(n, &sheet)) {
    ReportUnreadableDayFile(program, program.DayFile.LastError());
    return false;
  }
  if (!IsSheetSound(sheet)) {
    ReportDamagedSheet(program, n, consequence);
    return false;
  }
  program.SheetBuffer = sheet;
  return true;
}

// Searches through SheetBuffer, overwriting what it held: on Found it holds the match, which
// ExportParticipantSheet goes on to write out, and on NotFound the last sheet read. A sheet to be
// kept must be held elsewhere, as ImportParticipantSheet does. index is set only on Found, and of
// two sheets with the same names the first wins.
SheetSearch FindOwnerSheet(Program& program, std::string_view lastName, std::string_view firstName,
                           long& index, std::string_view consequence, WorkMessage* work) {
  const long count = SheetCount(program);
  for (long n = 1; n < count; ++n) {
    // Reports the sheets already done: with 5 records the calls give 0 to 3 out of 4.
    if (work != nullptr) work->Progress(n - 1);
    // An unreadable or damaged sheet ends the search even if the wanted one lies after it, so
    // Failed does not mean the person has no sheet.
    if (!ReadSheet(program, n, consequence)) return SheetSearch::Failed;
    const GameSheetRecord& sheet = program.SheetBuffer;
    if (sheet.OwnerLastName.Str() == lastName && sheet.OwnerFirstName.Str() == firstName) {
      index = n;
      return SheetSearch::Found;
    }
  }
  return SheetSearch::NotFound;
}

// Saves whatever SheetBuffer holds over record n, so n must belong to that sheet: the number it
// was read from, or the index from FindOwnerSheet.
bool WriteSheet(Program& program, long n) {
  if (program.DayFile.Write(n, &program.SheetBuffer)) return true;
  ShowProblem(program, {"The game sheet could not be saved in " + program.DayFileName + ":",
                        program.DayFile.LastError(), "The sheet on disk is as it was."});
  return false;
}

void ShowNoSheetMessage(Program& program) {
  OpenPopup(program, 12, 10, 56, 6);
  program.Screen.SetTextColor(Red);
  WriteAt(program, 4, 3, "There is NO Record for this Person for this Date.");
  WriteAt(program, 4, 4, "You Must CREATE a Record. Hit any Key to Continue.");
  WaitAnyKey(program);
  ClosePopup(program);
}

}  // namespace tolvar
