#include "listings/picks_listing.hpp"

#include <string>

#include "participants/participant_lookup.hpp"
#include "picks/sheet_review.hpp"
#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "pool/program.hpp"
#include "screen/format.hpp"
#include "screen/popup.hpp"
#include "screen/prompts.hpp"
#include "screen/report.hpp"

namespace tolvar {

namespace {

// Eleven heading lines and 12 games of four lines fit a page: the 13th
// game starts the second.
constexpr int kLastGameStart = 56;

const std::string kMark = "***";

// `count` copies of `c` separated by single blanks.
std::string SpacedRule(char c, int count) {
  std::string rule;
  for (int i = 0; i < count; ++i) {
    if (i > 0) rule += ' ';
    rule += c;
  }
  return rule;
}

// Reads keys until P or S; extended keys are ignored.
char AskOutputPlace(Program& program) {
  OpenPopup(program, 20, 10, 42, 5);
  WriteAt(program, 4, 3, "Output to (P)rinter or to (S)creen? ");
  ReadOneOf(program, "PS");
  ClosePopup(program);
  return program.LastKey;
}

// The record index (1..) of the first sheet of the open day file whose
// owner names are the names in RecordBuffer, left in SheetBuffer; 0 when
// there is none, -1 when a sheet could not be read (shown).
long FindOwnSheet(Program& program, std::string_view consequence) {
  long record = 0;
  switch (FindOwnerSheet(program, program.RecordBuffer.LastName.Str(), program.RecordBuffer.FirstName.Str(),
                         record, consequence)) {
    case SheetSearch::Found: return record;
    case SheetSearch::NotFound: return 0;
    case SheetSearch::Failed: return -1;
  }
  return -1;
}

// The participant (FindParticipant) and the date, then the participant's
// sheet of that date: its record index with the sheet in SheetBuffer, or 0
// when any of them is missing (the box of each case already shown).
long AskParticipantSheet(Program& program, std::string_view consequence) {
  FindParticipant(program);
  if (!program.FoundFlag) return 0;
  AskDateName(program);
  if (program.DateName.empty()) return 0;
  OpenDayFileOfDate(program);
  if (!program.FoundFlag) return 0;
  const long record = FindOwnSheet(program, consequence);
  // Only read: a failed close loses nothing.
  CloseDayFile(program);
  if (record == 0) ShowNoSheetMessage(program);
  return record > 0 ? record : 0;
}

void AppendListingHeading(Program& program, Report& report) {
  const GameSheetRecord& sheet = program.SheetBuffer;
  program.ReportPageNumber += 1;
  if (program.ReportPageNumber > 1) {
    PrintListingTrailer(report);
    report += "\f\n";
  }
  report += "\n\n\n\n\n";
  report += std::string(20, ' ') + "Summary of Picks for Week" + RightAlign(program.DayFileName, 13) + "\n";
  report += RightAlign("for   " + sheet.OwnerLastName.Str(), 38) + "  ,  " + sheet.OwnerFirstName.Str() + "\n";
  report += kStarRule + "\n";
  report += std::string(24, ' ') + "Team1" + RightAlign("Point", 10) + RightAlign("Spread", 11) +
            RightAlign("Absolute", 11) + "\n";
  report += std::string(24, ' ') + "Team2" + RightAlign("Spread", 10) + RightAlign("Choice", 11) +
            RightAlign("Choice", 10) + "\n";
  report += kStarRule + "\n";
  program.ReportLineCount = 11;
}

// One team's row of a game.
struct ListingRow {
  std::string Team = " ";
  std::string Spread = " ";
  std::string SpreadMark = " ";
  std::string WinnerMark = " ";
};

void AppendListingGame(Report& report, const GameEntry& game) {
  ListingRow rows[2];
  rows[0].Team = game.Team1Name.Str();
  rows[1].Team = game.Team2Name.Str();
  const std::string spread = ListingSpreadText(game);
  if (game.PointSpread.ToDouble() == 0) {
    rows[0].Spread = rows[1].Spread = spread;
  } else if (game.Favorite == 1 || game.Favorite == 2) {
    rows[game.Favorite - 1].Spread = spread;
  }
  if (game.SpreadPick == 1 || game.SpreadPick == 2) rows[game.SpreadPick - 1].SpreadMark = kMark;
  if (game.WinnerPick == 1 || game.WinnerPick == 2) rows[game.WinnerPick - 1].WinnerMark = kMark;

  auto rowLine = [](const ListingRow& row) {
    return RightAlign(row.Team, 29) + RightAlign(row.Spread, 10) + RightAlign(row.SpreadMark, 10) +
           RightAlign(row.WinnerMark, 10) + "\n";
  };
  report += "\n";
  report += rowLine(rows[0]);
  report += std::string(22, ' ') + SpacedRule('-', 19) + "\n";
  report += rowLine(rows[1]);
}

}  // namespace

std::string ListingSpreadText(const GameEntry& game) {
  const double spread = game.PointSpread.ToDouble();
  if (spread == 0) return "pick";
  return FormatReal(spread, 3, 1).substr(0, 4);
}

void PrintListingTrailer(Report& report) {
  report += "\n";
  report += std::string(10, ' ') + SpacedRule('=', 30) + "\n";
  report += std::string(10, ' ') + "End of the TOLVAR printout.\n";
}

void PrintPicksListing(Program& program) {
  program.ReportPageNumber = 0;
  program.ReportLineCount = 70;
  program.WalkAllSheets = false;
  if (AskParticipantSheet(program, kNothingPrinted) == 0) return;

  Report report;
  const GameSheetRecord& sheet = program.SheetBuffer;
  for (int g = 1; g <= sheet.GameCount.Get(); ++g) {
    if (program.ReportLineCount > kLastGameStart) AppendListingHeading(program, report);
    AppendListingGame(report, sheet.Game(g));
    program.ReportLineCount += 4;
  }
  PrintListingTrailer(report);
  report += "\f\n";
  PrintReport(program, report);
}

void ShowPersonPicks(Program& program) {
  // The lookup here only selects, and the review stays on the one sheet.
  program.WalkAllSheets = false;
  program.EditAfterFind = false;
  if (AskOutputPlace(program) == 'P') {
    PrintPicksListing(program);
    return;
  }
  const long record = AskParticipantSheet(program, kNothingChanged);
  if (record > 0) ReviewSheets(program, static_cast<int>(record));
}

}  // namespace tolvar
