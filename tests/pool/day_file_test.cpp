/*
 * Checks the day file layer byte by byte: the layout of a fresh sheet, then opening, counting,
 * reading and writing records, and the boxes shown when something is wrong. The usual path is that
 * InitGameSheet fills SheetBuffer, Bytes copies it raw, WriteFile puts it on disk, OpenDayFile
 * reports through FoundFlag, and ReadSheet and WriteSheet move one record, counted from 0, between
 * the file and that same buffer. Keys have to be queued before a call that waits at a box, because
 * an empty script throws.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::TestProgram;

// The length is passed explicitly, so zero bytes inside the record are kept and a position in the
// string equals the offset in the record.
std::string Bytes(const GameSheetRecord& sheet) {
  return std::string(reinterpret_cast<const char*>(&sheet), sizeof sheet);
}

TEST(DayFile, InitGameSheetSetsEveryFieldWhateverTheBufferHeld) {
  TestProgram t;
  // A filler that is neither zero, blank nor a length used here, so a field InitGameSheet skipped
  // would show up below.
  std::memset(&t.Run.SheetBuffer, 0xAB, sizeof t.Run.SheetBuffer);
  InitGameSheet(t.Run);
  const std::string b = Bytes(t.Run.SheetBuffer);
  EXPECT_EQ(b.substr(0, 2), std::string(2, '\0'));
  EXPECT_EQ(b.substr(2, 8), "\x07VASKORN");
  EXPECT_EQ(b.substr(10, 4), std::string(4, '\0'));                  // GameCount, reserved
  const std::string oneBlank(1, '\x01');
  EXPECT_EQ(b.substr(14, 16), oneBlank + std::string(15, ' '));  // last name: one blank, blank-filled
  EXPECT_EQ(b.substr(30, 11), oneBlank + std::string(10, ' '));  // first name
  // Low byte first: 0x00 + 0x7D * 256 = 32000. The length 2 is needed because the leading zero
  // would otherwise end the literal.
  EXPECT_EQ(b.substr(41, 2), std::string("\x00\x7D", 2));            // 32000
  for (int g = 1; g <= kMaxGames; ++g) {
    SCOPED_TRACE(g);
    // Game slots are 99 bytes and start at offset 43, so game 1 is at 43 and game 2 at 142.
    const std::string slot = b.substr(43 + 99 * static_cast<std::size_t>(g - 1), 99);
    EXPECT_EQ(slot.substr(0, 2), "\x01 ");
    EXPECT_EQ(slot.substr(26, 2), "\x01 ");
    // Six reals of 6 bytes take offsets 52 to 87 of the slot, and the flags and numbers the nine
    // bytes from 88 to 96.
    EXPECT_EQ(slot.substr(52, 45), std::string(45, '\0'));  // the six reals, flags and numbers
    EXPECT_EQ(slot.substr(97, 2), "  ");                     // GameKind, OverUnderPick
  }
}

TEST(DayFile, AMissingDayIsReportedByNameAndNothingIsCreated) {
  TestProgram t;
  // Down arrow at the box is read whole: its scan code does not reach the menu as "P".
  t.Keys.Scan(scan::Down);
  ASSERT_NO_THROW(OpenDayFile(t.Run, "OCT21.FB"));
  EXPECT_FALSE(t.Run.FoundFlag);
  EXPECT_TRUE(t.Keys.WasShown("The specified file, OCT21.FB, does not exist for this"));
  EXPECT_TRUE(t.Keys.WasShown("not created a game sheet for that date."));
  EXPECT_FALSE(DataFileExists(t.Dir, "OCT21.FB"));
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
  // If the arrow's scan code were still waiting, the next ReadKey would return it before this Q.
  t.Keys.Type("Q");
  EXPECT_EQ(t.Run.ReadKey(), 'Q');
}

TEST(DayFile, AFolderOrAnUnreadableFileUnderTheDayFilesNameIsNotCalledMissing) {
  TestProgram t;
  std::filesystem::create_directory(t.Dir / "OCT21.FB");
  t.Keys.Char(' ');
  // Asked for in lower case while the folder is in upper case: the first message line repeats the
  // name as given, the second the name found on disk.
  ASSERT_NO_THROW(OpenDayFile(t.Run, "oct21.fb"));
  EXPECT_FALSE(t.Run.FoundFlag);
  EXPECT_TRUE(t.Keys.WasShown("The file oct21.fb could not be opened:"));
  EXPECT_TRUE(t.Keys.WasShown("OCT21.FB is a folder, not a file"));
  EXPECT_FALSE(t.Keys.WasShown("does not exist"));
  EXPECT_TRUE(std::filesystem::is_directory(t.Dir / "OCT21.FB"));
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
}

TEST(DayFile, ALongMissingNameStaysInsideTheBox) {
  TestProgram t;
  t.Keys.Char(' ');
  const std::string name = "JOHNSON-WEEK1-RETURNED.X";  // an exchange file's name
  ASSERT_NO_THROW(ReportMissingDayFile(t.Run, name));
  const std::string& seen = t.Keys.SeenScreens().back();
  std::vector<std::string> rows;
  // An end of text without a newline counts as the end of a row; start then becomes size + 1,
  // which stops the loop.
  for (std::size_t start = 0, end; start <= seen.size(); start = end + 1) {
    end = seen.find('\n', start);
    if (end == std::string::npos) end = seen.size();
    rows.push_back(seen.substr(start, end - start));
  }
  // The box's right frame stands in column 69 of rows 10..18; the text
  // starts in column 13.
  for (int row = 10; row <= 18; ++row) {
    ASSERT_GE(rows[static_cast<std::size_t>(row - 1)].size(), 69u) << row;
    // The cast matters where char is signed, since 186 would then compare as -70.
    EXPECT_EQ(static_cast<unsigned char>(rows[static_cast<std::size_t>(row - 1)][68]), 186) << row;
  }
  const std::string expected = "The specified file, " + name + ",";
  // The blank after the comma shows that the long name was neither cut nor run into other text.
  EXPECT_EQ(rows[12].substr(12, expected.size() + 1), expected + " ");
  EXPECT_EQ(rows[15].substr(12, 10), "that date.");
}

TEST(DayFile, AnExistingDayIsFoundInAnyCaseAndCountsWholeRecordsOnly) {
  TestProgram t;
  InitGameSheet(t.Run);
  t.Run.SheetBuffer.GameCount = 3;
  const std::string record = Bytes(t.Run.SheetBuffer);
  // Two whole records and a tail of 100 bytes, less than a record, so the count must come out as
  // 2.
  t.WriteFile("oct21.fb", record + record + std::string(100, 'x'));
  OpenDayFile(t.Run, "OCT21.FB");
  ASSERT_TRUE(t.Run.FoundFlag);
  EXPECT_EQ(SheetCount(t.Run), 2);
  // Resets GameCount to 0, so the 3 checked below can only come from record 1 on disk.
  InitGameSheet(t.Run);
  ASSERT_TRUE(ReadSheet(t.Run, 1));
  EXPECT_EQ(t.Run.SheetBuffer.GameCount.Get(), 3);
  EXPECT_TRUE(CloseDayFile(t.Run));
}

// One byte of a fresh game blank set to another value.
struct ByteCase {
  const char* what;
  // Counted from the start of the whole record, not of a game slot.
  std::size_t offset;
  std::uint8_t value;
};

// A day file of one fresh blank of `gameCount` games with the byte of `c`
// set, opened as the day file; returns the record as written.
std::string OpenDayWithByte(TestProgram& t, int gameCount, const ByteCase& c) {
  InitGameSheet(t.Run);
  t.Run.SheetBuffer.GameCount = static_cast<std::int16_t>(gameCount);
  std::string record = Bytes(t.Run.SheetBuffer);
  // Only the copy is changed; SheetBuffer keeps the undamaged blank.
  record[c.offset] = static_cast<char>(c.value);
  t.WriteFile("DAY.FB", record);
  OpenDayFile(t.Run, "DAY.FB");
  return record;
}

TEST(DayFile, ADamagedSheetIsReportedAndLeavesTheBufferAsItWas) {
  // Each byte breaks one limit. With 20 games, 0xFF in the high byte at offset 11 makes the count
  // 0xFF14, which is -236; a length of 16 exceeds the 15 characters of a last name, and 26 the 25
  // of a team name.
  const ByteCase cases[] = {
      {"GameCount 21", 10, 21},
      {"GameCount negative", 11, 0xFF},
      {"last name longer than its field", 14, 16},
      {"team name of the last game longer than its field", 43 + 99 * 19, 26},
      {"a score too large for a stored number", 43 + 52, 0xFF},
      {"a spread too large for a stored number", 43 + 52 + 24, 0xA0},
  };
  for (const ByteCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestProgram t;
    // The count of 20 brings the slot at 43 + 99 * 19 into use; past the count, a bad team name is
    // accepted, as the next test shows.
    OpenDayWithByte(t, 20, c);
    ASSERT_TRUE(t.Run.FoundFlag);
    // A marker that differs from the count in the file, so a refused record copied into the buffer
    // anyway would be noticed.
    t.Run.SheetBuffer.GameCount = 7;
    t.Keys.Char(' ');
    ASSERT_NO_THROW(EXPECT_FALSE(ReadSheet(t.Run, 0)));
    EXPECT_EQ(t.Run.SheetBuffer.GameCount.Get(), 7);
    EXPECT_TRUE(t.Keys.WasShown("is damaged or was not written by TOLVAR."));
    CloseDayFile(t.Run);
  }
}

// Bytes that no screen or printout reads do not make a record damaged; it
// is read as it is and written back with them unchanged.
TEST(DayFile, StrayBytesNoActionReadsAreTakenAsTheyAre) {
  // With a count of 3, the slot at 43 + 99 * 5 belongs to game 6, so its bad length does not
  // matter.
  const ByteCase cases[] = {
      {"Tag length 0xFF", 2, 0xFF},
      {"a stake that is no stored number", 43 + 52 + 12, 0xFF},
      {"the over/under line", 43 + 52 + 30, 0xFF},
      {"a team name of a game past the count", 43 + 99 * 5, 0xFF},
      {"a score whose exponent is 0 but whose other bytes are not", 43 + 52 + 3, 0x41},
  };
  for (const ByteCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestProgram t;
    const std::string record = OpenDayWithByte(t, 3, c);
    ASSERT_TRUE(t.Run.FoundFlag);
    ASSERT_NO_THROW(EXPECT_TRUE(ReadSheet(t.Run, 0)));
    // Holds for the last case too: a real with exponent byte 0 is zero whatever its other bytes
    // are.
    EXPECT_EQ(t.Run.SheetBuffer.Game(1).Team1Score.ToDouble(), 0.0);
    EXPECT_TRUE(WriteSheet(t.Run, 0));
    CloseDayFile(t.Run);
    EXPECT_TRUE(t.FileBytes("DAY.FB") == record);
  }
}

TEST(DayFile, ASheetWrittenIsReadBackWhole) {
  TestProgram t;
  InitGameSheet(t.Run);
  t.WriteFile("DAY.FB", Bytes(t.Run.SheetBuffer));
  OpenDayFile(t.Run, "DAY.FB");
  ASSERT_TRUE(t.Run.FoundFlag);
  t.Run.SheetBuffer.GameCount = 1;
  t.Run.SheetBuffer.Game(1).Team1Name = "CHICAGO BEARS";
  t.Run.SheetBuffer.Game(1).PointSpread = 3.5;
  const std::string written = Bytes(t.Run.SheetBuffer);
  // The file holds only record 0 so far, so writing record 1 makes it one record longer.
  ASSERT_TRUE(WriteSheet(t.Run, 1));
  // Wipes the buffer, so the match below proves the data came back from the file.
  InitGameSheet(t.Run);
  ASSERT_TRUE(ReadSheet(t.Run, 1));
  EXPECT_EQ(Bytes(t.Run.SheetBuffer), written);
  ASSERT_TRUE(CloseDayFile(t.Run));
  EXPECT_EQ(t.FileBytes("DAY.FB").size(), 2u * sizeof(GameSheetRecord));
}

TEST(ShowNoSheetMessage, ShowsTheTwoLinesInRedAndWaitsForAKey) {
  TestProgram t;
  // With no key to read, the box stays as it was drawn.
  EXPECT_THROW(ShowNoSheetMessage(t.Run), test::ScriptExhausted);
  const std::string line1 = "There is NO Record for this Person for this Date.";
  const std::string line2 = "You Must CREATE a Record. Hit any Key to Continue.";
  const std::size_t x1 = test::Row(t.Screen(), 12).find(line1), x2 = test::Row(t.Screen(), 13).find(line2);
  ASSERT_NE(x1, std::string::npos) << test::Dump(t.Screen());
  ASSERT_NE(x2, std::string::npos) << test::Dump(t.Screen());
  // find counts from 0, screen columns from 1.
  const int x = static_cast<int>(x1) + 1;
  EXPECT_EQ(test::RowAttrs(t.Screen(), 12, x, x)[0], 0x74);  // red on light gray

  // A second program with a key queued, since the first was left in the middle of its key wait
  // with the box still open.
  TestProgram u;
  u.Keys.Char('x');
  ShowNoSheetMessage(u.Run);
  EXPECT_EQ(u.Keys.Remaining(), 0u);
  EXPECT_NE(u.Keys.SeenScreens().back().find(line1), std::string::npos);
  EXPECT_EQ(test::Rows(u.Screen(), 10, 16), std::string(6, '\n'));  // closed again
}

}  // namespace
}  // namespace tolvar
