// Day files: the game blank (record 0) and one game sheet per participant,
// read and written one record at a time through SheetBuffer.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tolvar {

class Program;
class RecordFile;
class WorkMessage;
struct GameSheetRecord;

inline constexpr const char* kBlankOwnerName = "B_L_A_N_K";
inline constexpr int kBlankOwnerIndex = 32000;
// Scores and spreads this program stores lie below 2^15 = 32768 in
// magnitude; a day file holding more is not one it wrote.
inline constexpr int kStoredNumberBits = 15;

// The last line of the box for a damaged record: what the refusal means
// for the action that read it.
inline constexpr std::string_view kNothingChanged = "Nothing was changed.";
inline constexpr std::string_view kNothingPrinted = "Nothing was printed.";

// The day file's name for a date name: OCT21 gives OCT21.FB.
std::string DayFileNameFor(std::string_view dateName);
// A date name a day file can be named after: 1 to 8 characters, none of
// them a blank, a period, a folder separator or a control code.
bool IsDateName(std::string_view name);
// A date name followed by ".FB" (in any case), as an exchange file names
// the day file it came from.
bool IsDayFileName(std::string_view name);

// Why the day file of `dateName` in `folder` may not be created or read:
// it would be the participant file or the printer file (in any case of the
// name), or a file there of that name is not a day file (not a regular
// file, or not starting with a game blank). Empty when it is fine.
std::string DayFileNameProblem(const std::filesystem::path& folder, std::string_view dateName);

// SheetBuffer to the initial values: header and all 20 slots.
void InitGameSheet(Program& program);

// Opens the existing day file `name` for reading and writing and sets
// FoundFlag; a missing file is reported in its box and FoundFlag is false.
void OpenDayFile(Program& program, std::string_view name);
// DayFileName becomes DateName followed by ".FB", and that day file is
// opened as OpenDayFile does (FoundFlag false, the box shown, when missing).
void OpenDayFileOfDate(Program& program);
// OpenDayFileOfDate, then the blank (record 0) into SheetBuffer. False,
// with the day file closed again, when it is missing or its blank cannot
// be read (an empty file included); the reason has been shown.
bool OpenDayFileAndReadBlank(Program& program, std::string_view consequence = kNothingChanged);
// Closes the day file; a failure is shown and returns false.
bool CloseDayFile(Program& program);
// The box telling that a day file does not exist.
void ReportMissingDayFile(Program& program, std::string_view name);
// After a failed open of `name`: the missing-file box when there is no such
// file, else the reason the file there could not be opened.
void ReportUnopenedFile(Program& program, std::string_view name, const RecordFile& file);

// Number of whole records in the open day file.
long SheetCount(const Program& program);

// Reads record n into SheetBuffer. A read failure, or a record this program
// could not have written (a GameCount outside 0..20, a string length above
// its field, a number out of range), is shown and returns false with
// SheetBuffer unchanged.
bool ReadSheet(Program& program, long n, std::string_view consequence = kNothingChanged);
// Writes SheetBuffer as record n; a failure is shown and returns false.
bool WriteSheet(Program& program, long n);

enum class SheetSearch { Found, NotFound, Failed };

// Reads records 1, 2, ... of the open day file into SheetBuffer until the
// sheet whose OwnerLastName and OwnerFirstName are the given names turns
// up; its record index goes to `index`. A record that cannot be read ends
// the search as Failed (ReadSheet has shown why).
// With `work`, its count follows the search.
SheetSearch FindOwnerSheet(Program& program, std::string_view lastName, std::string_view firstName,
                           long& index, std::string_view consequence = kNothingChanged,
                           WorkMessage* work = nullptr);
// The box "There is NO Record for this Person for this Date." that ends a
// search for a participant's sheet which found none.
void ShowNoSheetMessage(Program& program);

// True when the record is one this program could have written.
bool IsSheetSound(const GameSheetRecord& sheet);

// The boxes ReadSheet shows: the day file could not be read (with the
// reason), or record n of it is one this program could not have written.
void ReportUnreadableDayFile(Program& program, const std::string& error);
void ReportDamagedSheet(Program& program, long n, std::string_view consequence = kNothingChanged);

}  // namespace tolvar
