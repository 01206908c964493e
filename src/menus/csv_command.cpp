#include "menus/csv_command.hpp"

#include <array>
#include <string>

#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "pool/participant_file.hpp"
#include "pool/participant_record.hpp"
#include "results/weekly_calculation.hpp"
#include "results/year_to_date.hpp"
#include "screen/cp437.hpp"
#include "screen/data_files.hpp"
#include "screen/format.hpp"
#include "screen/report.hpp"

namespace tolvar {

namespace {

// RFC 4180 ends every record, the last one included, with CR LF.
constexpr std::string_view kRowEnd = "\r\n";

constexpr std::string_view kHeader =
    "Last Name,First Name,"
    "College Spread Hits,College Spread Misses,College Absolute Hits,College Absolute Misses,"
    "Pro Spread Hits,Pro Spread Misses,Pro Absolute Hits,Pro Absolute Misses,"
    "College Spread PC,College Absolute PC,Pro Spread PC,Pro Absolute PC,Total PC";

// One row: the names, the eight counts and the five ratios with the
// printout's three decimals and rounding.
void AppendRow(Report& out, std::string_view lastName, std::string_view firstName, const SummaryCounts& c) {
  std::string row = CsvField(lastName) + "," + CsvField(firstName);
  for (long count : {c.CollegeSpreadHits, c.CollegeSpreadMisses, c.CollegeAbsoluteHits, c.CollegeAbsoluteMisses,
                     c.ProSpreadHits, c.ProSpreadMisses, c.ProAbsoluteHits, c.ProAbsoluteMisses}) {
    row += ",";
    row += std::to_string(count);
  }
  for (const SummaryRatio& ratio : SummaryRatios(c)) {
    row += ",";
    AppendRatio(row, ratio.Hits, ratio.Decided, 0, 3);
  }
  row += kRowEnd;
  out += row;
}

void AppendHeader(Report& out) {
  out += kHeader;
  out += kRowEnd;
}

std::string Damaged(long record, std::string_view file) {
  return "record " + std::to_string(record) + " of " + std::string(file) + " is damaged or was not written by TOLVAR";
}

// Opens an existing record file of the pool; a missing one and one that
// cannot be opened are told apart in `error`.
bool OpenPoolFile(const std::filesystem::path& dir, std::string_view name, std::size_t recordSize,
                  RecordFile& file, std::string_view what, std::string& error) {
  if (!DataFileExists(dir, name)) {
    error = "there is no " + std::string(what) + " " + std::string(name) + " in this folder";
    return false;
  }
  if (file.OpenExisting(dir, name, recordSize)) return true;
  error = file.LastError();
  return false;
}

// Reads record n; false with the reason when it cannot be read or is not
// a sound sheet.
bool ReadDaySheet(RecordFile& file, std::string_view name, long n, GameSheetRecord& sheet, std::string& error) {
  if (!file.Read(n, &sheet)) {
    error = "cannot read " + std::string(name) + ": " + file.LastError();
    return false;
  }
  if (!IsSheetSound(sheet)) {
    error = Damaged(n, name);
    return false;
  }
  return true;
}

// A table too big for memory spills to a temporary file; false when there
// was no room for it.
bool TableKept(const Report& out, std::string& error) {
  if (out.Ok()) return true;
  error = out.Error();
  return false;
}

}  // namespace

std::string CsvField(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  text = first == std::string_view::npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') - first + 1);
  std::string utf8;
  if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos) utf8 += '\'';
  // Control codes come out as the glyphs the screen shows for them, so a
  // stored byte never breaks a row.
  AppendCp437AsUtf8(utf8, text, Cp437Controls::AsGlyphs);
  if (utf8.find_first_of(",\"\r\n") == std::string::npos) return utf8;
  std::string quoted = "\"";
  for (char c : utf8) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

bool WeeklyCsv(const std::filesystem::path& dir, std::string_view dateName, Report& out, std::string& error) {
  const std::string date = UpperCase(dateName);
  if (!IsDateName(date)) {
    error = "\"" + date + "\" is not a date name (1 to 8 characters, no blanks, periods or slashes)";
    return false;
  }
  const std::string name = DayFileNameFor(date);
  // The date name PLAYERS would reach players.fb, whatever the case.
  if (const std::string problem = DayFileNameProblem(dir, date); !problem.empty()) {
    error = problem.find(name) == std::string::npos ? name + ": " + problem : problem;
    return false;
  }
  RecordFile file;
  if (!OpenPoolFile(dir, name, sizeof(GameSheetRecord), file, "day file", error)) return false;
  if (file.RecordCount() < 1) {
    error = name + " holds no game blank";
    return false;
  }
  GameSheetRecord sheet;
  if (!ReadDaySheet(file, name, 0, sheet, error)) return false;
  const int gameCount = sheet.GameCount.Get();
  if (const auto game = FirstGameWithoutScores(sheet, gameCount)) {
    const GameEntry& entry = sheet.Game(*game);
    error = "game " + std::to_string(*game) + " of " + name + " (" + entry.Team1Name.Str() + " & " +
            entry.Team2Name.Str() + ") has no scores yet";
    return false;
  }
  // The weekly summary's own count, against this blank.
  const BlankScorer scorer(sheet, gameCount);
  AppendHeader(out);
  for (long r = 1; r < file.RecordCount(); ++r) {
    if (!ReadDaySheet(file, name, r, sheet, error)) return false;
    AppendRow(out, sheet.OwnerLastName.Str(), sheet.OwnerFirstName.Str(), scorer.Score(sheet));
  }
  return TableKept(out, error);
}

bool SeasonCsv(const std::filesystem::path& dir, Report& out, std::string& error) {
  RecordFile file;
  if (!OpenPoolFile(dir, kParticipantFileName, sizeof(ParticipantRecord), file, "participant file", error)) {
    return false;
  }
  AppendHeader(out);
  ParticipantRecord record;
  for (long r = 0; r < file.RecordCount(); ++r) {
    if (!file.Read(r, &record)) {
      error = std::string("cannot read ") + kParticipantFileName + ": " + file.LastError();
      return false;
    }
    if (!IsParticipantSound(record)) {
      error = Damaged(r, kParticipantFileName);
      return false;
    }
    if (record.Active == 0) continue;
    AppendRow(out, record.LastName.Str(), record.FirstName.Str(), SeasonTotals(record));
  }
  return TableKept(out, error);
}

int RunCsvCommand(const std::filesystem::path& dir, std::string_view kind, std::string_view dateName,
                  std::FILE* out, std::FILE* err) {
  Report table;
  std::string error;
  bool made = false;
  // The date as a name of the screen's: a date name WÖCHE1 finds the day
  // file the menus made for it. A character the screen lacks is no date.
  const std::string date = Utf8TextToCp437(dateName, '\x7F');
  if (kind == "weekly" && dateName.empty()) error = "--csv weekly needs the DATE of the day";
  else if (kind == "weekly") made = WeeklyCsv(dir, date, table, error);
  else if (kind == "season") made = SeasonCsv(dir, table, error);
  else error = "--csv takes weekly DATE or season, not \"" + std::string(kind) + "\"";
  if (made) {
    const bool written = table.ForEachPiece(
        [out](std::string_view piece) { return std::fwrite(piece.data(), 1, piece.size(), out) == piece.size(); });
    if (written && std::fflush(out) == 0) return 0;
    error = "cannot write the table to standard output";
  }
  // The message holds names as the pool stores them (code page 437).
  std::fprintf(err, "tolvar: %s\n", Cp437ToUtf8(error).c_str());
  return 2;
}

}  // namespace tolvar
