// The participant file as the entry screen writes it and as damaged or
// foreign files are met.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <string>

#include "participants/participant_entry.hpp"
#include "participants/participant_lookup.hpp"
#include "pool/participant_file.hpp"
#include "pool/participant_record.hpp"
#include "screen/keys.hpp"
#include "support/file_size_limit.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::Row;
using test::TestProgram;

constexpr std::size_t kRecord = sizeof(ParticipantRecord);

// A string field as stored by the entry screen over a blank-filled record:
// the length byte, the value, blanks to the field's end.
std::string Field(const std::string& value, std::size_t max) {
  return std::string(1, static_cast<char>(value.size())) + value + std::string(max - value.size(), ' ');
}

TEST(ParticipantFile, FreshFileIsOneBlankAndHoldsNoRecords) {
  TestProgram t;
  OpenParticipantFile(t.Run);
  EXPECT_TRUE(t.Run.FoundFlag);
  EXPECT_EQ(ParticipantCount(t.Run), 0);
  EXPECT_TRUE(CloseParticipantFile(t.Run));
  EXPECT_EQ(t.FileBytes("players.fb"), " ");
}

TEST(ParticipantFile, TheUpperCaseSpellingCreatesTheOneFile) {
  TestProgram t;
  OpenParticipantFile(t.Run, "PLAYERS.FB");
  CloseParticipantFile(t.Run);
  EXPECT_TRUE(std::filesystem::exists(t.Dir / "players.fb"));
  EXPECT_FALSE(std::filesystem::exists(t.Dir / "PLAYERS.FB"));
}

TEST(ParticipantFile, FirstEntryIsExactlyTheTypedRecord) {
  TestProgram t;
  // The last name is typed with 20 characters and the first with 15: the
  // record keeps 15 and 10. Lower case is stored upper case.
  t.Keys.Line("abcdefghijklmnopqrst").Line("Fifteen-Letters").Line("ph 555-1234").Line("").Type("y");
  t.Keys.Enter();  // an empty last name ends the entry
  EXPECT_NO_THROW(EnterParticipant(t.Run));

  std::string expected;
  expected += '\x01';
  expected += Field("VASKORN", 7);
  expected += Field("ABCDEFGHIJKLMNO", 15);
  expected += Field("FIFTEEN-LE", 10);
  expected += Field("PH 555-1234", 25);
  expected += Field(" ", 25);
  expected += std::string(16 + 12, '\0');
  ASSERT_EQ(expected.size(), kRecord);
  EXPECT_EQ(t.FileBytes("players.fb"), expected);
}

// A record whose LastName length byte says 200, followed by a 50-byte tail
// that is no whole record.
class DamagedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    InitParticipantRecord(t.Run);
    ParticipantRecord& r = t.Run.RecordBuffer;
    r.LastName = "SMITHSONIANWXYZ";
    r.LastName.Length = 200;
    r.FirstName = "ANN";
    r.CollegeSpreadHits = 3;
    std::string bytes(reinterpret_cast<const char*>(&r), kRecord);
    original = bytes + std::string(50, 'x');
    t.WriteFile("players.fb", original);
    t.Run.EditAfterFind = true;
  }
  TestProgram t;
  std::string original;
};

TEST_F(DamagedFile, LookupShowsTheFieldCutAndWritesItBackUnchanged) {
  t.Keys.Line("smith").Type("y").Type("y").Scan(scan::F10);
  ASSERT_NO_THROW(FindParticipant(t.Run));
  EXPECT_TRUE(t.Run.FoundFlag);
  EXPECT_EQ(t.Run.ParticipantIndex, 0);
  // Only the field's own 15 characters; the first name row is intact.
  EXPECT_EQ(Row(t.Screen(), 4, 37, 56), "SMITHSONIANWXYZ_____");
  EXPECT_EQ(Row(t.Screen(), 6, 37, 39), "ANN");
  EXPECT_EQ(t.FileBytes("players.fb"), original);
}

TEST_F(DamagedFile, EntryAppendsOverTheTailAtTheWholeRecordCount) {
  t.Keys.Line("NEW").Line("").Line("").Line("").Type("y").Enter();
  ASSERT_NO_THROW(EnterParticipant(t.Run));
  const std::string bytes = t.FileBytes("players.fb");
  ASSERT_EQ(bytes.size(), 2 * kRecord);
  EXPECT_EQ(bytes.substr(0, kRecord), original.substr(0, kRecord));
  EXPECT_EQ(bytes.substr(kRecord + 9, 4), "\x03NEW");
}

TEST_F(DamagedFile, ReviewShowsTheRecordWithoutHarm) {
  t.Keys.Type("n");
  ASSERT_NO_THROW(ReviewAllParticipants(t.Run));
  EXPECT_EQ(Row(t.Screen(), 4, 37, 51), "SMITHSONIANWXYZ");
  EXPECT_EQ(t.FileBytes("players.fb"), original);
}


TEST(ParticipantFile, FailedAppendShowsAMessageAndLeavesTheFile) {
  TestProgram t;
  InitParticipantRecord(t.Run);
  t.Run.RecordBuffer.LastName = "OLD";
  const std::string original(reinterpret_cast<const char*>(&t.Run.RecordBuffer), kRecord);
  t.WriteFile("players.fb", original);

  t.Keys.Line("NEW").Line("").Line("").Line("").Type("y");
  t.Keys.Enter();  // the key for the message box
  {
    test::FileSizeLimit limit(kRecord);
    ASSERT_NO_THROW(EnterParticipant(t.Run));
  }
  EXPECT_TRUE(t.Keys.WasShown("The participant could not be saved:"));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_EQ(t.FileBytes("players.fb"), original);
}

TEST(ParticipantFile, AFullFileTakesNoMoreAndIsNotSearchedPastIts16BitIndexes) {
  TestProgram t;
  // Record indexes are 16-bit: 32767 records fill the file. A file from
  // elsewhere may hold more; a record at index 32768 has no 16-bit index.
  InitParticipantRecord(t.Run);
  t.Run.RecordBuffer.LastName = "FAR";
  const std::string far(reinterpret_cast<const char*>(&t.Run.RecordBuffer), kRecord);
  const std::string original = std::string(32768 * kRecord, '\0') + far;
  t.WriteFile("players.fb", original);

  t.Keys.Line("NEW").Line("").Line("").Line("").Type("y").Type(" ");
  ASSERT_NO_THROW(EnterParticipant(t.Run));
  EXPECT_TRUE(t.Keys.WasShown("The participant file is full"));

  t.Run.EditAfterFind = true;
  t.Keys.Line("FAR").Type(" ");
  ASSERT_NO_THROW(FindParticipant(t.Run));
  EXPECT_FALSE(t.Run.FoundFlag);
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_TRUE(t.FileBytes("players.fb") == original);
}

}  // namespace
}  // namespace tolvar
