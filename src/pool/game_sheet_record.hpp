// One game sheet of a day file: the game blank (record 0) or a
// participant's sheet. 2023 bytes: a 43-byte header and 20 game slots.
#pragma once

#include <cstddef>

#include "screen/record_types.hpp"

namespace tolvar {

inline constexpr int kMaxGames = 20;

struct GameEntry {
  PString<25> Team1Name;
  PString<25> Team2Name;
  Real6 Team1Score;
  Real6 Team2Score;
  Real6 SpreadStake;       // always stored as 0
  Real6 OverUnderStake;    // always 0
  Real6 PointSpread;       // points the favorite gives; 0 for a pick game
  Real6 OverUnderLine;     // never set, stays 0
  std::uint8_t SpreadPicked;
  std::uint8_t OverUnderPicked;
  std::uint8_t GamePicked;
  std::uint8_t ScoreEntered;
  std::uint8_t Favorite;     // 0 pick, 1 team 1, 2 team 2
  std::uint8_t WinnerPick;   // 0 none, 1 team 1, 2 team 2
  std::uint8_t SpreadPick;   // 0 none, 1 team 1, 2 team 2
  std::uint8_t Team1Number;  // 2k - 1 for game k
  std::uint8_t Team2Number;  // 2k
  char GameKind;             // 'C' college, 'P' professional, ' ' unused slot
  char OverUnderPick;        // 'O', 'U' or ' '
};

struct GameSheetRecord {
  std::uint8_t Reserved0;
  std::uint8_t Reserved1;
  PString<7> Tag;
  LeInt16 GameCount;          // games 1..GameCount are valid
  LeInt16 Reserved2;
  PString<15> OwnerLastName;  // "B_L_A_N_K" on the blank sheet
  PString<10> OwnerFirstName;
  LeInt16 OwnerIndex;         // owner's record in players.fb; 32000 on the blank
  GameEntry Games[kMaxGames]; // game g (1..20) is Games[g - 1]

  GameEntry& Game(int g) { return Games[g - 1]; }
  const GameEntry& Game(int g) const { return Games[g - 1]; }
};

static_assert(sizeof(GameEntry) == 99);
static_assert(offsetof(GameEntry, Team1Name) == 0);
static_assert(offsetof(GameEntry, Team2Name) == 26);
static_assert(offsetof(GameEntry, Team1Score) == 52);
static_assert(offsetof(GameEntry, Team2Score) == 58);
static_assert(offsetof(GameEntry, SpreadStake) == 64);
static_assert(offsetof(GameEntry, OverUnderStake) == 70);
static_assert(offsetof(GameEntry, PointSpread) == 76);
static_assert(offsetof(GameEntry, OverUnderLine) == 82);
static_assert(offsetof(GameEntry, SpreadPicked) == 88);
static_assert(offsetof(GameEntry, OverUnderPicked) == 89);
static_assert(offsetof(GameEntry, GamePicked) == 90);
static_assert(offsetof(GameEntry, ScoreEntered) == 91);
static_assert(offsetof(GameEntry, Favorite) == 92);
static_assert(offsetof(GameEntry, WinnerPick) == 93);
static_assert(offsetof(GameEntry, SpreadPick) == 94);
static_assert(offsetof(GameEntry, Team1Number) == 95);
static_assert(offsetof(GameEntry, Team2Number) == 96);
static_assert(offsetof(GameEntry, GameKind) == 97);
static_assert(offsetof(GameEntry, OverUnderPick) == 98);

static_assert(sizeof(GameSheetRecord) == 2023);
static_assert(offsetof(GameSheetRecord, Tag) == 2);
static_assert(offsetof(GameSheetRecord, GameCount) == 10);
static_assert(offsetof(GameSheetRecord, Reserved2) == 12);
static_assert(offsetof(GameSheetRecord, OwnerLastName) == 14);
static_assert(offsetof(GameSheetRecord, OwnerFirstName) == 30);
static_assert(offsetof(GameSheetRecord, OwnerIndex) == 41);
static_assert(offsetof(GameSheetRecord, Games) == 43);

}  // namespace tolvar
