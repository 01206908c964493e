// A participant fills in an exchange file: the picks go into record 0, and
// nothing else of the file, nor any other file, changes; a file that is no
// exchange file is refused untouched.
#include "menus/fill_command.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "screen/data_files.hpp"
#include "screen/keys.hpp"
#include "support/day_fixture.hpp"

namespace tolvar::test {
namespace {

constexpr std::size_t kSheet = sizeof(GameSheetRecord);

std::string Bytes(const GameSheetRecord& r) { return std::string(reinterpret_cast<const char*>(&r), kSheet); }

std::set<std::string> FilesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// SMITH's sheet of OCT21 as the player section's O writes it: game 1 in
// with its scores, games 2 and 3 to come.
class FillCommand : public ::testing::Test {
 protected:
  FillCommand() {
    std::vector<GameSpec> games = ThreeGames();
    games[0].Score1 = 24, games[0].Score2 = 10, games[0].Scored = true;
    sheet = MakeSheet(MakeBlank(t, games), "SMITH", "BOB", 1);
    origin = sheet;
    origin.OwnerLastName = "OCT21.FB";
    Write(Bytes(sheet) + Bytes(origin));
  }

  void Write(const std::string& bytes) { t.WriteFile("bob.xch", bytes); }
  std::filesystem::path File() const { return t.Dir / "bob.xch"; }

  TestProgram t;
  GameSheetRecord sheet{};
  GameSheetRecord origin{};
};

TEST_F(FillCommand, PicksGoIntoRecord0AndEverythingElseStays) {
  ExchangeSheetFile file;
  std::string error;
  ASSERT_TRUE(ReadExchangeSheetFile(File(), file, error)) << error;
  EXPECT_EQ(file.DateName, "OCT21");
  const std::set<std::string> before = FilesIn(t.Dir);

  // Game 1 has its scores: the caution first. Spread on team 2, team 1 to
  // win; the display moves on to game 2, Up shows game 1 with its outcome,
  // Down goes back, where S (the spread change of the coordinator's review)
  // does nothing and N leaves the game as it is.
  t.Keys.Scan(scan::F5).Char('Y').Char('P').Char('Y').Line("2").Char('Y').Line("1").Char('Y');
  t.Keys.Scan(scan::Up).Scan(scan::Down).Scan(scan::F5).Char('S').Char('N').Scan(scan::F10);
  EXPECT_TRUE(FillExchangeSheet(t.Run, file));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
  EXPECT_TRUE(t.Keys.WasShown("Date: OCT21"));
  // The outcome of game 1 shows as in the review: team 1 won 24 to 10 by
  // more than the 7 it gave, so the spread pick on team 2 misses.
  EXPECT_TRUE(t.Keys.WasShown("Spread (Y/n): Y_  Pick: LIONS"));
  EXPECT_TRUE(t.Keys.WasShown("H/M/P: miss"));

  const std::string saved = t.FileBytes("bob.xch");
  ASSERT_EQ(saved.size(), 2 * kSheet);
  GameSheetRecord expected = sheet;
  Pick(expected, 1, 1, 2);
  EXPECT_EQ(saved.substr(0, kSheet), Bytes(expected)) << "record 0 holds the picks of game 1 and nothing else new";
  EXPECT_EQ(saved.substr(kSheet), Bytes(origin)) << "record 1 is unchanged";
  EXPECT_EQ(FilesIn(t.Dir), before) << "no other file was made (no players.fb, day file or LPT1)";
  EXPECT_EQ(t.FileBytes("LPT1"), "");
}

// The writes the file layer makes while `run` runs.
int WritesDuring(const std::function<void()>& run) {
  int writes = 0;
  SetWriteFault([&writes] {
    ++writes;
    return false;
  });
  run();
  SetWriteFault(nullptr);
  return writes;
}

TEST_F(FillCommand, PageKeysSaveAndStayOnTheSheet) {
  ExchangeSheetFile file;
  std::string error;
  ASSERT_TRUE(ReadExchangeSheetFile(File(), file, error)) << error;
  const int oneSave = WritesDuring([&] {
    t.Keys.Scan(scan::F10);
    EXPECT_TRUE(FillExchangeSheet(t.Run, file));
  });
  ASSERT_GT(oneSave, 0);
  // Game 2: no spread, team 2 to win; PgDn saves and keeps to this one
  // sheet, F10 saves again.
  const int writes = WritesDuring([&] {
    t.Keys.Scan(scan::Down).Scan(scan::F5).Char('P').Char('N').Line("2").Char('Y').Scan(scan::PgDn).Scan(scan::F10);
    EXPECT_TRUE(FillExchangeSheet(t.Run, file));
  });
  EXPECT_EQ(writes, 2 * oneSave);
  GameSheetRecord expected = sheet;
  Pick(expected, 2, 2, 0);
  EXPECT_EQ(t.FileBytes("bob.xch").substr(0, kSheet), Bytes(expected));
  // After PgDn the same sheet shows its game 1 again, with the pick kept.
  const auto& screens = t.Keys.SeenScreens();
  ASSERT_GE(screens.size(), 2u);
  EXPECT_NE(screens.back().find("Game  1   of  3"), std::string::npos) << screens.back();
  EXPECT_NE(screens.back().find("Already Picked is  1  out of  3"), std::string::npos) << screens.back();
}

TEST_F(FillCommand, AFailedSaveCanBeTriedAgain) {
  ExchangeSheetFile file;
  std::string error;
  ASSERT_TRUE(ReadExchangeSheetFile(File(), file, error)) << error;
  const std::string before = t.FileBytes("bob.xch");
  // The first write of the first save fails as on a full disk; the box,
  // then Y to try again.
  int writes = 0;
  std::string afterFailure;
  SetWriteFault([&] {
    if (++writes == 2) afterFailure = t.FileBytes("bob.xch");
    return writes == 1;
  });
  t.Keys.Scan(scan::Down).Scan(scan::F5).Char('P').Char('N').Line("2").Char('Y').Scan(scan::F10);
  t.Keys.Enter().Char('Y');
  const bool saved = FillExchangeSheet(t.Run, file);
  SetWriteFault(nullptr);
  EXPECT_TRUE(saved);
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_TRUE(t.Keys.WasShown("The picks could not be saved in bob.xch:"));
  EXPECT_EQ(afterFailure, before) << "the failed save left the file as it was";
  GameSheetRecord expected = sheet;
  Pick(expected, 2, 2, 0);
  EXPECT_EQ(t.FileBytes("bob.xch").substr(0, kSheet), Bytes(expected));
}

TEST_F(FillCommand, AFailedSaveIsShownAndLeavesTheFileAsItWas) {
  ExchangeSheetFile file;
  std::string error;
  ASSERT_TRUE(ReadExchangeSheetFile(File(), file, error)) << error;
  // What stands under the name can no longer be replaced by a file.
  std::filesystem::remove(File());
  std::filesystem::create_directory(File());
  t.Keys.Scan(scan::F10).Enter().Char('Y').Enter().Char('N');
  EXPECT_FALSE(FillExchangeSheet(t.Run, file));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_TRUE(t.Keys.WasShown("The picks could not be saved in bob.xch:"));
  EXPECT_TRUE(t.Keys.WasShown("Try to SAVE the Picks again (Y/n)?"));
  EXPECT_TRUE(std::filesystem::is_directory(File()));
}

// On disk names are UTF-8, on the screen code page 437: a name that has
// its characters (jöe.xch) is saved into under that name; one that has
// not would be saved under another name, and is refused.
TEST_F(FillCommand, ANameBeyondAsciiIsSavedIntoWhereTheScreenHasItsCharacters) {
  const std::string bytes = t.FileBytes("bob.xch");
  t.WriteFile("j\xC3\xB6" "e.xch", bytes);
  ExchangeSheetFile file;
  std::string error;
  ASSERT_TRUE(ReadExchangeSheetFile(t.Dir / "j\xC3\xB6" "e.xch", file, error)) << error;
  EXPECT_EQ(file.Name, "j\x94" "e.xch");
  t.Keys.Scan(scan::Down).Scan(scan::F5).Char('P').Char('N').Line("1").Char('Y').Scan(scan::F10);
  EXPECT_TRUE(FillExchangeSheet(t.Run, file));
  EXPECT_NE(t.FileBytes("j\xC3\xB6" "e.xch"), bytes);

  const std::string cyrillic = "\xD1\x84.xch";
  t.WriteFile(cyrillic, bytes);
  EXPECT_FALSE(ReadExchangeSheetFile(t.Dir / cyrillic, file, error));
  EXPECT_NE(error.find("its name has characters the TOLVAR screen does not show"), std::string::npos) << error;
  EXPECT_EQ(t.FileBytes(cyrillic), bytes);
  EXPECT_EQ(FilesIn(t.Dir), (std::set<std::string>{"bob.xch", "j\xC3\xB6" "e.xch", cyrillic, "LPT1"}));
}

TEST_F(FillCommand, WhatIsNoExchangeFileIsRefusedUntouched) {
  GameSheetRecord badCount = sheet;
  badCount.GameCount = 21;
  GameSheetRecord noDay = origin;
  noDay.OwnerLastName = "SMITH";
  // A day file of one participant whose owner name looks like a day's.
  GameSheetRecord dayBlank = sheet;
  dayBlank.OwnerLastName = kBlankOwnerName;
  GameSheetRecord badOrigin = origin;
  badOrigin.Game(2).Team1Name.Length = 40;  // a length above the field's 25
  struct Case {
    std::string bytes, message;
  };
  const std::string whole = Bytes(sheet) + Bytes(origin);
  const std::vector<Case> cases = {
      {"", "holds 0 bytes, not the 4046 of two game sheets"},
      {whole.substr(0, 2 * kSheet - 1), "holds 4045 bytes"},
      {whole + "x", "holds 4047 bytes"},
      {whole + Bytes(sheet), "holds 6069 bytes"},
      {Bytes(badCount) + Bytes(origin), "is not an exchange file: its sheet is damaged or not written by TOLVAR"},
      {Bytes(sheet) + Bytes(noDay), "is not an exchange file: it does not name the day file of a date"},
      {Bytes(sheet) + Bytes(badOrigin), "is not an exchange file: its record 1 is damaged"},
      {Bytes(dayBlank) + Bytes(origin), "is not an exchange file: it starts with a game blank"},
  };
  for (const Case& c : cases) {
    Write(c.bytes);
    ExchangeSheetFile file;
    std::string error;
    EXPECT_FALSE(ReadExchangeSheetFile(File(), file, error)) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(t.FileBytes("bob.xch"), c.bytes);
  }
  ExchangeSheetFile file;
  std::string error;
  EXPECT_FALSE(ReadExchangeSheetFile(t.Dir / "none.xch", file, error));
  EXPECT_NE(error.find("there is no file"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(t.Dir / "none.xch"));
  EXPECT_FALSE(ReadExchangeSheetFile(t.Dir, file, error));
  EXPECT_NE(error.find("is not a file"), std::string::npos) << error;
}

}  // namespace
}  // namespace tolvar::test
