#include "listings/blank_sheet.hpp"

#include <string>

#include "listings/picks_listing.hpp"
#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "pool/program.hpp"
#include "screen/format.hpp"
#include "screen/prompts.hpp"
#include "screen/report.hpp"

namespace tolvar {

namespace {

// Twelve heading lines and 24 games of two lines fit a page; a day has at
// most 20 games, so the form always fits on one.
constexpr int kLastGameStart = 59;

void AppendBlankSheetHeading(Program& program, Report& report) {
  program.ReportPageNumber += 1;
  if (program.ReportPageNumber > 1) {
    PrintListingTrailer(report);
    report += "\f\n";
  }
  report += "\n\n\n\n";
  report += RightAlign("page:", 70) + RightAlign(program.ReportPageNumber, 2) + "\n";
  report += std::string(19, ' ') + "TOLVAR BLANK Gamesheet for Week" + RightAlign(program.DateName, 9) + "\n";
  report += "     Player Name:\n";
  report += "\n";
  report += std::string(12, ' ') + "(pick both the Absolute winner and the Spread winner)\n";
  report += kStarRule + "\n";
  report += "     Favorite" + RightAlign("Spread", 22) + RightAlign("Pick", 6) + RightAlign("Team2", 9) +
            RightAlign("Pick", 25) + "\n";
  report += kStarRule + "\n";
  program.ReportLineCount = 12;
}

// One game: the favorite first from column 6 with its spread ending in
// column 35, its A and S in 38 and 41; the other team from column 46, its
// A and S in 72 and 75.
void AppendBlankGameLine(Report& report, const GameEntry& game) {
  std::string first = game.Team1Name.Str();
  std::string second = game.Team2Name.Str();
  if (game.Favorite == 2) std::swap(first, second);
  report += "\n";
  report += "     " + first + RightAlign(ListingSpreadText(game), 30 - static_cast<int>(first.size())) +
            "  A  S    " + second + RightAlign("A  S", 30 - static_cast<int>(second.size())) + "\n";
}

}  // namespace

void PrintBlankSheet(Program& program) {
  program.ReportPageNumber = 0;
  program.ReportLineCount = 70;
  program.WalkAllSheets = false;
  AskDateName(program);
  if (program.DateName.empty()) return;
  if (!OpenDayFileAndReadBlank(program, kNothingPrinted)) return;
  // Only read: a failed close loses nothing of the printout.
  CloseDayFile(program);

  Report report;
  const GameSheetRecord& blank = program.SheetBuffer;
  for (int g = 1; g <= blank.GameCount.Get(); ++g) {
    if (program.ReportLineCount > kLastGameStart) AppendBlankSheetHeading(program, report);
    AppendBlankGameLine(report, blank.Game(g));
    program.ReportLineCount += 2;
  }
  PrintListingTrailer(report);
  report += "\f\n";
  PrintReport(program, report);
}

}  // namespace tolvar
