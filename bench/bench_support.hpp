// What the benchmarks share: the peak resident memory of this process
// (reset before each measured run, so that a benchmark reports its own
// peak, not the highest of the process), and the largest day file.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "support/test_program.hpp"

namespace tolvar::bench {

inline void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

inline long PeakMemoryKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Writes WEEK1.FB: a blank of 20 games, half college, and `sheets`
// participant sheets with every game picked both ways; with `scored` the
// games have their final scores. Written record by record, so that building
// the file adds nothing to the peak memory measured.
inline void WriteBigDay(test::TestProgram& t, long sheets, bool scored) {
  InitGameSheet(t.Run);
  GameSheetRecord blank = t.Run.SheetBuffer;
  blank.OwnerLastName = kBlankOwnerName;
  blank.GameCount = kMaxGames;
  for (int k = 1; k <= kMaxGames; ++k) {
    GameEntry& g = blank.Game(k);
    g.Team1Name = "HOME TEAM " + std::to_string(k);
    g.Team2Name = "VISITING TEAM " + std::to_string(k);
    g.GameKind = k % 2 ? 'C' : 'P';
    g.Favorite = static_cast<std::uint8_t>(1 + k % 2);
    g.PointSpread = 3.5;
    g.Team1Number = static_cast<std::uint8_t>(2 * k - 1);
    g.Team2Number = static_cast<std::uint8_t>(2 * k);
    if (scored) {
      g.Team1Score = 10.0 + k;
      g.Team2Score = 14.0;
      g.ScoreEntered = 1;
    }
  }
  std::FILE* out = std::fopen((t.Dir / "WEEK1.FB").c_str(), "wb");
  std::fwrite(&blank, sizeof blank, 1, out);
  for (long r = 1; r <= sheets; ++r) {
    GameSheetRecord sheet = blank;
    sheet.OwnerLastName = "PARTICIPANT" + std::to_string(r % 10000);
    sheet.OwnerFirstName = "FIRST";
    for (int k = 1; k <= kMaxGames; ++k) {
      GameEntry& g = sheet.Game(k);
      g.GamePicked = 1;
      g.SpreadPicked = 1;
      g.WinnerPick = static_cast<std::uint8_t>(1 + (r + k) % 2);
      g.SpreadPick = static_cast<std::uint8_t>(1 + (r * k) % 2);
    }
    std::fwrite(&sheet, sizeof sheet, 1, out);
  }
  std::fclose(out);
}

}  // namespace tolvar::bench
