// A large pool built from a fixed seed, for the benchmarks and for the
// golden printouts of the tests: participants with names of every length
// (code page 437 letters among them), a day of 20 games mixing pick games,
// half-point and whole spreads, ties and exact-spread pushes, sheets with
// every kind of pick, and a few sheets with a spread or score of their own.
// Written record by record, so that building it adds nothing to the
// memory a benchmark measures.
//
// The golden printouts hash what is built here: a change to this builder
// changes them, and they are then taken again from a program known good.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "pool/participant_file.hpp"
#include "pool/participant_record.hpp"
#include "support/test_program.hpp"

namespace tolvar::test {

// A small fixed-seed generator (xorshift64*), the same on every machine.
class PoolRandom {
 public:
  explicit PoolRandom(std::uint64_t seed) : state_(seed | 1) {}
  std::uint64_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1DULL;
  }
  // 0 .. n - 1.
  int Below(int n) { return static_cast<int>((Next() >> 33) % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

// A name of 1..maxLength characters: mostly capitals, now and then a
// lower-case letter, a digit, a blank, a hyphen or a code page 437 letter.
inline std::string VariedName(PoolRandom& random, int maxLength) {
  static const char kOdd[] = {'a', 'z', '3', '-', ' ', '\'', '\x81', '\x8E', '\x94', '\x9A', '\xA4'};
  const int length = 1 + random.Below(maxLength);
  std::string name;
  for (int i = 0; i < length; ++i) {
    if (random.Below(12) == 0) name += kOdd[random.Below(static_cast<int>(sizeof kOdd))];
    else name += static_cast<char>('A' + random.Below(26));
  }
  return name;
}

// players.fb of `count` participants, one in 20 deleted, with varied
// totals (a few past the 16-bit range, wrapped as the file keeps them).
inline void WriteBigParticipants(TestProgram& t, long count, std::uint64_t seed = 7) {
  PoolRandom random(seed);
  InitParticipantRecord(t.Run);
  const ParticipantRecord fresh = t.Run.RecordBuffer;
  std::FILE* out = std::fopen((t.Dir / kParticipantFileName).c_str(), "wb");
  for (long i = 0; i < count; ++i) {
    ParticipantRecord r = fresh;
    r.LastName = VariedName(random, 15);
    r.FirstName = VariedName(random, 10);
    r.Active = random.Below(20) == 0 ? 0 : 1;
    for (auto field : kTotalFields) {
      const int kind = random.Below(50);
      (r.*field).Set(Wrap16(kind == 0 ? 32000 + random.Below(2000) : random.Below(kind < 10 ? 30 : 400)));
    }
    std::fwrite(&r, sizeof r, 1, out);
  }
  std::fclose(out);
}

// The blank of the big day: 20 games; with `scored` every game has its
// final score, game 3 an exact-spread push and game 7 a tie.
inline GameSheetRecord BigDayBlank(TestProgram& t, bool scored, std::uint64_t seed = 11) {
  PoolRandom random(seed);
  InitGameSheet(t.Run);
  GameSheetRecord blank = t.Run.SheetBuffer;
  blank.OwnerLastName = kBlankOwnerName;
  blank.GameCount = kMaxGames;
  static const double kSpreads[] = {0.5, 1, 2.5, 3, 3.5, 6, 7, 10.5, 14};
  for (int k = 1; k <= kMaxGames; ++k) {
    GameEntry& g = blank.Game(k);
    g.Team1Name = VariedName(random, 25);
    g.Team2Name = VariedName(random, 25);
    g.GameKind = random.Below(2) ? 'C' : 'P';
    g.Favorite = static_cast<std::uint8_t>(k % 5 == 0 ? 0 : 1 + random.Below(2));
    g.PointSpread = g.Favorite == 0 ? 0.0 : kSpreads[random.Below(9)];
    g.Team1Number = static_cast<std::uint8_t>(2 * k - 1);
    g.Team2Number = static_cast<std::uint8_t>(2 * k);
    if (!scored) continue;
    double score1 = random.Below(45);
    double score2 = random.Below(45);
    if (k == 3) {
      g.Favorite = 2;
      g.PointSpread = 7.0;
      score1 = 10, score2 = 17;
    }
    if (k == 7) score2 = score1;
    g.Team1Score = score1;
    g.Team2Score = score2;
    g.ScoreEntered = 1;
  }
  return blank;
}

// The day file `name` of the blank and `sheets` participant sheets: the
// owner names varied; most games picked both ways, some only for the
// winner, some not at all; one sheet in 25 with its own favorite and
// spread in a game, one in 200 with scores of its own in a game (an
// exchange file that came back after the blank was modified).
inline void WriteBigDay(TestProgram& t, const std::string& name, const GameSheetRecord& blank, long sheets,
                        std::uint64_t seed = 13) {
  PoolRandom random(seed);
  std::FILE* out = std::fopen((t.Dir / name).c_str(), "wb");
  std::fwrite(&blank, sizeof blank, 1, out);
  for (long r = 1; r <= sheets; ++r) {
    GameSheetRecord sheet = blank;
    sheet.OwnerLastName = std::string(15, ' ');
    sheet.OwnerFirstName = std::string(10, ' ');
    sheet.OwnerLastName = VariedName(random, 15);
    sheet.OwnerFirstName = VariedName(random, 10);
    sheet.OwnerIndex = static_cast<std::int16_t>(r - 1);
    for (int k = 1; k <= kMaxGames; ++k) {
      GameEntry& g = sheet.Game(k);
      const int kind = random.Below(10);
      if (kind == 0) continue;  // not picked
      g.GamePicked = 1;
      g.WinnerPick = static_cast<std::uint8_t>(1 + random.Below(2));
      if (kind == 1) continue;  // the winner only
      g.SpreadPicked = 1;
      g.SpreadPick = static_cast<std::uint8_t>(1 + random.Below(2));
    }
    if (random.Below(25) == 0) {
      GameEntry& g = sheet.Game(1 + random.Below(kMaxGames));
      g.Favorite = static_cast<std::uint8_t>(random.Below(3));
      g.PointSpread = g.Favorite == 0 ? 0.0 : 0.5 * random.Below(30);
    }
    if (random.Below(200) == 0) {
      GameEntry& g = sheet.Game(1 + random.Below(kMaxGames));
      g.Team1Score = static_cast<double>(random.Below(40));
      g.Team2Score = static_cast<double>(random.Below(40));
    }
    std::fwrite(&sheet, sizeof sheet, 1, out);
  }
  std::fclose(out);
}

// FNV-1a, 64 bits: a printout's fingerprint for the golden comparisons.
inline std::uint64_t Fingerprint(const std::string& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ULL;
  return hash;
}

}  // namespace tolvar::test
