// The entry form and the review of all participants.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "participants/participant_entry.hpp"
#include "pool/participant_file.hpp"
#include "pool/participant_record.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::Row;
using test::TestProgram;

// Used both to cut the file into records and to write them, so the tests follow the size of the
// record type.
constexpr std::size_t kRecord = sizeof(ParticipantRecord);

std::vector<ParticipantRecord> Records(const TestProgram& t) {
  const std::string bytes = t.FileBytes("players.fb");
  // The division rounds down, so a tail shorter than a record is left out, and the copy takes
  // exactly the bytes of the whole records.
  std::vector<ParticipantRecord> records(bytes.size() / kRecord);
  std::memcpy(records.data(), bytes.data(), records.size() * kRecord);
  return records;
}

// The screen at the first key wait whose screen holds `text`.
std::string ScreenWith(const TestProgram& t, const std::string& text) {
  for (const std::string& screen : t.Keys.SeenScreens())
    if (screen.find(text) != std::string::npos) return screen;
  // Callers search the returned screen again, so an empty string makes their check fail with a
  // message instead of stopping the test here.
  return "";
}

TEST(Entry, FormShowsTheWholeNameAndStoresTheFieldSizes) {
  TestProgram t;
  // The last name has 20 letters, which the form shows in full. The record field holds 15, so the
  // letters P to T are missing from the stored name.
  t.Keys.Line("Abcdefghijklmnopqrst").Line("").Line("").Line("x@y.com").Type("y").Enter();
  ASSERT_NO_THROW(EnterParticipant(t.Run));
  const std::string screen = ScreenWith(t, "Is this Information CORRECT (Y/n)? ");
  EXPECT_NE(screen.find("Last/Code Name:  ABCDEFGHIJKLMNOPQRST"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Other Information:  X@Y.COM"), std::string::npos) << screen;

  const auto records = Records(t);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].LastName.Str(), "ABCDEFGHIJKLMNO");
  // Empty optional fields are one blank, never empty.
  EXPECT_EQ(records[0].FirstName.Str(), " ");
  EXPECT_EQ(records[0].ExtraInfo1.Str(), " ");
  EXPECT_EQ(records[0].ExtraInfo2.Str(), "X@Y.COM");
  EXPECT_EQ(t.Keys.Remaining(), 0u);
}

// Nothing compares a new name with those in the file, so SMITH, ANN is stored twice, once from
// each accepted form.
TEST(Entry, RefusedFormStartsAgainEmptyAndTheSameNameMayComeTwice) {
  TestProgram t;
  t.Keys.Line("WRONG").Line("A").Line("").Line("").Type("n");
  t.Keys.Line("smith").Line("ann").Line("").Line("").Type("Y");
  t.Keys.Line("SMITH").Line("ANN").Line("").Line("").Type("y");
  t.Keys.Enter();
  ASSERT_NO_THROW(EnterParticipant(t.Run));
  const auto records = Records(t);
  ASSERT_EQ(records.size(), 2u);
  for (const ParticipantRecord& r : records) {
    EXPECT_EQ(r.LastName.Str(), "SMITH");
    EXPECT_EQ(r.FirstName.Str(), "ANN");
    EXPECT_EQ(r.Active, 1);
  }
  // After N the form was drawn again without the refused values.
  const auto& seen = t.Keys.SeenScreens();
  // Finds the first screen that asks for confirmation, the one answered with n. The screen after
  // it is the first wait of the new form, which must be empty and ask for the last name again.
  std::size_t refused = 0;
  while (seen[refused].find("Is this Information CORRECT") == std::string::npos) ++refused;
  EXPECT_EQ(seen[refused + 1].find("WRONG"), std::string::npos);
  EXPECT_NE(seen[refused + 1].find("Input LAST or CODE Name of Individual: "), std::string::npos);
  EXPECT_NE(seen[refused + 1].find("Just hit the ENTER key to get out of this screen."), std::string::npos);
}

TEST(Entry, EmptyLastNameWritesNothing) {
  TestProgram t;
  t.Keys.Enter();
  ASSERT_NO_THROW(EnterParticipant(t.Run));
  // Leaving at the first question must not even create the file.
  EXPECT_FALSE(std::filesystem::exists(t.Dir / "players.fb"));
}

// Write builds a participant file from names and active marks, and Shown recovers from the
// recorded screens which people were presented and in what order.
class Review : public ::testing::Test {
 protected:
  void Write(const std::vector<std::pair<std::string, bool>>& people) {
    std::string bytes;
    for (const auto& [name, active] : people) {
      // The same buffer serves for each person, so it is reset each time to keep the other fields
      // in a known state.
      InitParticipantRecord(t.Run);
      t.Run.RecordBuffer.LastName = name;
      t.Run.RecordBuffer.Active = active ? 1 : 0;
      bytes.append(reinterpret_cast<const char*>(&t.Run.RecordBuffer), kRecord);
    }
    t.WriteFile("players.fb", bytes);
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const std::string& screen : t.Keys.SeenScreens()) {
      const auto at = screen.find("Last/Code Name:  ");
      // Screens without the name label, such as a menu or a message, present nobody and are passed
      // over.
      if (at == std::string::npos) continue;
      // The label with its two blanks is 17 characters long. The name follows it and ends at the
      // first underscore, which the form uses to fill up the field.
      const std::string rest = screen.substr(at + 17);
      names.push_back(rest.substr(0, rest.find('_')));
    }
    return names;
  }
  TestProgram t;
};

TEST_F(Review, ShowsActiveParticipantsForwardUntilYes) {
  Write({{"ADAMS", true}, {"BAKER", false}, {"CLARK", true}, {"DAVIS", true}});
  const std::string before = t.FileBytes("players.fb");
  // The n moves from ADAMS to CLARK, passing over the inactive BAKER, and the y stops there, so
  // DAVIS is not shown.
  t.Keys.Type("n").Type("y");
  ASSERT_NO_THROW(ReviewAllParticipants(t.Run));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"ADAMS", "CLARK"}));
  EXPECT_TRUE(t.Run.FoundFlag);
  // Reviewing only reads: the file has to be the same byte for byte.
  EXPECT_EQ(t.FileBytes("players.fb"), before);
}

TEST_F(Review, EndsAfterTheLastActiveParticipant) {
  Write({{"ADAMS", true}, {"BAKER", false}});
  // ADAMS is the last active person, so the n ends the review without another wait, and the flag
  // stays false because nobody was chosen.
  t.Keys.Type("n");
  ASSERT_NO_THROW(ReviewAllParticipants(t.Run));
  EXPECT_EQ(Shown(), std::vector<std::string>{"ADAMS"});
  EXPECT_FALSE(t.Run.FoundFlag);
}

TEST_F(Review, NothingActiveOrNoFileShowsNothing) {
  // This has to run before Write creates the file. No keys are queued in this test, so a single
  // wait in either call would throw.
  ASSERT_NO_THROW(ReviewAllParticipants(t.Run));  // no file yet
  EXPECT_FALSE(std::filesystem::exists(t.Dir / "players.fb"));
  Write({{"BAKER", false}});
  ASSERT_NO_THROW(ReviewAllParticipants(t.Run));
  EXPECT_TRUE(t.Keys.SeenScreens().empty());
}

}  // namespace
}  // namespace tolvar
