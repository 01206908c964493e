// Finding participants, the information screen and the change actions.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "participants/participant_entry.hpp"
#include "participants/participant_lookup.hpp"
#include "pool/participant_file.hpp"
#include "pool/participant_record.hpp"
#include "screen/keys.hpp"
#include "screen/text_screen.hpp"
#include "support/read_only.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::Row;
using test::RowAttrs;
using test::TestProgram;

// Stride of players.fb: record n starts at byte n * kRecord, so the tests reach a record by plain
// offsets into the file's bytes.
constexpr std::size_t kRecord = sizeof(ParticipantRecord);

// Each test writes players.fb, queues the keys for the whole dialogue and then calls
// FindParticipant. A key wait with an empty queue throws test::ScriptExhausted, so a script that
// is too short fails ASSERT_NO_THROW, and Remaining() == 0 shows that no queued key was left over.
class Lookup : public ::testing::Test {
 protected:
  // Builds the record through the shared t.Run.RecordBuffer and returns a copy. Whatever the
  // buffer held before is lost, so call this before the run whose buffer is to be checked.
  ParticipantRecord Person(const std::string& last, const std::string& first, bool active = true) {
    InitParticipantRecord(t.Run);
    ParticipantRecord r = t.Run.RecordBuffer;
    r.LastName = last;
    r.FirstName = first;
    r.Active = active ? 1 : 0;
    return r;
  }
  // Records are written back to back without a header, so a person's position in the vector is the
  // ParticipantIndex the lookup reports, counted from 0.
  void WriteAll(const std::vector<ParticipantRecord>& people) {
    std::string bytes;
    for (const ParticipantRecord& r : people) bytes.append(reinterpret_cast<const char*>(&r), kRecord);
    t.WriteFile("players.fb", bytes);
  }
  // The last names shown on the information screen, one per key wait at
  // the "Is this the CORRECT Individual" question.
  std::vector<std::string> Offered() const {
    std::vector<std::string> names;
    for (const std::string& screen : t.Keys.SeenScreens()) {
      if (screen.find("Is this the CORRECT Individual (Y/n)? ") == std::string::npos) continue;
      std::istringstream rows(screen);
      std::string row;
      // The fourth getline leaves screen row 4 in `row`. The label "Last/Code Name:  " takes 17
      // columns from column 20, so the name starts at column 37, which is offset 36.
      for (int y = 1; y <= 4; ++y) std::getline(rows, row);
      const std::string name = row.substr(36);
      // The name field is padded with underscores, so the name ends at the first one. A name
      // containing an underscore would be cut short here.
      names.push_back(name.substr(0, name.find('_')));
    }
    return names;
  }
  TestProgram t;
};

TEST_F(Lookup, PrefixOffersActiveMatchesInFileOrderNMovesOnYStops) {
  // Records 0 to 4 in file order. SMALL matches the prefix but is inactive, and JONES does not
  // match, yet both still count in the index: SMYTHE is 3.
  WriteAll({Person("SMITH", "ANN"), Person("JONES", "BOB"), Person("SMALL", "CY", false), Person("SMYTHE", "DI"),
            Person("SMOOT", "ED")});
  // The n turns down SMITH and the y accepts SMYTHE. SMOOT also matches but must not be offered
  // after that.
  t.Keys.Line("sm").Type("n").Type("y");
  ASSERT_NO_THROW(FindParticipant(t.Run));
  EXPECT_EQ(Offered(), (std::vector<std::string>{"SMITH", "SMYTHE"}));
  EXPECT_TRUE(t.Run.FoundFlag);
  EXPECT_EQ(t.Run.ParticipantIndex, 3);
  EXPECT_EQ(t.Run.RecordBuffer.FirstName.Str(), "DI");
}

TEST_F(Lookup, NoConfirmationShowsNoMatchInRed) {
  WriteAll({Person("SMITH", "ANN"), Person("SMALL", "CY", false)});
  // The script ends at the message box, so the screen holds it.
  t.Keys.Line("SM").Type("n");
  EXPECT_THROW(FindParticipant(t.Run), test::ScriptExhausted);
  EXPECT_EQ(Offered(), std::vector<std::string>{"SMITH"});
  EXPECT_EQ(Row(t.Screen(), 20, 20, 59), "No Match Found - Hit Any Key to Continue");
  EXPECT_EQ(RowAttrs(t.Screen(), 20, 20, 20)[0], MakeAttr(Red, LightGray));

  // The same dialogue with one more key, x, which answers the message box and lets the lookup
  // return normally.
  t.Keys.Line("SM").Type("n").Type("x");
  ASSERT_NO_THROW(FindParticipant(t.Run));
  EXPECT_FALSE(t.Run.FoundFlag);
  EXPECT_EQ(t.Keys.Remaining(), 0u);
}

TEST_F(Lookup, TextsThatFindNobody) {
  WriteAll({Person("ABCDEFGHIJKLMNO", "X"), Person("SMALL", "CY", false)});
  // 16 to 20 characters can never match a 15-character name, a deleted
  // participant is never offered.
  for (const std::string text : {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQRST", "SMALL", "B"}) {
    SCOPED_TRACE(text);
    TestProgram& p = t;
    // The blank answers the "No Match Found" box. "B" is among the texts because it occurs inside
    // the long name but not at its start, so matching anywhere in the name would wrongly offer it.
    p.Keys.Line(text).Type(" ");
    ASSERT_NO_THROW(FindParticipant(p.Run));
    EXPECT_FALSE(p.Run.FoundFlag);
    EXPECT_TRUE(Offered().empty());
    EXPECT_NE(p.Keys.SeenScreens().back().find("No Match Found"), std::string::npos);
  }
}

TEST_F(Lookup, TheSearchTextIsCutTo20Characters) {
  WriteAll({Person("ABCDEFGHIJKLMNO", "X")});
  t.Keys.Line("ABCDEFGHIJKLMNOPQRSTUVWXYZ").Type(" ");
  ASSERT_NO_THROW(FindParticipant(t.Run));
  EXPECT_FALSE(t.Run.FoundFlag);
}

TEST(LookupWithoutFile, EmptyTextReturnsSilentlyAndMissingFileFindsNobody) {
  TestProgram t;
  // Enter alone gives an empty search text. No key is queued for a message box, so showing one
  // would throw.
  t.Keys.Enter();
  ASSERT_NO_THROW(FindParticipant(t.Run));
  EXPECT_FALSE(t.Run.FoundFlag);
  EXPECT_EQ(t.Keys.SeenScreens().size(), 1u);  // only the prompt was shown

  t.Keys.Line("SMITH").Type(" ");
  ASSERT_NO_THROW(FindParticipant(t.Run));
  EXPECT_FALSE(t.Run.FoundFlag);
  EXPECT_TRUE(t.Keys.WasShown("No Match Found - Hit Any Key to Continue"));
  // Looking for a participant must not create the file as a side effect.
  EXPECT_FALSE(std::filesystem::exists(t.Dir / "players.fb"));
}

// `shown` is the full six-column field: a figure without a sign leaves a trailing blank, while a
// negative one fills all six columns.
struct PcCase {
  int hits;
  int misses;
  const char* shown;
};

TEST(InformationScreen, PcFigures) {
  // The figure is hits / (hits + misses) to three places: 3 / 4 is 0.750, and 1 / 16 = 0.0625
  // rounds up to 0.063. Where the sum is zero the expected figure is the hits themselves, as if
  // divided by 1: 3 and -3 give 3.000, 0 and 0 give 0.000. Negative counts go through the same
  // formula, so 5 / (5 - 10) is -1.000 and -3 / -3 is 1.000.
  const PcCase cases[] = {
      {3, 1, "0.750 "}, {0, 0, "0.000 "}, {3, -3, "3.000 "}, {2, 1, "0.667 "},   {1, 15, "0.063 "},
      {0, 7, "0.000 "}, {7, 0, "1.000 "}, {5, -10, "-1.000"}, {-3, 3, "-3.000"}, {-3, 0, "1.000 "}, {1, 2, "0.333 "},
  };
  for (const PcCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.hits) + "/" + std::to_string(c.misses));
    TestProgram t;
    InitParticipantRecord(t.Run);
    // The same counts go into the first and the last of the four hit/miss pairs, which are shown
    // at opposite corners of the block: row 16 on the left and row 18 on the right.
    t.Run.RecordBuffer.CollegeSpreadHits = static_cast<std::int16_t>(c.hits);
    t.Run.RecordBuffer.CollegeSpreadMisses = static_cast<std::int16_t>(c.misses);
    t.Run.RecordBuffer.ProAbsoluteHits = static_cast<std::int16_t>(c.hits);
    t.Run.RecordBuffer.ProAbsoluteMisses = static_cast<std::int16_t>(c.misses);
    t.Keys.Type("y");
    ASSERT_NO_THROW(ShowParticipant(t.Run));
    EXPECT_EQ(Row(t.Screen(), 16, 33, 38), c.shown);
    EXPECT_EQ(Row(t.Screen(), 18, 73, 78), c.shown);
  }
}

TEST(InformationScreen, ValuesInYellowAndTotalsIn16Bits) {
  TestProgram t;
  InitParticipantRecord(t.Run);
  ParticipantRecord& r = t.Run.RecordBuffer;
  r.LastName = "SMITH";
  r.FirstName = "ANN";
  r.ExtraInfo1 = "555-1234";
  r.ExtraInfo2 = " ";
  // In kTotalFields order, hits and misses alternate: the first four values fill row 16 and the
  // last four row 18. The hits are 3 + 12 + 5 + 9 = 29.
  const std::int16_t values[8] = {3, 1, 12, 4, 5, 5, 9, 1};
  for (int i = 0; i < 8; ++i) (r.*kTotalFields[i]) = values[i];
  t.Keys.Type("N");
  ASSERT_NO_THROW(ShowParticipant(t.Run));
  EXPECT_EQ(t.Run.LastKey, 'N');
  // A reference to the live screen, so the checks after the second ShowParticipant see the redrawn
  // values.
  const TextScreen& s = t.Screen();
  EXPECT_EQ(Row(s, 1, 20, 58), "Individual Pool Participant Information");
  EXPECT_EQ(Row(s, 4, 20, 56), "Last/Code Name:  SMITH_______________");
  EXPECT_EQ(Row(s, 8, 17, 61), "Other Information:  555-1234_________________");
  EXPECT_EQ(Row(s, 16, 1, 77), "Col. - Hit:   3     Miss:   1   0.750         Hit:  12     Miss:   4    0.750");
  EXPECT_EQ(Row(s, 18, 1, 77), "Pro. - Hit:   5     Miss:   5   0.500         Hit:   9     Miss:   1    0.900");
  // 40 games, 29 hits, 11 misses.
  EXPECT_EQ(Row(s, 12, 7, 72), "TOTALS - Games:  40      Hits:  29      Misses:  11      PC: 0.725");
  EXPECT_EQ(RowAttrs(s, 4, 37, 37)[0], MakeAttr(Yellow, Blue));
  EXPECT_EQ(RowAttrs(s, 12, 25, 25)[0], MakeAttr(Yellow, Blue));
  EXPECT_EQ(RowAttrs(s, 4, 20, 20)[0], MakeAttr(White, Blue));

  // Every total at 32767: the sums wrap, 8 x 32767 games is -8.
  for (auto field : kTotalFields) (r.*field) = 32767;
  t.Keys.Type("y");
  ASSERT_NO_THROW(ShowParticipant(t.Run));
  EXPECT_EQ(Row(s, 12, 22, 25), "  -8");
  // 4 x 32767 = 131068, which is 4 short of 2 x 65536 and so wraps to -4.
  EXPECT_EQ(Row(s, 12, 37, 40), "  -4");
  EXPECT_EQ(Row(s, 12, 54, 57), "  -4");
  // The PC is taken from the wrapped sums: -4 / -8 = 0.500.
  EXPECT_EQ(Row(s, 12, 68, 72), "0.500");
}

// One participant found with the change actions on.
class ChangeActions : public Lookup {
 protected:
  // Queues the keys up to the confirmation of SMITH, record 1, so each test adds its keys from the
  // "Make CHANGEs" question onwards. The totals 5 and 32767 are starting values for the sums: the
  // first shows plain addition, the second wraps when 1 is added.
  void SetUp() override {
    ParticipantRecord first = Person("JONES", "BOB");
    ParticipantRecord smith = Person("SMITH", "ANN");
    smith.CollegeSpreadHits = 5;
    smith.ProAbsoluteMisses = 32767;
    WriteAll({first, smith});
    original = t.FileBytes("players.fb");
    t.Run.EditAfterFind = true;
    t.Keys.Line("SMI").Type("y");
  }
  std::string Smith() const { return t.FileBytes("players.fb").substr(kRecord, kRecord); }
  // Reads the total from the file and not from t.Run.RecordBuffer, so it proves what was saved.
  // `i` is an index into kTotalFields, 0 to 7.
  std::int16_t Total(int i) const {
    ParticipantRecord r;
    std::memcpy(&r, Smith().data(), kRecord);
    return (r.*kTotalFields[i]).Get();
  }
  std::string original;
};

TEST_F(ChangeActions, NoChangesWanted) {
  t.Keys.Type("n");
  ASSERT_NO_THROW(FindParticipant(t.Run));
  EXPECT_TRUE(t.Run.FoundFlag);
  EXPECT_EQ(t.FileBytes("players.fb"), original);
}

TEST_F(ChangeActions, F10WritesTheRecordBackUnchangedAfterIgnoredKeys) {
  t.Keys.Type("y").Type("x").Scan(scan::F3).Char(key::Enter).Scan(scan::F10);
  ASSERT_NO_THROW(FindParticipant(t.Run));
  EXPECT_TRUE(t.Run.FoundFlag);
  EXPECT_EQ(t.Run.ParticipantIndex, 1);
  EXPECT_TRUE(t.Keys.WasShown("F10:RETURN - NO CHANGES"));
  EXPECT_EQ(Row(t.Screen(), 25, 3, 23), "F2:DELETE THIS PERSON");
  EXPECT_EQ(Row(t.Screen(), 25, 30, 45), "F5:UPDATE TOTALS");
  EXPECT_EQ(t.FileBytes("players.fb"), original);
  EXPECT_EQ(t.Keys.Remaining(), 0u);
}

TEST_F(ChangeActions, TotalsAddNegativeAmountsAndWrapAt16Bits) {
  // F5 asks for eight amounts in kTotalFields order. Ten lines are queued below because "abc" and
  // "40000" are refused and the second total is asked for until "4" arrives.
  t.Keys.Type("y").Scan(scan::F5);
  // Text and out-of-range numbers are asked again.
  t.Keys.Line("-2").Line("abc").Line("40000").Line("4").Line("0").Line("0").Line("0").Line("0").Line("0").Line("1");
  t.Keys.Type("y");
  ASSERT_NO_THROW(FindParticipant(t.Run));
  // 5 + -2 = 3 in the first total; in the last, 32767 + 1 wraps to -32768.
  EXPECT_EQ(Total(0), 3);
  EXPECT_EQ(Total(1), 4);
  EXPECT_EQ(Total(7), -32768);
  for (int i : {2, 3, 4, 5, 6}) EXPECT_EQ(Total(i), 0);
  // Only the totals changed.
  EXPECT_EQ(Smith().substr(0, 88), original.substr(kRecord, 88));
  EXPECT_EQ(t.FileBytes("players.fb").substr(0, kRecord), original.substr(0, kRecord));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
}

TEST_F(ChangeActions, AReadOnlyFileShowsTheFailureBoxAndStaysAsItWas) {
  t.Keys.Type("y").Scan(scan::F5);
  for (int i = 0; i < 8; ++i) t.Keys.Line("1");
  // The y asks for the save, and the blank answers the failure box that follows.
  t.Keys.Type("y").Char(' ');
  {
    // Lives only for the lookup, so the file is read-only just while the save is tried.
    test::ReadOnlyFile readOnly(t.Dir / "players.fb");
    ASSERT_NO_THROW(FindParticipant(t.Run)) << test::Dump(t.Screen());
  }
  EXPECT_TRUE(t.Keys.WasShown("The participant could not be saved:"));
  EXPECT_TRUE(t.Keys.WasShown("write players.fb: Permission denied"));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_EQ(t.FileBytes("players.fb"), original);
}

TEST_F(ChangeActions, TotalsRefusedLeaveTheRecordAndShowTheCaution) {
  t.Keys.Type("y").Scan(scan::F5);
  for (int i = 0; i < 8; ++i) t.Keys.Line("7");
  // The n refuses the new totals and the blank answers the caution box.
  t.Keys.Type("n").Type(" ");
  ASSERT_NO_THROW(FindParticipant(t.Run));
  EXPECT_EQ(t.FileBytes("players.fb"), original);
  EXPECT_TRUE(t.Keys.WasShown("C  A  U  T  I  O  N"));
  EXPECT_TRUE(t.Keys.WasShown("This record was NOT CHANGED."));
  EXPECT_TRUE(t.Keys.WasShown("Hit any key to continue."));
  // The screen still shows the refused sums.
  EXPECT_EQ(Row(t.Screen(), 16, 12, 15), "  12");
  EXPECT_EQ(t.Keys.Remaining(), 0u);

  // The caution box is red: stop the script while it waits.
  t.Keys.Line("SMI").Type("y").Type("y").Scan(scan::F5);
  for (int i = 0; i < 8; ++i) t.Keys.Line("7");
  t.Keys.Type("n");
  EXPECT_THROW(FindParticipant(t.Run), test::ScriptExhausted);
  EXPECT_EQ(Row(t.Screen(), 11, 36, 54), "C  A  U  T  I  O  N");
  EXPECT_EQ(RowAttrs(t.Screen(), 11, 36, 36)[0], MakeAttr(Red, LightGray));
  // The exception left FindParticipant in the middle of its dialogue, so the participant file is
  // closed here before its bytes are compared.
  t.Run.ParticipantFile.Close();
  EXPECT_EQ(t.FileBytes("players.fb"), original);
}

TEST_F(ChangeActions, DeletionRefusedAtEitherChance) {
  for (int refusedAt : {1, 2}) {
    SCOPED_TRACE(refusedAt);
    // Drops the keys SetUp queued, since each round queues its own complete script.
    t.Keys.Clear();
    t.Keys.Line("SMI").Type("y").Type("y").Scan(scan::F2);
    // For the second round a y passes the first question, so that the refusal falls on the last
    // chance.
    if (refusedAt == 2) t.Keys.Type("y");
    // Enter counts as a refusal, as only the letter Y continues the deletion. The blank answers
    // the box.
    t.Keys.Char(key::Enter).Type(" ");
    ASSERT_NO_THROW(FindParticipant(t.Run));
    // The last key wait was the box of the refused deletion.
    EXPECT_NE(t.Keys.SeenScreens().back().find("Record NOT Deleted - Hit Any Key to Continue"), std::string::npos);
    EXPECT_EQ(t.FileBytes("players.fb"), original);
    EXPECT_EQ(t.Keys.Remaining(), 0u);
  }
  EXPECT_TRUE(t.Keys.WasShown("You have chosen to delete this individual from the"));
  EXPECT_TRUE(t.Keys.WasShown("Hit the letter \"Y\" if you want to continue deletion."));
  EXPECT_TRUE(t.Keys.WasShown("S E C O N D     a n d     L A S T    C H A N C E"));
}

TEST_F(ChangeActions, DeletionConfirmedThenNeverOfferedAndTheSlotKept) {
  t.Keys.Type("y").Scan(scan::F2).Type("y").Type("Y");
  ASSERT_NO_THROW(FindParticipant(t.Run));
  std::string expected = original;
  // Deleting clears just the first byte of the record, the active flag; names and totals stay in
  // the file.
  expected[kRecord] = '\0';
  EXPECT_EQ(t.FileBytes("players.fb"), expected);
  EXPECT_FALSE(t.Keys.WasShown("Record NOT Deleted"));

  t.Keys.Line("SMI").Type(" ");
  ASSERT_NO_THROW(FindParticipant(t.Run));
  EXPECT_FALSE(t.Run.FoundFlag);

  // A new participant goes after the deleted one.
  t.Keys.Line("SMITH").Line("ANN").Line("").Line("").Type("y").Enter();
  ASSERT_NO_THROW(EnterParticipant(t.Run));
  const std::string bytes = t.FileBytes("players.fb");
  // The new record is appended as number 2 and the deleted slot is not reused, so existing
  // participants keep their index.
  ASSERT_EQ(bytes.size(), 3 * kRecord);
  EXPECT_EQ(bytes.substr(0, 2 * kRecord), expected);
  EXPECT_EQ(bytes[2 * kRecord], '\x01');
}

TEST_F(ChangeActions, WithoutEditAfterFindTheLookupOnlyConfirms) {
  // The script from SetUp ends with the confirmation, so any further question would throw.
  t.Run.EditAfterFind = false;
  ASSERT_NO_THROW(FindParticipant(t.Run));
  EXPECT_TRUE(t.Run.FoundFlag);
  EXPECT_EQ(t.Run.ParticipantIndex, 1);
  EXPECT_FALSE(t.Keys.WasShown("Make CHANGEs"));
}

}  // namespace
}  // namespace tolvar
