// Small day files, participant files and printout checks for the tests,
// built record by record the way the program writes them.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "pool/participant_file.hpp"
#include "pool/participant_record.hpp"
#include "support/test_program.hpp"

namespace tolvar::test {

inline std::string Sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// One game of the blank: teams, kind, favorite and spread, final score.
struct GameSpec {
  std::string Team1, Team2;
  char Kind = 'P';
  int Favorite = 0;
  double Spread = 0;
  double Score1 = 0, Score2 = 0;
  bool Scored = true;
};

// A game blank with the given games, built from InitGameSheet.
inline GameSheetRecord MakeBlank(TestProgram& t, const std::vector<GameSpec>& games) {
  InitGameSheet(t.Run);
  GameSheetRecord blank = t.Run.SheetBuffer;
  blank.OwnerLastName = kBlankOwnerName;
  blank.GameCount = static_cast<std::int16_t>(games.size());
  for (int k = 1; k <= static_cast<int>(games.size()); ++k) {
    const GameSpec& s = games[static_cast<std::size_t>(k - 1)];
    GameEntry& g = blank.Game(k);
    g.Team1Name = s.Team1;
    g.Team2Name = s.Team2;
    g.GameKind = s.Kind;
    g.Favorite = static_cast<std::uint8_t>(s.Favorite);
    g.PointSpread = s.Spread;
    g.Team1Score = s.Score1;
    g.Team2Score = s.Score2;
    g.ScoreEntered = s.Scored ? 1 : 0;
    g.Team1Number = static_cast<std::uint8_t>(2 * k - 1);
    g.Team2Number = static_cast<std::uint8_t>(2 * k);
  }
  return blank;
}

// A participant's copy of the blank, without picks.
inline GameSheetRecord MakeSheet(const GameSheetRecord& blank, const std::string& last, const std::string& first,
                                 int ownerIndex) {
  GameSheetRecord sheet = blank;
  sheet.OwnerLastName = std::string(15, ' ');
  sheet.OwnerFirstName = std::string(10, ' ');
  sheet.OwnerLastName = last;
  sheet.OwnerFirstName = first;
  sheet.OwnerIndex = static_cast<std::int16_t>(ownerIndex);
  return sheet;
}

// Picks of game k: the absolute winner (0 none) and the spread pick (0: the
// spread is not picked).
inline void Pick(GameSheetRecord& sheet, int k, int winner, int spread) {
  GameEntry& g = sheet.Game(k);
  g.GamePicked = 1;
  g.WinnerPick = static_cast<std::uint8_t>(winner);
  g.SpreadPicked = spread != 0 ? 1 : 0;
  g.SpreadPick = static_cast<std::uint8_t>(spread);
}

inline void WriteRecords(TestProgram& t, const std::string& name, const void* records, std::size_t size,
                         std::size_t count) {
  RecordFile file;
  ASSERT_TRUE(file.Create(t.Dir, name, size)) << file.LastError();
  const auto* bytes = static_cast<const unsigned char*>(records);
  for (std::size_t i = 0; i < count; ++i) ASSERT_TRUE(file.Write(static_cast<long>(i), bytes + i * size));
  ASSERT_TRUE(file.Close());
}

inline void WriteDayFile(TestProgram& t, const std::string& name, const std::vector<GameSheetRecord>& records) {
  WriteRecords(t, name, records.data(), sizeof(GameSheetRecord), records.size());
}

// Three games without scores: a pro game with team 1 favored by 7, a
// college game with team 2 favored by 3.5, and a pro pick game.
inline std::vector<GameSpec> ThreeGames() {
  return {{"BEARS", "LIONS", 'P', 1, 7, 0, 0, false},
          {"ALABAMA", "AUBURN", 'C', 2, 3.5, 0, 0, false},
          {"JETS", "GIANTS", 'P', 0, 0, 0, 0, false}};
}

// A day of `games` with one sheet per owner last name (first names " "),
// written as `name`; returns the records written.
inline std::vector<GameSheetRecord> MakeDay(TestProgram& t, const std::string& name,
                                            const std::vector<GameSpec>& games,
                                            const std::vector<std::string>& owners) {
  std::vector<GameSheetRecord> records{MakeBlank(t, games)};
  for (std::size_t i = 0; i < owners.size(); ++i)
    records.push_back(MakeSheet(records[0], owners[i], " ", static_cast<int>(i)));
  WriteDayFile(t, name, records);
  return records;
}

// Record n of a day file as it is on disk.
inline GameSheetRecord ReadRecord(TestProgram& t, const std::string& name, long n) {
  RecordFile file;
  GameSheetRecord s{};
  if (file.OpenExisting(t.Dir, name, sizeof(GameSheetRecord))) file.Read(n, &s);
  return s;
}

// A participant record with names and the eight totals in record order.
inline ParticipantRecord MakeParticipant(TestProgram& t, const std::string& last, const std::string& first,
                                         const std::vector<std::int16_t>& totals, bool active = true) {
  InitParticipantRecord(t.Run);
  ParticipantRecord r = t.Run.RecordBuffer;
  r.LastName = last;
  r.FirstName = first;
  r.Active = active ? 1 : 0;
  LeInt16* fields[] = {&r.CollegeSpreadHits, &r.CollegeSpreadMisses, &r.CollegeAbsoluteHits,
                       &r.CollegeAbsoluteMisses, &r.ProSpreadHits, &r.ProSpreadMisses,
                       &r.ProAbsoluteHits, &r.ProAbsoluteMisses};
  for (std::size_t i = 0; i < 8 && i < totals.size(); ++i) fields[i]->Set(totals[i]);
  return r;
}

inline void WriteParticipants(TestProgram& t, const std::vector<ParticipantRecord>& records) {
  WriteRecords(t, kParticipantFileName, records.data(), sizeof(ParticipantRecord), records.size());
}

// The printout split at its line ends ("\f" stays on its own line).
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Compares a printout line by line, naming the first line that differs.
inline void ExpectLines(const std::string& printed, const std::vector<std::string>& expected) {
  const std::vector<std::string> actual = Lines(printed);
  for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i)
    EXPECT_EQ(actual[i], expected[i]) << "printed line " << i + 1;
  EXPECT_EQ(actual.size(), expected.size()) << "number of printed lines";
  EXPECT_FALSE(printed.empty() || printed.back() != '\n') << "the printout ends with a line end";
}

}  // namespace tolvar::test
