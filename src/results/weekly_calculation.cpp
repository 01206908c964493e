#include "results/weekly_calculation.hpp"

#include <cstddef>
#include <cstring>
#include <optional>
#include <span>

#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "pool/pick_rule.hpp"
#include "pool/program.hpp"
#include "pool/title.hpp"
#include "results/year_to_date.hpp"
#include "screen/format.hpp"
#include "screen/popup.hpp"
#include "screen/prompts.hpp"
#include "screen/record_blocks.hpp"
#include "screen/report.hpp"
#include "screen/work_message.hpp"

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

// Scores every sheet of the open day file into the report, the blank
// already in SheetBuffer. The sheets are read a block at a time and looked
// at where they lie in the block. False when a sheet could not be read or
// is damaged (shown).
bool AppendWeeklyBlocks(Program& program, Report& report, int gameCount) {
  const BlankScorer scorer(program.SheetBuffer, gameCount);
  const long last = SheetCount(program) - 1;
  WorkMessage work(program, "Scoring the sheets of " + program.DayFileName + " ...", last, "sheets");
  RecordBlockReader reader;
  if (!reader.Open(program.DayFile.Path(), sizeof(GameSheetRecord), 1)) {
    work.Close();
    ReportUnreadableDayFile(program, reader.LastError());
    return false;
  }
  for (long n = 1; n <= last;) {
    work.Progress(n - 1);
    const std::span<unsigned char> block = reader.Next();
    if (block.empty()) {
      work.Close();
      ReportUnreadableDayFile(program, reader.Failed() ? reader.LastError() : "the file ended early");
      return false;
    }
    const auto* sheets = reinterpret_cast<const GameSheetRecord*>(block.data());
    const long inBlock = static_cast<long>(block.size() / sizeof(GameSheetRecord));
    for (long i = 0; i < inBlock && n <= last; ++i, ++n) {
      const GameSheetRecord& sheet = sheets[i];
      if (!IsSheetSound(sheet)) {
        work.Close();
        ReportDamagedSheet(program, n, kNothingPrinted);
        return false;
      }
      if (program.ReportLineCount > kSummaryLastBlockStart) PrintResultsHeader(program, report, SummaryKind::Weekly);
      AppendSummaryBlock(report, sheet.OwnerLastName.View(), sheet.OwnerFirstName.View(), scorer.Score(sheet));
      program.ReportLineCount += 3;
    }
  }
  return true;
}

// Where the bytes of a SlotKey lie in a game slot.
constexpr std::size_t kScoresAt = offsetof(GameEntry, Team1Score);
constexpr std::size_t kScoresBytes = 2 * sizeof(Real6);
constexpr std::size_t kSpreadAt = offsetof(GameEntry, PointSpread);
constexpr std::size_t kFavoriteAt = offsetof(GameEntry, Favorite);

SlotKey KeyOf(const GameEntry& game) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&game);
  static_assert(kSpreadAt == kScoresAt + kScoresBytes + 2 * sizeof(Real6));
  SlotKey key{};
  std::memcpy(&key.Scores, bytes + kScoresAt, 8);
  std::uint32_t team2Rest = 0, spreadFront = 0;
  std::memcpy(&team2Rest, bytes + kScoresAt + 8, 4);
  std::memcpy(&spreadFront, bytes + kSpreadAt, 4);
  key.Middle = team2Rest | static_cast<std::uint64_t>(spreadFront) << 32;
  std::uint16_t spreadBack = 0;
  std::memcpy(&spreadBack, bytes + kSpreadAt + 4, 2);
  key.Rest = spreadBack | static_cast<std::uint32_t>(bytes[kFavoriteAt]) << 16;
  return key;
}

// What a pick's outcome adds to the counts of a college game, kept as the
// bytes of one word in the order of SummaryCounts.
constexpr std::uint64_t CountOf(int place) { return std::uint64_t{1} << (8 * place); }

std::uint64_t SpreadCount(PickOutcome outcome) {
  return outcome == PickOutcome::Hit ? CountOf(0) : outcome == PickOutcome::Miss ? CountOf(1) : 0;
}
std::uint64_t AbsoluteCount(PickOutcome outcome) {
  return outcome == PickOutcome::Hit ? CountOf(2) : outcome == PickOutcome::Miss ? CountOf(3) : 0;
}

SummaryCounts CountsFrom(std::uint64_t word) {
  const auto at = [word](int place) { return static_cast<long>((word >> (8 * place)) & 0xFF); };
  SummaryCounts counts;
  counts.CollegeSpreadHits = at(0);
  counts.CollegeSpreadMisses = at(1);
  counts.CollegeAbsoluteHits = at(2);
  counts.CollegeAbsoluteMisses = at(3);
  counts.ProSpreadHits = at(4);
  counts.ProSpreadMisses = at(5);
  counts.ProAbsoluteHits = at(6);
  counts.ProAbsoluteMisses = at(7);
  return counts;
}

}  // namespace

std::optional<int> FirstGameWithoutScores(const GameSheetRecord& blank, int count) {
  for (int k = 1; k <= count; ++k)
    if (!blank.Game(k).ScoreEntered) return k;
  return std::nullopt;
}

std::array<SummaryRatio, 5> SummaryRatios(const SummaryCounts& c) {
  const long hits = c.CollegeSpreadHits + c.CollegeAbsoluteHits + c.ProSpreadHits + c.ProAbsoluteHits;
  const long misses = c.CollegeSpreadMisses + c.CollegeAbsoluteMisses + c.ProSpreadMisses + c.ProAbsoluteMisses;
  return {{{c.CollegeSpreadHits, c.CollegeSpreadHits + c.CollegeSpreadMisses},
           {c.CollegeAbsoluteHits, c.CollegeAbsoluteHits + c.CollegeAbsoluteMisses},
           {c.ProSpreadHits, c.ProSpreadHits + c.ProSpreadMisses},
           {c.ProAbsoluteHits, c.ProAbsoluteHits + c.ProAbsoluteMisses},
           {hits, hits + misses}}};
}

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

BlankScorer::BlankScorer(const GameSheetRecord& blank, int gameCount)
    : gameCount_(gameCount < 0 ? 0 : gameCount > kMaxGames ? kMaxGames : gameCount) {
  for (int k = 1; k <= gameCount_; ++k) {
    GameOutcomes& outcomes = games_[k - 1];
    outcomes.Key = KeyOf(blank.Game(k));
    // The rule itself, once for each value a pick can take.
    GameEntry game = blank.Game(k);
    for (std::uint8_t pick = 0; pick < 4; ++pick) {
      game.SpreadPick = pick;
      game.WinnerPick = pick;
      const GameEvaluation evaluation = EvaluateGame(game);
      outcomes.Spread[pick] = SpreadCount(SpreadOutcome(evaluation));
      outcomes.Absolute[pick] = AbsoluteCount(AbsoluteOutcome(evaluation));
    }
  }
}

SummaryCounts BlankScorer::Score(const GameSheetRecord& sheet) const {
  std::uint64_t counts = 0;
  for (int k = 0; k < gameCount_; ++k) {
    const GameEntry& game = sheet.Games[k];
    std::uint64_t spread, absolute;
    if (KeyOf(game) == games_[k].Key) {
      spread = games_[k].Spread[game.SpreadPick < 3 ? game.SpreadPick : 3];
      absolute = games_[k].Absolute[game.WinnerPick < 3 ? game.WinnerPick : 3];
    } else {
      const GameEvaluation evaluation = EvaluateGame(game);
      spread = SpreadCount(SpreadOutcome(evaluation));
      absolute = AbsoluteCount(AbsoluteOutcome(evaluation));
    }
    const std::uint64_t added = (game.SpreadPicked ? spread : 0) + absolute;
    // A shift rather than a branch: college and professional games come
    // in no order the processor could foresee.
    counts += added << (game.GameKind == 'C' ? 0 : 32);
  }
  return CountsFrom(counts);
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

namespace {

// The widths of the figures of a block, in their order on the lines.
constexpr int kCountWidths[8] = {5, 7, 6, 7, 9, 7, 7, 7};
constexpr int kRatioWidths[5] = {11, 13, 16, 14, 8};
constexpr int kNameWidth = 16;
// A block whose figures all fit their widths: 1 + 72 + 1 + 78 + 1 bytes.
constexpr int kCountsLineLength = kNameWidth + 1 + 55;
constexpr int kRatiosLineLength = kNameWidth + 62;
constexpr int kFixedBlockLength = 1 + kCountsLineLength + 1 + kRatiosLineLength + 1;
// Counts up to this fit every width as they are and give ratios of at
// most 1.000; the weekly counts (at most 20 games) always do.
constexpr long kFixedCountLimit = 9999;

// `text` right-aligned in the `width` bytes that end at `end`.
void PutRight(char* end, std::string_view text) { std::memcpy(end - text.size(), text.data(), text.size()); }

void PutCount(char* end, long value) {
  do {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
}

// hits / (hits + misses) with 3 decimals rounded half up, as AppendRatio
// prints it: "0.667"; five bytes ending at `end`.
void PutRatio(char* end, long hits, long misses) {
  // 32-bit arithmetic: the figures of a fixed block keep it far from overflow.
  const auto all = static_cast<std::uint32_t>(hits + misses == 0 ? 1 : hits + misses);
  const std::uint32_t thousandths = (2 * static_cast<std::uint32_t>(hits) * 1000 + all) / (2 * all);
  end[-5] = static_cast<char>('0' + thousandths / 1000);
  end[-4] = '.';
  end[-3] = static_cast<char>('0' + thousandths / 100 % 10);
  end[-2] = static_cast<char>('0' + thousandths / 10 % 10);
  end[-1] = static_cast<char>('0' + thousandths % 10);
}

// The block in its fixed widths, written into one array and handed to the
// report at once: the summary of a big day has tens of thousands of them.
void AppendFixedBlock(Report& report, std::string_view lastName, std::string_view firstName, const long* c) {
  char block[kFixedBlockLength];
  std::memset(block, ' ', sizeof block);
  char* at = block;
  *at++ = '\n';
  PutRight(at += kNameWidth, lastName);
  *at++ = '/';
  for (int i = 0; i < 8; ++i) PutCount(at += kCountWidths[i], c[i]);
  *at++ = '\n';
  PutRight(at += kNameWidth, firstName);
  const long hits = c[0] + c[2] + c[4] + c[6];
  const long misses = c[1] + c[3] + c[5] + c[7];
  PutRatio(at += kRatioWidths[0], c[0], c[1]);
  PutRatio(at += kRatioWidths[1], c[2], c[3]);
  PutRatio(at += kRatioWidths[2], c[4], c[5]);
  PutRatio(at += kRatioWidths[3], c[6], c[7]);
  PutRatio(at += kRatioWidths[4], hits, misses);
  *at++ = '\n';
  report += std::string_view(block, sizeof block);
}

}  // namespace

void AppendSummaryBlock(Report& report, std::string_view lastName, std::string_view firstName,
                        const SummaryCounts& c) {
  const long counts[8] = {c.CollegeSpreadHits, c.CollegeSpreadMisses, c.CollegeAbsoluteHits,
                          c.CollegeAbsoluteMisses, c.ProSpreadHits, c.ProSpreadMisses,
                          c.ProAbsoluteHits, c.ProAbsoluteMisses};
  bool fits = lastName.size() <= kNameWidth && firstName.size() <= kNameWidth;
  for (long value : counts) fits = fits && value >= 0 && value <= kFixedCountLimit;
  if (fits) return AppendFixedBlock(report, lastName, firstName, counts);

  // Any other figures (season totals past their widths, or below zero
  // after wrapping) are printed whole, each right-aligned where it fits.
  // Built in one string and handed to the report at once: the summary of a
  // big day has tens of thousands of blocks.
  std::string block;
  block.reserve(160);
  block += '\n';
  AppendRightAligned(block, lastName, 16);
  block += '/';
  for (int i = 0; i < 8; ++i) AppendRightAligned(block, counts[i], kCountWidths[i]);
  block += '\n';
  AppendRightAligned(block, firstName, 16);
  const std::array<SummaryRatio, 5> ratios = SummaryRatios(c);
  for (int i = 0; i < 5; ++i) AppendRatio(block, ratios[i].Hits, ratios[i].Decided, kRatioWidths[i], 3);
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
