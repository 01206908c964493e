#include "menus/fill_command.hpp"

#include <string_view>
#include <system_error>

#include "participants/sheet_exchange.hpp"
#include "picks/sheet_review.hpp"
#include "pool/day_file.hpp"
#include "pool/program.hpp"
#include "screen/data_files.hpp"
#include "screen/format.hpp"
#include "screen/prompts.hpp"

namespace fs = std::filesystem;

namespace tolvar {

namespace {

constexpr std::uintmax_t kExchangeFileSize = kExchangeRecordCount * sizeof(GameSheetRecord);

// The participant picks; the games themselves (teams, favorites, spreads,
// scores) are the coordinator's, so S in the box of a selected game does
// nothing here.
constexpr SheetWalkRules kFillRules{.Legend = "Page UP/DOWN:SAVE Picks", .SpreadChanges = false};

// The size check comes first: a file of another size is no exchange file,
// and a file of the right size is read whole.
bool CheckSize(const fs::path& path, std::string& error) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) {
    error = "there is no file " + path.string();
    return false;
  }
  if (!fs::is_regular_file(status)) {
    error = path.string() + " is not a file";
    return false;
  }
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) {
    error = "cannot read " + path.string() + ": " + ec.message();
    return false;
  }
  if (size != kExchangeFileSize) {
    error = path.string() + " is not an exchange file: it holds " + std::to_string(size) + " bytes, not the " +
            std::to_string(kExchangeFileSize) + " of two game sheets";
    return false;
  }
  return true;
}

// Saves the sheet in SheetBuffer. When it fails the reason is shown; at
// the end of the walk (`leaving`) the participant may try again or leave
// without saving. True when it was saved.
bool SaveSheet(Program& program, const ExchangeSheetFile& file, bool leaving) {
  for (;;) {
    std::string error;
    if (SaveExchangeSheetFile(file, program.SheetBuffer, error)) return true;
    ShowProblem(program, {"The picks could not be saved in " + file.Name + ":", error,
                          file.Name + " is as it was."});
    if (!leaving) return false;
    if (!AskInBox(program, 15, 12, 50, 5, 4, 3, "Try to SAVE the Picks again (Y/n)? ")) return false;
  }
}

}  // namespace

bool ReadExchangeSheetFile(const fs::path& path, ExchangeSheetFile& file, std::string& error) {
  if (!CheckSize(path, error)) return false;
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  file.Folder = absolute.parent_path();
  // The file layer takes names as the screen shows them (code page 437); a
  // name on disk that does not come back the same could not be saved into.
  file.Name = ShownFileName(absolute);
  if (DiskFileName(file.Name) != absolute.filename().string()) {
    error = path.string() + " cannot be filled: its name has characters the TOLVAR screen does not show";
    return false;
  }
  RecordFile records;
  if (!records.OpenExisting(file.Folder, file.Name, sizeof(GameSheetRecord))) {
    error = records.LastError();
    return false;
  }
  const bool read = records.Read(0, &file.Sheet) && records.Read(1, &file.Origin);
  const std::string readError = records.LastError();
  records.Close();
  if (!read) {
    error = "cannot read " + path.string() + ": " + readError;
    return false;
  }
  std::string problem = ExchangeRecordsProblem(file.Sheet, file.Origin);
  if (problem.empty() && !IsSheetSound(file.Origin)) problem = "its record 1 is damaged or not written by TOLVAR.";
  // A day of one participant is two sheets long too; it starts with the blank.
  if (problem.empty() && file.Sheet.OwnerLastName.Str() == kBlankOwnerName) problem = "it starts with a game blank.";
  if (!problem.empty()) {
    if (problem.ends_with('.')) problem.pop_back();
    error = path.string() + " is not an exchange file: " + problem;
    return false;
  }
  const std::string dayFile = file.Origin.OwnerLastName.Str();
  file.DateName = UpperCase(dayFile.substr(0, dayFile.size() - DayFileNameFor("").size()));
  return true;
}

bool SaveExchangeSheetFile(const ExchangeSheetFile& file, const GameSheetRecord& sheet, std::string& error) {
  ReplacementFile replacement;
  const bool saved = replacement.Begin(file.Folder, file.Name) && replacement.Append(&sheet, sizeof sheet) &&
                     replacement.Append(&file.Origin, sizeof file.Origin) && replacement.Commit();
  if (!saved) error = replacement.LastError();
  return saved;
}

bool FillExchangeSheet(Program& program, const ExchangeSheetFile& file) {
  // One sheet: PgUp and PgDn save it and show its game 1 again.
  program.WalkAllSheets = false;
  program.DateName = file.DateName;
  program.SheetBuffer = file.Sheet;
  for (;;) {
    const SheetExit exit = WalkSheet(program, kFillRules);
    const bool saved = SaveSheet(program, file, exit.EndWalk);
    if (exit.EndWalk) return saved;
  }
}

}  // namespace tolvar
