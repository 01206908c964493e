// The player section menu.
#include "participants/player_section.hpp"

#include <gtest/gtest.h>

#include "participants/participant_file.hpp"
#include "participants/participant_record.hpp"
#include "screen/keys.hpp"
#include "screen/text_screen.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::Row;
using test::RowAttrs;
using test::Rows;
using test::TestProgram;

TEST(PlayerSection, MenuScreen) {
  TestProgram t;
  DrawPlayerMenu(t.Run);
  const TextScreen& s = t.Screen();
  EXPECT_EQ(Row(s, 5, 27, 51), "INDIVIDUAL PLAYER SECTION");
  EXPECT_EQ(Rows(s, 10, 18, 20, 80),
            "(I)nput - Input/Create a Player Record\n\n"
            "(C)orrect - Read/Modify Player Information\n\n"
            "(A)ll - Review All Players\n\n"
            "(O)utput - Output a File for a Player For a Date\n\n"
            "(R)ead - Read a File from a Player For a Date");
  for (int row : {10, 12, 14, 16, 18}) {
    EXPECT_EQ(RowAttrs(s, row, 21, 21)[0], MakeAttr(Yellow, Blue)) << row;
    EXPECT_EQ(RowAttrs(s, row, 22, 22)[0], MakeAttr(White, Blue)) << row;
  }
  EXPECT_EQ(Row(s, 25, 65, 74), "F10:RETURN");
  EXPECT_EQ(RowAttrs(s, 25, 65, 65)[0], MakeAttr(Red, LightGray));
}

TEST(PlayerSection, LowerCaseLettersChooseOtherKeysAreIgnoredF10Returns) {
  TestProgram t;
  InitParticipantRecord(t.Run);
  t.Run.RecordBuffer.LastName = "SMITH";
  t.WriteFile("players.fb", std::string(reinterpret_cast<const char*>(&t.Run.RecordBuffer), sizeof(ParticipantRecord)));
  t.Run.EditAfterFind = false;
  // F1, x and Enter do nothing; a reviews (N to SMITH); c looks up with the
  // change actions (N to the changes); i enters nothing; then F10.
  t.Keys.Scan(scan::F1).Type("x").Enter().Type("a").Type("n");
  t.Keys.Type("c").Line("sm").Type("y").Type("n");
  t.Keys.Type("i").Enter();
  t.Keys.Scan(scan::F10);
  ASSERT_NO_THROW(PlayerSection(t.Run));
  EXPECT_TRUE(t.Run.EditAfterFind);
  EXPECT_TRUE(t.Keys.WasShown("Make CHANGEs in this Data (Y/n)? "));
  EXPECT_TRUE(t.Keys.WasShown("Input LAST or CODE Name of Individual: "));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  // The menu is drawn again after each action.
  EXPECT_EQ(Row(t.Screen(), 5, 27, 51), "INDIVIDUAL PLAYER SECTION");
}

}  // namespace
}  // namespace tolvar
