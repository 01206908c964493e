// The results as CSV: the same figures as the printouts, RFC 4180 fields,
// and every refusal as one line on standard error with nothing on
// standard output and the pool's files untouched.
#include "menus/csv_command.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "results/weekly_calculation.hpp"
#include "support/day_fixture.hpp"

namespace tolvar::test {
namespace {

// Runs the command with standard output and error caught in files.
struct CsvRun {
  int Status = -1;
  std::string Out, Err;
};

std::string ReadAll(std::FILE* f) {
  std::string text;
  std::rewind(f);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
  std::fclose(f);
  return text;
}

CsvRun RunCsv(TestProgram& t, const std::string& kind, const std::string& date = "") {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  CsvRun run;
  run.Status = RunCsvCommand(t.Dir, kind, date, out, err);
  run.Out = ReadAll(out);
  run.Err = ReadAll(err);
  return run;
}

// The rows of a table, split at CR LF; every row must end with it.
std::vector<std::string> Rows(const std::string& csv) {
  std::vector<std::string> rows;
  std::size_t at = 0;
  while (at < csv.size()) {
    const std::size_t end = csv.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "a row without CR LF at the end of the table";
    if (end == std::string::npos) break;
    rows.push_back(csv.substr(at, end - at));
    at = end + 2;
  }
  return rows;
}

// The figures of a row after its two names (the names here hold no comma).
std::vector<std::string> FiguresOf(const std::string& row) {
  std::vector<std::string> fields;
  std::stringstream in(row);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  return {fields.begin() + 2, fields.end()};
}

// The printout's blocks as name -> the thirteen figures, in the order of
// the CSV: the eight counts of the name line, the five ratios of the next.
std::map<std::string, std::vector<std::string>> PrintedFigures(const std::string& printout) {
  std::map<std::string, std::vector<std::string>> blocks;
  const std::vector<std::string> lines = Lines(printout);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.size() < 17 || line[16] != '/') continue;
    std::vector<std::string> figures;
    std::stringstream counts(line.substr(17));
    for (std::string word; counts >> word;) figures.push_back(word);
    std::stringstream ratios(lines[i + 1].substr(16));
    for (std::string word; ratios >> word;) figures.push_back(word);
    const std::size_t name = line.find_first_not_of(' ');
    blocks[line.substr(name, 16 - name)] = figures;
  }
  return blocks;
}

const std::string kHeader =
    "Last Name,First Name,College Spread Hits,College Spread Misses,College Absolute Hits,"
    "College Absolute Misses,Pro Spread Hits,Pro Spread Misses,Pro Absolute Hits,Pro Absolute Misses,"
    "College Spread PC,College Absolute PC,Pro Spread PC,Pro Absolute PC,Total PC";

// A week with a push on the exact spread, a tie, a half-point spread, a
// pick game and a game of another kind than 'C' or 'P'.
std::vector<GameSpec> Week() {
  return {{"ALABAMA", "AUBURN", 'C', 1, 7, 21, 14},
          {"BEARS", "PACKERS", 'P', 2, 3, 17, 17},
          {"JETS", "GIANTS", 'P', 2, 3.5, 20, 24},
          {"ARMY", "NAVY", 'C', 0, 0, 10, 7},
          {"LIONS", "RAMS", 'X', 1, 1, 3, 10}};
}

void WriteWeek(TestProgram& t) {
  const GameSheetRecord blank = MakeBlank(t, Week());
  GameSheetRecord smith = MakeSheet(blank, "SMITH", "JOHN", 0);
  Pick(smith, 1, 1, 1);
  Pick(smith, 2, 1, 2);
  Pick(smith, 3, 2, 2);
  Pick(smith, 4, 1, 1);
  Pick(smith, 5, 2, 2);
  GameSheetRecord jones = MakeSheet(blank, "JONES", " ", 1);
  Pick(jones, 1, 2, 2);
  Pick(jones, 3, 1, 1);
  Pick(jones, 4, 2, 0);
  // Three sheets of one owner name would hide a row; the third is unpicked.
  WriteDayFile(t, "WEEK3.FB", {blank, smith, jones, MakeSheet(blank, "LEE", "ANN", 2)});
}

std::set<std::string> FilesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

TEST(CsvCommand, WeeklyRowsHoldTheFiguresOfTheWeeklyPrintout) {
  TestProgram t;
  WriteWeek(t);
  const CsvRun csv = RunCsv(t, "weekly", "week3");
  ASSERT_EQ(csv.Status, 0) << csv.Err;
  EXPECT_EQ(csv.Err, "");
  const std::vector<std::string> rows = Rows(csv.Out);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], kHeader);
  // SMITH: a college spread push (uncounted) and the pick game's hit, two
  // college absolute hits; pro spread: the tie goes against the favorite
  // SMITH took (miss), 3.5 covered and the other kind's underdog (hits);
  // two pro absolute hits, the tie uncounted.
  EXPECT_EQ(rows[1], "SMITH,JOHN,1,0,2,0,2,1,2,0,1.000,1.000,0.667,1.000,0.875");
  EXPECT_EQ(rows[3].substr(0, 8), "LEE,ANN,");

  t.Keys.Char('W').Line("WEEK3").Enter();
  CalculateResults(t.Run);
  const auto printed = PrintedFigures(t.Printed());
  ASSERT_EQ(printed.size(), 3u);
  for (const std::string& row : {rows[1], rows[2], rows[3]}) {
    const std::string last = row.substr(0, row.find(','));
    ASSERT_TRUE(printed.count(last)) << last;
    EXPECT_EQ(FiguresOf(row), printed.at(last)) << row;
  }
  // JONES has no first name: the stored single blank is an empty field.
  EXPECT_EQ(rows[2].substr(0, 7), "JONES,,");
}

TEST(CsvCommand, SeasonRowsAreTheActiveParticipantsWithTheYearToDateFigures) {
  TestProgram t;
  WriteParticipants(t, {MakeParticipant(t, "SMITH", "JOHN", {3, 2, 2, 1, 0, 0, 1, 2}),
                        MakeParticipant(t, "GONE", "AWAY", {9, 9, 9, 9, 9, 9, 9, 9}, false),
                        MakeParticipant(t, "JONES", " ", {0, 0, 0, 0, 0, 0, 0, 0})});
  const CsvRun csv = RunCsv(t, "season");
  ASSERT_EQ(csv.Status, 0) << csv.Err;
  const std::vector<std::string> rows = Rows(csv.Out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], kHeader);
  EXPECT_EQ(rows[1], "SMITH,JOHN,3,2,2,1,0,0,1,2,0.600,0.667,0.000,0.333,0.545");
  EXPECT_EQ(rows[2], "JONES,,0,0,0,0,0,0,0,0,0.000,0.000,0.000,0.000,0.000");

  t.Keys.Char('Y').Enter();
  CalculateResults(t.Run);
  const auto printed = PrintedFigures(t.Printed());
  EXPECT_EQ(FiguresOf(rows[1]), printed.at("SMITH"));
  EXPECT_EQ(FiguresOf(rows[2]), printed.at("JONES"));
}

// Names on the screen are code page 437 and UTF-8 on disk and in the
// shell: a date typed as WÖCHE1 in the shell finds the day the menus made
// for WÖCHE1, and a team name in a message comes out in UTF-8.
TEST(CsvCommand, DatesAndMessagesBeyondAsciiAreUtf8) {
  TestProgram t;
  std::vector<GameSpec> games = {{"M\x9A" "NCHEN", "K\x99LN", 'P', 1, 3, 21, 7}};
  MakeDay(t, "W\x99" "CHE1.FB", games, {"SMITH"});
  ASSERT_TRUE(std::filesystem::exists(t.Dir / "W\xC3\x96" "CHE1.FB"));
  const CsvRun found = RunCsv(t, "weekly", "w\xC3\x96" "che1");
  EXPECT_EQ(found.Status, 0) << found.Err;
  EXPECT_EQ(Rows(found.Out).size(), 2u);

  games[0].Scored = false;
  MakeDay(t, "W\x99" "CHE2.FB", games, {"SMITH"});
  const CsvRun refused = RunCsv(t, "weekly", "W\xC3\x96" "CHE2");
  EXPECT_EQ(refused.Status, 2);
  EXPECT_EQ(refused.Err, "tolvar: game 1 of W\xC3\x96" "CHE2.FB (M\xC3\x9C" "NCHEN & K\xC3\x96" "LN) has no scores yet\n");
}

TEST(CsvCommand, FieldsAreQuotedAsRfc4180AndInUtf8) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"SMITH", "SMITH"},
      {" ", ""},
      {"  O NEIL  ", "O NEIL"},
      {"SMITH, JR", "\"SMITH, JR\""},
      {"THE \"BEAR\"", "\"THE \"\"BEAR\"\"\""},
      {"M\x81LLER", "M\xC3\xBCLLER"},             // code page 437 u-umlaut
      {"A\rB", "A\xE2\x99\xAA" "B"},               // a stored control code as its glyph
      {"=1+1", "'=1+1"},                           // not a formula in a spreadsheet
      {"-5", "'-5"},
      {"@X", "'@X"},
  };
  for (const auto& [stored, field] : cases) EXPECT_EQ(CsvField(stored), field) << stored;
}

TEST(CsvCommand, RefusalsAreOneLineOnStandardErrorWithStatus2AndNothingOnStandardOutput) {
  TestProgram t;
  WriteWeek(t);
  WriteDayFile(t, "NOSCORE.FB", {MakeBlank(t, ThreeGames())});
  GameSheetRecord broken = MakeBlank(t, Week());
  GameSheetRecord badSheet = MakeSheet(broken, "SMITH", " ", 0);
  badSheet.GameCount = 21;
  WriteDayFile(t, "BROKEN.FB", {broken, badSheet});
  t.WriteFile("EMPTY.FB", "");
  ParticipantRecord badRecord = MakeParticipant(t, "SMITH", "JOHN", {});
  reinterpret_cast<unsigned char*>(&badRecord)[9] = 200;  // LastName's length byte
  const std::set<std::string> before = FilesIn(t.Dir);

  struct Case {
    std::string kind, date, message;
  };
  const std::vector<Case> cases = {
      {"weekly", "week9", "there is no day file WEEK9.FB in this folder"},
      {"weekly", "noscore", "game 1 of NOSCORE.FB (BEARS & LIONS) has no scores yet"},
      {"weekly", "broken", "record 1 of BROKEN.FB is damaged or was not written by TOLVAR"},
      {"weekly", "empty", "EMPTY.FB in this folder is not a day file"},
      {"weekly", "a.b", "\"A.B\" is not a date name"},
      // The euro sign is not on the screen: no date name holds it.
      {"weekly", "week\xE2\x82\xAC", "\"WEEK\xE2\x8C\x82\" is not a date name"},
      {"weekly", "players", "PLAYERS.FB: Invalid File Name - it names the PLAYER file"},
      {"weekly", "", "--csv weekly needs the DATE of the day"},
      {"monthly", "", "--csv takes weekly DATE or season, not \"monthly\""},
      {"season", "", "there is no participant file players.fb in this folder"},
  };
  for (const Case& c : cases) {
    const CsvRun run = RunCsv(t, c.kind, c.date);
    EXPECT_EQ(run.Status, 2) << c.message;
    EXPECT_EQ(run.Out, "") << c.message;
    EXPECT_EQ(run.Err.rfind("tolvar: " + c.message, 0), 0u) << run.Err;
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_EQ(run.Err.back(), '\n');
  }
  EXPECT_EQ(FilesIn(t.Dir), before) << "a refused command created or removed a file";

  WriteParticipants(t, {MakeParticipant(t, "JONES", " ", {}), badRecord});
  const CsvRun damaged = RunCsv(t, "season");
  EXPECT_EQ(damaged.Status, 2);
  EXPECT_EQ(damaged.Out, "");
  EXPECT_EQ(damaged.Err, "tolvar: record 1 of players.fb is damaged or was not written by TOLVAR\n");
}

}  // namespace
}  // namespace tolvar::test
