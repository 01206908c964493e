// The weekly calculation and summary: the main menu's results choice, the
// scoring of every sheet of a day with the one pick rule, and the summary
// pages the year-to-date printout shares.
#pragma once

#include "screen/report.hpp"
#include <string>
#include <string_view>

namespace tolvar {

class Program;
struct GameSheetRecord;

// A summary page holds its heading and 16 participant blocks: a block that
// would start below this line begins a new page.
inline constexpr int kSummaryLastBlockStart = 57;

// Which summary a page heading belongs to.
enum class SummaryKind { Weekly = 1, YearToDate = 2 };

// The eight hit and miss counts of one participant, in the order of the
// participant record's totals.
struct SummaryCounts {
  long CollegeSpreadHits = 0;
  long CollegeSpreadMisses = 0;
  long CollegeAbsoluteHits = 0;
  long CollegeAbsoluteMisses = 0;
  long ProSpreadHits = 0;
  long ProSpreadMisses = 0;
  long ProAbsoluteHits = 0;
  long ProAbsoluteMisses = 0;
};

// The main-menu action: asks Weekly or Year-to-date and prints that summary.
void CalculateResults(Program& program);

// The weekly summary of one date: asks for the date, checks that every game
// has its scores, scores every sheet and prints the summary whole.
void PrintWeeklySummary(Program& program);

// Counts games 1..gameCount of a sheet with the pick rule: a spread pick
// counts unless it pushes, an absolute pick (made or not) unless the game
// is tied; 'C' games are college, all others professional.
SummaryCounts ScoreSheet(const GameSheetRecord& sheet, int gameCount);

// Appends a page heading to the report: a form feed first except on page 1,
// then the eleven heading lines. Bumps ReportPageNumber and sets
// ReportLineCount to 11.
void PrintResultsHeader(Program& program, Report& report, SummaryKind kind);

// Appends one participant's three-line block (an empty line, the last name
// with the counts, the first name with the ratios).
void AppendSummaryBlock(Report& report, std::string_view lastName, std::string_view firstName,
                        const SummaryCounts& counts);

}  // namespace tolvar
