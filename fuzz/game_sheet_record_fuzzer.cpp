// One game sheet record from outside (2023 bytes; a shorter input is filled
// with zero bytes): checked as a day file's reader checks it, and when sound
// shown on the game display screen, judged by the pick rule and scored as
// the weekly summary scores it.
#include <cstring>
#include <string>

#include "fuzz_support.hpp"
#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "listings/picks_listing.hpp"
#include "display/game_screen.hpp"
#include "pool/pick_rule.hpp"
#include "results/weekly_calculation.hpp"
#include "support/test_program.hpp"

using namespace tolvar;

namespace {

// A canonical real decodes and encodes back to its own bytes.
void CheckRealRoundTrip(const Real6& r) {
  if (!r.IsCanonical()) return;
  const auto again = Real6::FromDouble(r.ToDouble());
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(std::memcmp(again->Bytes, r.Bytes, sizeof r.Bytes) == 0);
}

void CheckEvaluation(const GameEntry& game) {
  const GameEvaluation e = EvaluateGame(game);
  FUZZ_CHECK(e.Winner >= 0 && e.Winner <= 2);
  FUZZ_CHECK(e.Tied == (e.Winner == 0));
  FUZZ_CHECK(!(e.SpreadHit && e.SpreadPush));
  FUZZ_CHECK(!(e.AbsoluteHit && e.Tied));
}

// The counts never exceed what the games can give: one spread result per
// picked spread, one absolute result per game.
void CheckScore(const GameSheetRecord& sheet) {
  const int count = sheet.GameCount.Get();
  const SummaryCounts c = ScoreSheet(sheet, count);
  int spreadPicked = 0;
  for (int g = 1; g <= count; ++g) spreadPicked += sheet.Game(g).SpreadPicked != 0;
  const long spread = c.CollegeSpreadHits + c.CollegeSpreadMisses + c.ProSpreadHits + c.ProSpreadMisses;
  const long absolute = c.CollegeAbsoluteHits + c.CollegeAbsoluteMisses + c.ProAbsoluteHits + c.ProAbsoluteMisses;
  FUZZ_CHECK(spread <= spreadPicked);
  FUZZ_CHECK(absolute <= count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GameSheetRecord sheet;
  std::memset(&sheet, 0, sizeof sheet);
  std::memcpy(&sheet, data, std::min(size, sizeof sheet));

  for (const GameEntry& g : sheet.Games) {
    for (const Real6* r : {&g.Team1Score, &g.Team2Score, &g.SpreadStake, &g.OverUnderStake, &g.PointSpread,
                           &g.OverUnderLine})
      CheckRealRoundTrip(*r);
  }
  if (!IsSheetSound(sheet)) return 0;

  CheckScore(sheet);
  test::TestProgram t;
  Program& p = t.Run;
  p.DateName = "WEEK1";
  p.SheetBuffer = sheet;
  // The screens show the games within the count, which is all a sound
  // sheet vouches for.
  for (int g = 1; g <= sheet.GameCount.Get(); ++g) {
    const GameEntry& game = sheet.Game(g);
    CheckEvaluation(game);
    FUZZ_CHECK(ListingSpreadText(game).size() <= 4);
    ShowGame(p, g);
    ShowPicksAndOutcome(p, g);
    // Nothing written for the game scrolls the form off its heading.
    FUZZ_CHECK(test::Row(p.Screen, 1).find("The TOLVAR Football Game Display Screen") != std::string::npos);
  }
  // Showing a sheet never changes it.
  FUZZ_CHECK(std::memcmp(&p.SheetBuffer, &sheet, sizeof sheet) == 0);
  return 0;
}
