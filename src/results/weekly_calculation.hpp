// The weekly calculation and summary: the main menu's results choice, the
// scoring of every sheet of a day with the one pick rule, and the summary
// pages the year-to-date printout shares.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pool/game_sheet_record.hpp"
#include "screen/report.hpp"

namespace tolvar {

class Program;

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

// One hit ratio of a block: hits over hits plus misses (a zero divisor
// counts as 1 when it is printed).
struct SummaryRatio {
  long Hits = 0;
  long Decided = 0;
};

// The five ratios of a block, in the order printed: college spread, college
// absolute, professional spread, professional absolute, and the total of
// all four hit counts over all eight counts.
std::array<SummaryRatio, 5> SummaryRatios(const SummaryCounts& counts);

// The first game 1..count of the blank whose scores are not in.
std::optional<int> FirstGameWithoutScores(const GameSheetRecord& blank, int count);

// The main-menu action: asks Weekly or Year-to-date and prints that summary.
void CalculateResults(Program& program);

// The weekly summary of one date: asks for the date, checks that every game
// has its scores, scores every sheet and prints the summary whole.
void PrintWeeklySummary(Program& program);

// Counts games 1..gameCount of a sheet with the pick rule: a spread pick
// counts unless it pushes, an absolute pick (made or not) unless the game
// is tied; 'C' games are college, all others professional.
SummaryCounts ScoreSheet(const GameSheetRecord& sheet, int gameCount);

// The weekly count of a day's sheets against its blank. Each game's
// outcomes are worked out once from the blank, with the pick rule, for
// every pick a sheet can hold; a sheet whose slot has the blank's scores,
// favorite and spread takes them from there, and only a slot that differs
// (a spread changed on that sheet alone) is judged on its own. Counts as
// ScoreSheet does.
// The bytes of a game slot the pick rule reads besides the picks: both
// scores, the spread and the favorite, in three words.
struct SlotKey {
  std::uint64_t Scores;   // Team1Score and the first two bytes of Team2Score
  std::uint64_t Middle;   // the last four bytes of Team2Score, the first four of PointSpread
  std::uint32_t Rest;     // the last two bytes of PointSpread and Favorite
  bool operator==(const SlotKey&) const = default;
};

class BlankScorer {
 public:
  BlankScorer(const GameSheetRecord& blank, int gameCount);
  SummaryCounts Score(const GameSheetRecord& sheet) const;

 private:
  // What a pick of a game adds to the counts, by the pick's value (0, 1,
  // 2, and 3 for any other byte, which the rule treats alike): the eight
  // counts of a sheet are kept as the eight bytes of one word (a sheet has
  // at most 20 games), in the order of SummaryCounts, for a college game;
  // a professional one's go four bytes further on.
  struct GameOutcomes {
    SlotKey Key;  // the blank's
    std::uint64_t Spread[4];
    std::uint64_t Absolute[4];
  };
  int gameCount_;
  GameOutcomes games_[kMaxGames];
};

// Appends a page heading to the report: a form feed first except on page 1,
// then the eleven heading lines. Bumps ReportPageNumber and sets
// ReportLineCount to 11.
void PrintResultsHeader(Program& program, Report& report, SummaryKind kind);

// Appends one participant's three-line block (an empty line, the last name
// with the counts, the first name with the ratios).
void AppendSummaryBlock(Report& report, std::string_view lastName, std::string_view firstName,
                        const SummaryCounts& counts);

}  // namespace tolvar
