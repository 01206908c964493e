// Small day files built directly for the tests of the picks and the blank
// modification: a blank with a few games and a sheet per named owner.
#pragma once

#include <string>
#include <vector>

#include "gamedays/day_file.hpp"
#include "gamedays/game_sheet_record.hpp"
#include "screen/data_files.hpp"
#include "shell/program.hpp"

namespace tolvar::test {

struct FixtureGame {
  std::string Team1, Team2;
  char Kind = 'P';
  int Favorite = 1;
  double Spread = 0;
};

// Three games: a pro game with team 1 favored by 7, a college game with
// team 2 favored by 3.5, and a pro pick game.
inline std::vector<FixtureGame> ThreeGames() {
  return {{"BEARS", "LIONS", 'P', 1, 7},
          {"ALABAMA", "AUBURN", 'C', 2, 3.5},
          {"JETS", "GIANTS", 'P', 0, 0}};
}

// SheetBuffer as the blank of a day holding `games`.
inline void FillBlank(Program& program, const std::vector<FixtureGame>& games) {
  InitGameSheet(program);
  GameSheetRecord& s = program.SheetBuffer;
  s.OwnerLastName = kBlankOwnerName;
  s.GameCount = static_cast<std::int16_t>(games.size());
  for (std::size_t i = 0; i < games.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    GameEntry& g = s.Game(k);
    g.Team1Name = games[i].Team1;
    g.Team2Name = games[i].Team2;
    g.GameKind = games[i].Kind;
    g.Favorite = static_cast<std::uint8_t>(games[i].Favorite);
    g.PointSpread = games[i].Spread;
    g.Team1Number = static_cast<std::uint8_t>(2 * k - 1);
    g.Team2Number = static_cast<std::uint8_t>(2 * k);
  }
}

// The blank turned into a participant's sheet.
inline GameSheetRecord SheetOf(const GameSheetRecord& blank, const std::string& lastName,
                               const std::string& firstName, int ownerIndex) {
  GameSheetRecord s = blank;
  s.OwnerLastName = std::string(15, ' ');
  s.OwnerFirstName = std::string(10, ' ');
  s.OwnerLastName = lastName;
  s.OwnerFirstName = firstName;
  s.OwnerIndex = static_cast<std::int16_t>(ownerIndex);
  return s;
}

// Writes the records as the day file `name` in the data directory.
inline bool WriteDay(Program& program, const std::string& name, const std::vector<GameSheetRecord>& records) {
  RecordFile file;
  if (!file.Create(program.DataDir, name, sizeof(GameSheetRecord))) return false;
  for (std::size_t n = 0; n < records.size(); ++n)
    if (!file.Write(static_cast<long>(n), &records[n])) return false;
  return file.Close();
}

// A day of `games` with one sheet per owner last name (first names empty
// as " "); returns the records written.
inline std::vector<GameSheetRecord> MakeDay(Program& program, const std::string& name,
                                            const std::vector<FixtureGame>& games,
                                            const std::vector<std::string>& owners) {
  FillBlank(program, games);
  std::vector<GameSheetRecord> records{program.SheetBuffer};
  for (std::size_t i = 0; i < owners.size(); ++i)
    records.push_back(SheetOf(records[0], owners[i], " ", static_cast<int>(i)));
  WriteDay(program, name, records);
  return records;
}

// Record n of a day file as it is on disk.
inline GameSheetRecord ReadRecord(Program& program, const std::string& name, long n) {
  RecordFile file;
  GameSheetRecord s{};
  if (file.OpenExisting(program.DataDir, name, sizeof(GameSheetRecord))) file.Read(n, &s);
  return s;
}

}  // namespace tolvar::test
