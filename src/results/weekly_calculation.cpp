#include "results/weekly_calculation.hpp"
#include "screen/report.hpp"

#include <optional>
#include <utility>

#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "pool/pick_rule.hpp"
#include "pool/program.hpp"
#include "pool/title.hpp"
#include "results/year_to_date.hpp"
#include "screen/format.hpp"
#include "screen/popup.hpp"
#include "screen/prompts.hpp"

namespace tolvar {

namespace {

// Reads keys until W or Y; extended keys are ignored.
char AskSummaryKind(Program& program) {
  OpenPopup(program, 11, 8, 58, 10);
  WriteAt(program, 13, 4, "P R I N T O U T     R E S U L T S");
  WriteAt(program, 8, 8, "select either  (W)eekly  or  (Y)ear-to-date");
  ReadOneOf(program, "WY");
  ClosePopup(program);
  return program.LastKey;
}

// The box naming the first game of the blank without scores.
void ShowMissingScores(Program& program, int game, const GameEntry& entry) {
  OpenPopup(program, 11, 8, 58, 13);
  program.Screen.SetTextColor(Red);
  WriteAt(program, 20, 3, "P  R  O  B  L  E  M");
  WriteAt(program, 5, 5, "Not all of the games have had the SCORES INPUT.");
  WriteAt(program, 5, 6, "Minimally, for GAME # " + RightAlign(game, 2) + " for this date you need");
  WriteAt(program, 5, 7, "to input the scores.  The teams are:");
  WriteAt(program, 4, 9, RightAlign(entry.Team1Name.Str(), 25) + " & " + entry.Team2Name.Str());
  WriteAt(program, 5, 11, "Please Hit Any Key to Return You to the Main Menu");
  WaitAnyKey(program);
  ClosePopup(program);
}

// The first game 1..count of the blank whose scores are not in.
std::optional<int> FirstGameWithoutScores(const GameSheetRecord& blank, int count) {
  for (int k = 1; k <= count; ++k)
    if (!blank.Game(k).ScoreEntered) return k;
  return std::nullopt;
}

// Scores every sheet of the open day file into the report, the blank
// already in SheetBuffer. False when a sheet could not be read (shown).
bool AppendWeeklyBlocks(Program& program, Report& report, int gameCount) {
  const long last = SheetCount(program) - 1;
  for (long r = 1; r <= last; ++r) {
    if (!ReadSheet(program, r, kNothingPrinted)) return false;
    if (program.ReportLineCount > kSummaryLastBlockStart) PrintResultsHeader(program, report, SummaryKind::Weekly);
    const GameSheetRecord& sheet = program.SheetBuffer;
    AppendSummaryBlock(report, sheet.OwnerLastName.Str(), sheet.OwnerFirstName.Str(),
                       ScoreSheet(sheet, gameCount));
    program.ReportLineCount += 3;
  }
  return true;
}

}  // namespace

SummaryCounts ScoreSheet(const GameSheetRecord& sheet, int gameCount) {
  SummaryCounts c;
  for (int k = 1; k <= gameCount; ++k) {
    const GameEntry& game = sheet.Game(k);
    const bool college = game.GameKind == 'C';
    long& spreadHits = college ? c.CollegeSpreadHits : c.ProSpreadHits;
    long& spreadMisses = college ? c.CollegeSpreadMisses : c.ProSpreadMisses;
    long& absoluteHits = college ? c.CollegeAbsoluteHits : c.ProAbsoluteHits;
    long& absoluteMisses = college ? c.CollegeAbsoluteMisses : c.ProAbsoluteMisses;

    const GameEvaluation evaluation = EvaluateGame(game);
    if (game.SpreadPicked) {
      switch (SpreadOutcome(evaluation)) {
        case PickOutcome::Hit: ++spreadHits; break;
        case PickOutcome::Miss: ++spreadMisses; break;
        case PickOutcome::Push: break;
      }
    }
    // Every game with a winner counts, picked or not: no pick is a miss.
    switch (AbsoluteOutcome(evaluation)) {
      case PickOutcome::Hit: ++absoluteHits; break;
      case PickOutcome::Miss: ++absoluteMisses; break;
      case PickOutcome::Push: break;
    }
  }
  return c;
}

void PrintResultsHeader(Program& program, Report& report, SummaryKind kind) {
  const CalendarDate today = program.Today();
  program.ReportPageNumber += 1;
  if (program.ReportPageNumber != 1) report += "\f\n";
  report += "\n\n\n\n";
  report += std::string(65, ' ') + "Page: " + std::to_string(program.ReportPageNumber) + "\n";
  if (kind == SummaryKind::Weekly) {
    report += std::string(14, ' ') + "TOLVAR Football RESULTS SUMMARY for Week" + RightAlign(program.DateName, 9) +
              "\n";
  } else {
    report += std::string(17, ' ') + "TOLVAR Football RESULTS SUMMARY Year-To-Date" + RightAlign(today.Month, 4) +
              "-" + std::to_string(today.Day) + "-" + std::to_string(today.Year) + "\n";
  }
  report += kStarRule + "\n";
  report += "     Name  LAST/" + RightAlign("C  O  L  L  E  G  E", 25) + RightAlign("P R O F E S S I O N A L", 31) +
            "\n";
  report += "        FIRST" + RightAlign("SPREAD      ABSOLUTE", 28) + RightAlign("SPREAD       ABSOLUTE", 30) +
            RightAlign("Tot", 7) + "\n";
  const std::string hitMiss = "Hit   Miss";
  report += RightAlign(hitMiss, 29) + RightAlign(hitMiss, 13) + RightAlign(hitMiss, 16) + RightAlign(hitMiss, 14) +
            RightAlign("PC", 6) + "\n";
  report += kStarRule + "\n";
  program.ReportLineCount = 11;
}

void AppendSummaryBlock(Report& report, std::string_view lastName, std::string_view firstName,
                        const SummaryCounts& c) {
  const long hits = c.CollegeSpreadHits + c.CollegeAbsoluteHits + c.ProSpreadHits + c.ProAbsoluteHits;
  const long misses = c.CollegeSpreadMisses + c.CollegeAbsoluteMisses + c.ProSpreadMisses + c.ProAbsoluteMisses;
  // Built in one string and handed to the report at once: the summary of a
  // big day has tens of thousands of blocks.
  std::string block;
  block.reserve(160);
  block += '\n';
  AppendRightAligned(block, lastName, 16);
  block += '/';
  const std::pair<long, int> counts[] = {
      {c.CollegeSpreadHits, 5}, {c.CollegeSpreadMisses, 7}, {c.CollegeAbsoluteHits, 6},
      {c.CollegeAbsoluteMisses, 7}, {c.ProSpreadHits, 9}, {c.ProSpreadMisses, 7},
      {c.ProAbsoluteHits, 7}, {c.ProAbsoluteMisses, 7}};
  for (const auto& [value, width] : counts) AppendRightAligned(block, value, width);
  block += '\n';
  AppendRightAligned(block, firstName, 16);
  AppendRatio(block, c.CollegeSpreadHits, c.CollegeSpreadHits + c.CollegeSpreadMisses, 11, 3);
  AppendRatio(block, c.CollegeAbsoluteHits, c.CollegeAbsoluteHits + c.CollegeAbsoluteMisses, 13, 3);
  AppendRatio(block, c.ProSpreadHits, c.ProSpreadHits + c.ProSpreadMisses, 16, 3);
  AppendRatio(block, c.ProAbsoluteHits, c.ProAbsoluteHits + c.ProAbsoluteMisses, 14, 3);
  AppendRatio(block, hits, hits + misses, 8, 3);
  block += '\n';
  report += block;
}

void PrintWeeklySummary(Program& program) {
  DrawTitle(program);
  WriteAt(program, 21, 5, "WEEKLY CALCULATION of WINS and LOSSES");
  AskDateName(program);
  if (program.DateName.empty()) return;
  // An empty day file has no blank to check: it is reported like any other
  // unreadable record 0.
  if (!OpenDayFileAndReadBlank(program, kNothingPrinted)) return;
  const int gameCount = program.SheetBuffer.GameCount.Get();
  if (const auto game = FirstGameWithoutScores(program.SheetBuffer, gameCount)) {
    const GameEntry entry = program.SheetBuffer.Game(*game);
    CloseDayFile(program);
    ShowMissingScores(program, *game, entry);
    return;
  }

  Report report;
  const bool complete = AppendWeeklyBlocks(program, report, gameCount);
  // The file was only read, so a failed close loses nothing of the report.
  CloseDayFile(program);
  if (!complete) return;
  report += "\f\n";
  PrintReport(program, report);
}

void CalculateResults(Program& program) {
  // The first participant block of either summary starts page 1.
  program.ReportPageNumber = 0;
  program.ReportLineCount = 70;
  if (AskSummaryKind(program) == 'Y') PrintYearToDate(program);
  else PrintWeeklySummary(program);
}

}  // namespace tolvar
