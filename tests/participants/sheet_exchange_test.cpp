#include "participants/sheet_exchange.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "pool/participant_file.hpp"
#include "pool/participant_record.hpp"
#include "screen/data_files.hpp"
#include "screen/keys.hpp"
#include "support/big_pool.hpp"
#include "support/day_fixture.hpp"
#include "support/file_size_limit.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::TestProgram;

constexpr std::size_t kSheet = sizeof(GameSheetRecord);
constexpr std::size_t kOwnerLastNameAt = 14;  // the length byte of OwnerLastName in a sheet

struct Person {
  std::string last;
  std::string first;
};

std::string Bytes(const void* data, std::size_t size) {
  return std::string(static_cast<const char*>(data), size);
}

GameSheetRecord SheetFrom(const std::string& bytes, long n = 0) {
  GameSheetRecord sheet;
  std::memcpy(&sheet, bytes.data() + n * kSheet, kSheet);
  return sheet;
}

std::string RecordOf(const std::string& fileBytes, long n) { return fileBytes.substr(n * kSheet, kSheet); }

std::set<std::string> FilesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// A pool of participants and one day, OCT21, with three games, built
// straight into the data directory.
class SheetExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Run.EditAfterFind = true;  // as the player section sets it
    WriteParticipants({{"JOHNSTONE", "ANN"}, {"SMITH", "BOB"}, {"SMITHERS", " "}});
    WriteDay("OCT21.fb", {{"JOHNSTONE", "ANN"}, {"SMITH", "BOB"}, {"SMITHERS", " "}});
  }

  void WriteParticipants(const std::vector<Person>& people) {
    RecordFile file;
    ASSERT_TRUE(file.Create(t.Dir, kParticipantFileName, sizeof(ParticipantRecord)));
    for (std::size_t i = 0; i < people.size(); ++i) {
      InitParticipantRecord(t.Run);
      t.Run.RecordBuffer.LastName = people[i].last;
      t.Run.RecordBuffer.FirstName = people[i].first;
      ASSERT_TRUE(file.Write(static_cast<long>(i), &t.Run.RecordBuffer));
    }
    ASSERT_TRUE(file.Close());
  }

  // The blank and one sheet per person; each sheet has its own picks so
  // that a sheet written to the wrong record shows.
  void WriteDay(const std::string& name, const std::vector<Person>& people) {
    RecordFile file;
    ASSERT_TRUE(file.Create(t.Dir, name, kSheet));
    GameSheetRecord& s = t.Run.SheetBuffer;
    InitGameSheet(t.Run);
    s.GameCount = 3;
    s.OwnerLastName = kBlankOwnerName;
    const char* teams[] = {"ALABAMA", "AUBURN", "BEARS", "PACKERS", "NAVY", "ARMY"};
    for (int g = 1; g <= 3; ++g) {
      GameEntry& e = s.Game(g);
      e.Team1Name = teams[2 * g - 2];
      e.Team2Name = teams[2 * g - 1];
      e.Team1Number = static_cast<std::uint8_t>(2 * g - 1);
      e.Team2Number = static_cast<std::uint8_t>(2 * g);
      e.GameKind = g == 2 ? 'P' : 'C';
      e.Favorite = 1;
      e.PointSpread = 3.5;
    }
    ASSERT_TRUE(file.Write(0, &s));
    const GameSheetRecord blank = s;
    for (std::size_t i = 0; i < people.size(); ++i) {
      s = blank;
      s.OwnerLastName = t.Run.BlankFill;
      s.OwnerFirstName = t.Run.BlankFill;
      s.OwnerLastName = people[i].last;
      s.OwnerFirstName = people[i].first;
      s.OwnerIndex = static_cast<std::int16_t>(i);
      s.Game(1).GamePicked = 1;
      s.Game(1).WinnerPick = static_cast<std::uint8_t>(1 + i % 2);
      ASSERT_TRUE(file.Write(static_cast<long>(i + 1), &s));
    }
    ASSERT_TRUE(file.Close());
    dayFile = name;
  }

  // The lookup's keys for a participant: the search text, Y to confirm,
  // N to the change actions.
  void FindKeys(const std::string& prefix) { t.Keys.Line(prefix).Type("Y").Type("N"); }

  // An export to `fileName`; `boxKeys` keys answer the message boxes it
  // is expected to show.
  void Export(const std::string& prefix, const std::string& date, const std::string& fileName, int boxKeys = 0) {
    FindKeys(prefix);
    t.Keys.Line(date).Line(fileName);
    for (int i = 0; i < boxKeys; ++i) t.Keys.Char('x');
    EXPECT_NO_THROW(ExportParticipantSheet(t.Run)) << test::Dump(t.Screen());
  }

  // An exchange file as the participant's side may send it back.
  void WriteExchange(const std::string& name, const GameSheetRecord& sheet, const std::string& dayName) {
    GameSheetRecord origin = sheet;
    origin.OwnerLastName = dayName;
    t.WriteFile(name, Bytes(&sheet, kSheet) + Bytes(&origin, kSheet));
  }

  std::string Day() const { return t.FileBytes(dayFile); }

  // True when `text` stood on the screen at a key wait after the first
  // `mark` waits.
  bool ShownSince(std::size_t mark, const std::string& text) const {
    const auto& seen = t.Keys.SeenScreens();
    for (std::size_t i = mark; i < seen.size(); ++i)
      if (seen[i].find(text) != std::string::npos) return true;
    return false;
  }

  TestProgram t;
  std::string dayFile;
};

// ---- export ----

TEST_F(SheetExchange, ExportWritesTheSheetTwiceWithTheDayFileNameInRecordOne) {
  const std::string dayBefore = Day();
  Export("john", "oct21", "ann.xch");
  EXPECT_EQ(t.Keys.Remaining(), 0u);

  const std::string out = t.FileBytes("ann.xch");
  ASSERT_EQ(out.size(), 4046u);
  EXPECT_EQ(RecordOf(out, 0), RecordOf(dayBefore, 1));  // JOHNSTONE's sheet as it stood
  const std::string r0 = RecordOf(out, 0), r1 = RecordOf(out, 1);
  // Record 1 holds OCT21.FB (8 characters) over JOHNSTONE (9): only the
  // length byte and the first eight characters differ; the trailing E stays.
  EXPECT_EQ(SheetFrom(r1).OwnerLastName.Str(), "OCT21.FB");
  EXPECT_EQ(r1[kOwnerLastNameAt + 9], 'E');
  for (std::size_t i = 0; i < kSheet; ++i) {
    const bool inNewName = i >= kOwnerLastNameAt && i <= kOwnerLastNameAt + 8;
    if (!inNewName) {
      EXPECT_EQ(r0[i], r1[i]) << "byte " << i;
    }
  }
  EXPECT_EQ(Day(), dayBefore);
  // Only the new file: no temporary is left behind.
  EXPECT_EQ(FilesIn(t.Dir), (std::set<std::string>{"LPT1", "OCT21.fb", "ann.xch", "players.fb"}));
}

TEST_F(SheetExchange, ExportFindsTheSheetByWholeOwnerNames) {
  // SMITH is not the sheet of SMITHERS: the prefix finds SMITH first (N),
  // then SMITHERS (Y), whose sheet is record 3.
  t.Keys.Line("smith").Type("N").Type("Y").Type("N").Line("OCT21").Line("x.fb");
  EXPECT_NO_THROW(ExportParticipantSheet(t.Run)) << test::Dump(t.Screen());
  EXPECT_EQ(RecordOf(t.FileBytes("x.fb"), 0), RecordOf(Day(), 3));
}

TEST_F(SheetExchange, ExportReplacesAnExistingFileOfThatNameInAnyCase) {
  t.WriteFile("ANN.XCH", "an older file");
  Export("john", "oct21", "ann.xch");
  EXPECT_EQ(t.FileBytes("ANN.XCH").size(), 4046u);
  EXPECT_EQ(RecordOf(t.FileBytes("ANN.XCH"), 0), RecordOf(Day(), 1));
  EXPECT_EQ(FilesIn(t.Dir).count("ann.xch"), 0u);  // the one file, under its spelling
}

TEST_F(SheetExchange, ExportRefusesNamesThatWouldDestroyAPoolFileOrLeaveTheFolder) {
  t.WriteFile("LPT1", "earlier printouts\n");
  t.WriteFile(".tolvar.lock", "4321\n");  // replaced, it would no longer keep a second run out
  struct Case {
    std::string name;
    std::string why;
  };
  const Case cases[] = {
      {"players.fb", "the participant file"},
      {"PLAYERS.FB", "the participant file"},
      {"oct21.FB", "the day file of this date"},
      {"lpt1", "the printer file"},
      {".tolvar.lock", "a file of TOLVAR's own"},
      {".tolvar-OCT21.FB-Ab12Cd", "a file of TOLVAR's own"},
      {"../ann.xch", "kept in the pool folder"},
      {"/tmp/ann.xch", "kept in the pool folder"},
      {"sub\\ann.xch", "kept in the pool folder"},
      {"..", "kept in the pool folder"},
  };
  const std::string players = t.FileBytes(kParticipantFileName), day = Day();
  const auto files = FilesIn(t.Dir);
  for (const Case& c : cases) {
    const std::size_t mark = t.Keys.SeenScreens().size();
    Export("john", "oct21", c.name, 1);
    EXPECT_TRUE(ShownSince(mark, "The name " + c.name + " cannot be used:")) << c.name;
    EXPECT_TRUE(ShownSince(mark, c.why)) << c.name;
    EXPECT_EQ(t.Keys.Remaining(), 0u) << c.name;
    EXPECT_EQ(t.FileBytes(kParticipantFileName), players) << c.name;
    EXPECT_EQ(Day(), day) << c.name;
    EXPECT_EQ(t.FileBytes("LPT1"), "earlier printouts\n") << c.name;
    EXPECT_EQ(FilesIn(t.Dir), files) << c.name;
  }
  EXPECT_FALSE(std::filesystem::exists(t.Dir.parent_path() / "ann.xch"));
}

TEST_F(SheetExchange, ExportRefusesALinkToAPoolFile) {
  std::filesystem::create_symlink(kParticipantFileName, t.Dir / "ann.xch");
  std::filesystem::create_symlink("OCT21.fb", t.Dir / "day.xch");
  const std::string players = t.FileBytes(kParticipantFileName), day = Day();
  for (const char* name : {"ann.xch", "day.xch"}) {
    const std::size_t mark = t.Keys.SeenScreens().size();
    Export("john", "oct21", name, 1);
    EXPECT_TRUE(ShownSince(mark, std::string("The name ") + name + " cannot be used:")) << name;
    EXPECT_EQ(t.Keys.Remaining(), 0u) << name;
  }
  EXPECT_EQ(t.FileBytes(kParticipantFileName), players);
  EXPECT_EQ(Day(), day);
  EXPECT_TRUE(std::filesystem::is_symlink(t.Dir / "ann.xch"));
  EXPECT_TRUE(std::filesystem::is_symlink(t.Dir / "day.xch"));
}

TEST_F(SheetExchange, ExportEndsQuietlyOnAnEmptyDateOrFileName) {
  const auto files = FilesIn(t.Dir);
  FindKeys("john");
  t.Keys.Enter();  // no date
  EXPECT_NO_THROW(ExportParticipantSheet(t.Run));
  Export("john", "oct21", "");
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_EQ(FilesIn(t.Dir), files);
}

TEST_F(SheetExchange, ExportOfAMissingDayShowsTheMissingFileBox) {
  const auto files = FilesIn(t.Dir);
  FindKeys("john");
  t.Keys.Line("nov04").Char('x');
  EXPECT_NO_THROW(ExportParticipantSheet(t.Run)) << test::Dump(t.Screen());
  EXPECT_TRUE(t.Keys.WasShown("The specified file, NOV04.FB, does not exist for this"));
  EXPECT_EQ(FilesIn(t.Dir), files);
}

TEST_F(SheetExchange, ExportFailureLeavesNoFileAndTheDayUntouched) {
  const std::string day = Day();
  const auto files = FilesIn(t.Dir);
  FindKeys("john");
  t.Keys.Line("oct21").Line("ann.xch").Char('x');
  // Files in this run may not grow past one sheet: the second record of
  // the exchange file cannot be written.
  {
    test::FileSizeLimit limit(kSheet);
    EXPECT_NO_THROW(ExportParticipantSheet(t.Run));
  }
  EXPECT_TRUE(t.Keys.WasShown("Could not write the file ann.xch:"));
  EXPECT_EQ(FilesIn(t.Dir), files);
  EXPECT_EQ(Day(), day);
}

// ---- import ----

TEST_F(SheetExchange, ImportReplacesTheWholeSheetAndDeletesTheFile) {
  Export("smith", "oct21", "bob.xch");  // SMITH BOB: record 2
  ASSERT_EQ(t.FileBytes("bob.xch").size(), 4046u);

  // After the export the blank's spread of game 2 is changed in the day.
  {
    RecordFile day;
    ASSERT_TRUE(day.OpenExisting(t.Dir, dayFile, kSheet));
    for (long n : {0L, 2L}) {
      GameSheetRecord s;
      ASSERT_TRUE(day.Read(n, &s));
      s.Game(2).PointSpread = 7;
      ASSERT_TRUE(day.Write(n, &s));
    }
    ASSERT_TRUE(day.Close());
  }
  // The participant fills in the picks on record 0 of the file.
  std::string file = t.FileBytes("bob.xch");
  GameSheetRecord returned = SheetFrom(file);
  for (int g = 1; g <= 3; ++g) {
    returned.Game(g).GamePicked = 1;
    returned.Game(g).WinnerPick = 2;
    returned.Game(g).SpreadPicked = g == 3;
    returned.Game(g).SpreadPick = g == 3 ? 1 : 0;
  }
  std::memcpy(file.data(), &returned, kSheet);
  t.WriteFile("bob.xch", file);

  const std::string before = Day();
  t.Keys.Line("bob.xch");
  EXPECT_NO_THROW(ImportParticipantSheet(t.Run)) << test::Dump(t.Screen());
  EXPECT_EQ(t.Keys.Remaining(), 0u);

  const std::string after = Day();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(RecordOf(after, 2), Bytes(&returned, kSheet));  // picks, teams, spreads: all from the file
  EXPECT_EQ(SheetFrom(after, 2).Game(2).PointSpread.ToDouble(), 3.5);
  for (long n : {0L, 1L, 3L}) EXPECT_EQ(RecordOf(after, n), RecordOf(before, n)) << n;
  EXPECT_FALSE(DataFileExists(t.Dir, "bob.xch"));
}

TEST_F(SheetExchange, ASheetSentOutBeforeTheScoresComesBackWithThem) {
  Export("smith", "oct21", "bob.xch");  // SMITH BOB: record 2, no scores yet
  // Meanwhile game 1 ended 21 to 14 and game 3 in a tie, on the blank and
  // every sheet, as the blank modification writes them.
  {
    RecordFile day;
    ASSERT_TRUE(day.OpenExisting(t.Dir, dayFile, kSheet));
    for (long n = 0; n < day.RecordCount(); ++n) {
      GameSheetRecord s;
      ASSERT_TRUE(day.Read(n, &s));
      s.Game(1).Team1Score = 21;
      s.Game(1).Team2Score = 14;
      s.Game(1).ScoreEntered = 1;
      s.Game(3).Team1Score = 10;
      s.Game(3).Team2Score = 10;
      s.Game(3).ScoreEntered = 1;
      ASSERT_TRUE(day.Write(n, &s));
    }
    ASSERT_TRUE(day.Close());
  }
  std::string file = t.FileBytes("bob.xch");
  GameSheetRecord returned = SheetFrom(file);
  returned.Game(2).GamePicked = 1;
  returned.Game(2).WinnerPick = 2;
  std::memcpy(file.data(), &returned, kSheet);
  t.WriteFile("bob.xch", file);

  t.Keys.Line("bob.xch");
  EXPECT_NO_THROW(ImportParticipantSheet(t.Run)) << test::Dump(t.Screen());
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  GameSheetRecord expected = returned;
  expected.Game(1).Team1Score = 21;
  expected.Game(1).Team2Score = 14;
  expected.Game(1).ScoreEntered = 1;
  expected.Game(3).Team1Score = 10;
  expected.Game(3).Team2Score = 10;
  expected.Game(3).ScoreEntered = 1;
  EXPECT_EQ(RecordOf(Day(), 2), Bytes(&expected, kSheet));
  EXPECT_FALSE(DataFileExists(t.Dir, "bob.xch"));
}

TEST_F(SheetExchange, ImportIntoALargeDayIsAnnouncedWithItsCount) {
  test::WriteBigDay(t, "WEEK1.FB", test::BigDayBlank(t, false), 3000);
  GameSheetRecord last = test::ReadRecord(t, "WEEK1.FB", 3000);
  last.Game(1).GamePicked = 1;
  last.Game(1).WinnerPick = 2;
  WriteExchange("last.xch", last, "WEEK1.FB");
  t.SlowClock(std::chrono::seconds(1));
  t.Keys.Line("last.xch");
  EXPECT_NO_THROW(ImportParticipantSheet(t.Run)) << test::Dump(t.Screen());
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_TRUE(t.Keys.WasShownAtOnce("Reading the sheet into the day file WEEK1.FB ..."));
  EXPECT_TRUE(t.Keys.WasShownAtOnce(" of 3000 sheets"));
  EXPECT_EQ(RecordOf(t.FileBytes("WEEK1.FB"), 3000), Bytes(&last, kSheet));
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
}

TEST_F(SheetExchange, AParticipantEnteredAfterTheDayHasNoSheetEitherWay) {
  WriteParticipants({{"JOHNSTONE", "ANN"}, {"SMITH", "BOB"}, {"SMITHERS", " "}, {"NEWMAN", "AL"}});
  const std::string day = Day();
  const auto files = FilesIn(t.Dir);
  const std::string noSheet = "There is NO Record for this Person for this Date.";

  FindKeys("new");
  t.Keys.Line("oct21").Char('x');  // no file name is asked, only the box's key
  EXPECT_NO_THROW(ExportParticipantSheet(t.Run)) << test::Dump(t.Screen());
  EXPECT_TRUE(ShownSince(0, noSheet));
  EXPECT_EQ(FilesIn(t.Dir), files);

  GameSheetRecord newman = SheetFrom(day, 1);
  newman.OwnerLastName = "NEWMAN";
  newman.OwnerFirstName = "AL";
  WriteExchange("al.xch", newman, "OCT21.FB");
  const std::string exchange = t.FileBytes("al.xch");
  const std::size_t mark = t.Keys.SeenScreens().size();
  t.Keys.Line("al.xch").Char('x');
  EXPECT_NO_THROW(ImportParticipantSheet(t.Run)) << test::Dump(t.Screen());
  EXPECT_TRUE(ShownSince(mark, noSheet));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_EQ(Day(), day);
  EXPECT_EQ(t.FileBytes("al.xch"), exchange);
}

TEST_F(SheetExchange, ImportMatchesWholeOwnerNames) {
  // SMITH with first name BOBBY is nobody's sheet, though SMITH BOB exists.
  GameSheetRecord sheet = SheetFrom(Day(), 2);
  sheet.OwnerFirstName = "BOBBY";
  WriteExchange("x.xch", sheet, "OCT21.FB");
  const std::string day = Day();
  t.Keys.Line("x.xch").Char('x');
  EXPECT_NO_THROW(ImportParticipantSheet(t.Run));
  EXPECT_TRUE(ShownSince(0, "There is NO Record for this Person for this Date."));
  EXPECT_EQ(Day(), day);
  EXPECT_TRUE(DataFileExists(t.Dir, "x.xch"));
}

TEST_F(SheetExchange, ImportIntoAMissingDayKeepsTheFile) {
  WriteExchange("bob.xch", SheetFrom(Day(), 2), "NOV04.FB");
  const std::string exchange = t.FileBytes("bob.xch");
  const auto files = FilesIn(t.Dir);
  t.Keys.Line("bob.xch").Char('x');
  EXPECT_NO_THROW(ImportParticipantSheet(t.Run));
  EXPECT_TRUE(ShownSince(0, "The specified file, NOV04.FB, does not exist for this"));
  EXPECT_EQ(t.FileBytes("bob.xch"), exchange);
  EXPECT_EQ(FilesIn(t.Dir), files);
}

TEST_F(SheetExchange, ImportOfAMissingFileShowsTheMissingFileBoxWithTheTypedName) {
  const std::string day = Day();
  t.Keys.Line("gone.xch").Char('x');
  EXPECT_NO_THROW(ImportParticipantSheet(t.Run));
  EXPECT_TRUE(ShownSince(0, "The specified file, gone.xch, does not exist for this"));
  EXPECT_EQ(Day(), day);
  // An empty name ends at once.
  t.Keys.Enter();
  EXPECT_NO_THROW(ImportParticipantSheet(t.Run));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
}

// Exchange files that come back holding what TOLVAR never writes there:
// each is refused, with the day file byte for byte as it was and the
// exchange file kept.
TEST_F(SheetExchange, ImportRefusesExchangeFilesItCannotUse) {
  // A day file in another folder that a bad day name could reach.
  const std::filesystem::path outside = t.Dir / "SUB";
  std::filesystem::create_directory(outside);
  t.WriteFile("SUB/X.FB", Day());
  const GameSheetRecord bob = SheetFrom(Day(), 2);
  struct Case {
    std::string what;
    std::string bytes;
    std::string why;
  };
  auto exchange = [&](const std::string& dayName, const GameSheetRecord& sheet) {
    GameSheetRecord origin = sheet;
    origin.OwnerLastName = dayName;
    return Bytes(&sheet, kSheet) + Bytes(&origin, kSheet);
  };
  const std::string notADay = "it does not name the day file of a date.";
  const std::string damaged = "its sheet is damaged or not written by TOLVAR.";
  GameSheetRecord manyGames = bob;
  manyGames.GameCount = 99;
  GameSheetRecord longName = bob;
  longName.OwnerFirstName.Length = 200;
  GameSheetRecord badScore = bob;
  std::memset(badScore.Game(1).Team1Score.Bytes, 0xFF, 6);  // far beyond any score
  std::string lengthAbove = exchange("OCT21.FB", bob);
  lengthAbove[kSheet + kOwnerLastNameAt] = 16;  // record 1's name longer than its field
  const Case cases[] = {
      {"../X.FB", exchange("../X.FB", bob), notADay},
      {"/TMP/X.FB", exchange("/TMP/X.FB", bob), notADay},
      {"sub/X.FB", exchange("SUB/X.FB", bob), notADay},
      {"TOOLONGNAME.FB", exchange("TOOLONGNAME.FB", bob), notADay},
      {"OCT21 without .FB", exchange("OCT21", bob), notADay},
      {"a blank", exchange("OCT 21.FB", bob), notADay},
      {"an empty date", exchange(".FB", bob), notADay},
      {"a control code", exchange(std::string("OCT\0" "21.FB", 9), bob), notADay},
      {"a length byte of 16", lengthAbove, notADay},
      {"GameCount 99", exchange("OCT21.FB", manyGames), damaged},
      {"a first name of length 200", exchange("OCT21.FB", longName), damaged},
      {"a score no screen stores", exchange("OCT21.FB", badScore), damaged},
      {"3000 bytes", exchange("OCT21.FB", bob).substr(0, 3000), "it is shorter than an exchange file of two sheets."},
      {"empty", "", "it is shorter than an exchange file of two sheets."},
  };
  const std::string day = Day();
  for (const Case& c : cases) {
    t.WriteFile("x.xch", c.bytes);
    const std::size_t mark = t.Keys.SeenScreens().size();
    t.Keys.Line("x.xch").Char('x');
    EXPECT_NO_THROW(ImportParticipantSheet(t.Run)) << c.what << "\n" << test::Dump(t.Screen());
    EXPECT_TRUE(ShownSince(mark, "The file x.xch cannot be used:")) << c.what;
    EXPECT_TRUE(ShownSince(mark, c.why)) << c.what;
    EXPECT_EQ(t.Keys.Remaining(), 0u) << c.what;
    EXPECT_EQ(Day(), day) << c.what;
    EXPECT_EQ(t.FileBytes("x.xch"), c.bytes) << c.what;
  }
  EXPECT_EQ(t.FileBytes("SUB/X.FB"), day);
}

TEST_F(SheetExchange, ImportRefusesTypedNamesOfPoolFilesAndOtherFolders) {
  // The day file itself, read as an exchange file, names a day (so it is
  // refused by what it is, not by its contents).
  GameSheetRecord sheet = SheetFrom(Day(), 2);
  WriteExchange("OCT22.FB", sheet, "OCT22.FB");
  t.WriteFile("LPT1", "earlier printouts\n");
  // Read in and then deleted, the lock file would no longer keep a second run out.
  WriteExchange(".tolvar.lock", sheet, "OCT21.FB");
  struct Case {
    std::string name;
    std::string why;
  };
  const Case cases[] = {
      {"PLAYERS.FB", "it is the participant file, not an exchange file."},
      {"lpt1", "it is the printer file, not an exchange file."},
      {".TOLVAR.LOCK", "it is a file of TOLVAR's own, not an exchange file."},
      {"oct22.fb", "it is the day file it names, not an exchange file."},
      {"../x.xch", "exchange files are kept in the pool folder."},
      {"/tmp/x.xch", "exchange files are kept in the pool folder."},
  };
  const auto files = FilesIn(t.Dir);
  const std::string players = t.FileBytes(kParticipantFileName), day = Day(), oct22 = t.FileBytes("OCT22.FB");
  for (const Case& c : cases) {
    const std::size_t mark = t.Keys.SeenScreens().size();
    t.Keys.Line(c.name).Char('x');
    EXPECT_NO_THROW(ImportParticipantSheet(t.Run)) << c.name;
    EXPECT_TRUE(ShownSince(mark, "The name " + c.name + " cannot be used:")) << c.name;
    EXPECT_TRUE(ShownSince(mark, c.why)) << c.name;
    EXPECT_EQ(FilesIn(t.Dir), files) << c.name;
    EXPECT_EQ(t.FileBytes(kParticipantFileName), players) << c.name;
    EXPECT_EQ(Day(), day) << c.name;
    EXPECT_EQ(t.FileBytes("OCT22.FB"), oct22) << c.name;
  }
}

TEST_F(SheetExchange, ImportKeepsTheFileWhenTheDayCannotBeWritten) {
  GameSheetRecord sheet = SheetFrom(Day(), 2);
  sheet.Game(1).WinnerPick = 2;
  WriteExchange("bob.xch", sheet, "OCT21.FB");
  const std::string exchange = t.FileBytes("bob.xch"), day = Day();
  t.Keys.Line("bob.xch").Char('x');
  // Files in this run may not reach past the first sheet: record 2 of the
  // day file cannot be written.
  {
    test::FileSizeLimit limit(kSheet);
    EXPECT_NO_THROW(ImportParticipantSheet(t.Run));
  }
  EXPECT_TRUE(ShownSince(0, "The game sheet could not be saved in OCT21.FB:"));
  EXPECT_EQ(t.FileBytes("bob.xch"), exchange);
  EXPECT_EQ(Day(), day);
}

}  // namespace
}  // namespace tolvar
