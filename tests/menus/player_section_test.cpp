// The player section menu.
#include "menus/player_section.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "pool/participant_file.hpp"
#include "pool/participant_record.hpp"
#include "screen/data_files.hpp"
#include "screen/keys.hpp"
#include "screen/text_screen.hpp"
#include "support/day_fixture.hpp"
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
  // Rows joins the rows with newlines and leaves off trailing blanks, so each double newline is
  // one empty row between two choices.
  EXPECT_EQ(Rows(s, 10, 18, 20, 80),
            "(I)nput - Input/Create a Player Record\n\n"
            "(C)orrect - Read/Modify Player Information\n\n"
            "(A)ll - Review All Players\n\n"
            "(O)utput - Output a File for a Player For a Date\n\n"
            "(R)ead - Read a File from a Player For a Date");
  for (int row : {10, 12, 14, 16, 18}) {
    // The bracket opens in column 20, which puts the yellow letter in column 21 and the closing
    // bracket, white again, in column 22.
    EXPECT_EQ(RowAttrs(s, row, 21, 21)[0], MakeAttr(Yellow, Blue)) << row;
    EXPECT_EQ(RowAttrs(s, row, 22, 22)[0], MakeAttr(White, Blue)) << row;
  }
  EXPECT_EQ(Row(s, 25, 65, 74), "F10:RETURN");
  EXPECT_EQ(RowAttrs(s, 25, 65, 65)[0], MakeAttr(Red, LightGray));
}

// Runs one session in which each key is either ignored or starts an action that returns to the
// menu, so a key taken by the wrong screen upsets everything after it.
TEST(PlayerSection, LowerCaseLettersChooseOtherKeysAreIgnoredF10Returns) {
  TestProgram t;
  InitParticipantRecord(t.Run);
  t.Run.RecordBuffer.LastName = "SMITH";
  // The participant file is a plain run of records, so the bytes of one initialised record make a
  // valid file with one person.
  t.WriteFile("players.fb", std::string(reinterpret_cast<const char*>(&t.Run.RecordBuffer), sizeof(ParticipantRecord)));
  // Starts as false so that finding it true at the end proves the section set it.
  t.Run.EditAfterFind = false;
  // F1, x and Enter do nothing; a reviews (N to SMITH); c looks up with the
  // change actions (N to the changes); i enters nothing; then F10.
  t.Keys.Scan(scan::F1).Type("x").Enter().Type("a").Type("n");
  // The lower-case beginning "sm" is enough to find SMITH. The y confirms the person and the n
  // declines the changes.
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

// True when some screen shown at a key wait had `text` starting at column
// x of row y.
bool ShownAt(const TestProgram& t, const std::string& text, int x, int y) {
  // Searches every screen seen at a key wait, because a text shown in the middle of the session is
  // gone by its end.
  for (const std::string& screen : t.Keys.SeenScreens()) {
    std::istringstream rows(screen);
    std::string row;
    for (int i = 1; i <= y; ++i) std::getline(rows, row);
    // Stored rows have lost their trailing blanks. Padding to 80 lets a label that ends in blanks,
    // such as "First Name:  ", still match, and keeps the start position inside the string, where
    // compare would otherwise throw.
    row.resize(std::max<std::size_t>(row.size(), 80), ' ');
    if (row.compare(static_cast<std::size_t>(x - 1), text.size(), text) == 0) return true;
  }
  return false;
}

// One expected text with the column and row of its first character, both counted from 1.
struct Placed {
  const char* Text;
  int X, Y;
};

// A whole session through every screen of the section: each text appears
// exactly as the program words it, where it belongs on the screen.
TEST(PlayerSection, EveryScreenTextInPlace) {
  TestProgram t;
  // The first form is refused with n, so the same person is typed again on the next line and
  // accepted with y. The closing Enter is an empty last name, which ends the entry.
  t.Keys.Type("i").Line("smith").Line("ann").Line("555").Line("").Type("n");
  t.Keys.Line("SMITH").Line("ANN").Line("").Line("").Type("y").Enter();
  // No name begins with zz, so this brings up the message for no match, and the space answers it.
  t.Keys.Type("c").Line("zz").Type(" ");
  t.Keys.Type("c").Line("sm").Type("y").Type("y").Scan(scan::F5);
  // One amount for each of the eight questions about hits and misses, four for college and four
  // for the pros.
  for (int i = 0; i < 8; ++i) t.Keys.Line("1");
  // The n rejects the eight amounts, and the space answers the caution that the record was not
  // changed.
  t.Keys.Type("n").Type(" ");
  // The first y passes the first deletion warning, the n stops at the last chance, and the space
  // answers the message that nothing was deleted.
  t.Keys.Type("c").Line("sm").Type("y").Type("y").Scan(scan::F2).Type("y").Type("n").Type(" ");
  t.Keys.Type("a").Type("n");
  t.Keys.Scan(scan::F10);
  ASSERT_NO_THROW(PlayerSection(t.Run));

  // The order of this table does not matter, since each entry is looked up in all the screens. A
  // text listed twice must appear at both places.
  const Placed texts[] = {
      {"INDIVIDUAL PLAYER SECTION", 27, 5},
      {"F10:RETURN", 65, 25},
      {"Individual Pool Participant Information", 20, 1},
      {"Last/Code Name:  ", 20, 4},
      {"First Name:  ", 24, 6},
      {"Other Information:  ", 17, 8},
      {"Other Information:  ", 17, 10},
      {"TOTALS - Games:", 7, 12},
      {"* Picks Against SPREAD *    PC           ** ABSOLUTE Picks **       PC", 7, 14},
      {"Col. - Hit:", 1, 16},
      {"Pro. - Hit:", 1, 18},
      {"Just hit the ENTER key to get out of this screen.", 16, 21},
      {"Input LAST or CODE Name of Individual: ", 13, 9},
      {"Input FIRST Name of Individual (if any): ", 13, 11},
      {"There are two lines available to you in order to keep", 13, 20},
      {"any extra information about this individual, i.e. phone", 13, 21},
      {"Input EXTRA INFORMATION (if any): ", 13, 12},
      {"Input EXTRA INFORMATION (if any): ", 13, 14},
      {"Is this Information CORRECT (Y/n)? ", 23, 16},
      {"Input the LAST/CODE Name of the Individual _ ", 13, 20},
      {"No Match Found - Hit Any Key to Continue", 20, 20},
      {"Is this the CORRECT Individual (Y/n)? ", 21, 21},
      {"Make CHANGEs in this Data (Y/n)? ", 23, 12},
      {"F10:RETURN - NO CHANGES", 54, 25},
      {"F2:DELETE THIS PERSON", 3, 25},
      {"F5:UPDATE TOTALS", 30, 25},
      {"Input amounts to be ADDED, PCs calculated at a later time.", 12, 9},
      {"Add how many HITS to PICKS Against Spread for College: ", 4, 20},
      {"Add how many MISSES to PICKS Against Spread for College: ", 13, 20},
      {"Add how many HITS to ABSOLUTE PICKS College: ", 18, 20},
      {"Add how many MISSES to ABSOLUTE PICKS College: ", 23, 20},
      {"Add how many HITS to PICKS Against Spread for Pros: ", 4, 21},
      {"Add how many MISSES to PICKS Against Spread for Pros: ", 13, 21},
      {"Add how many HITS to ABSOLUTE PICKS Pros: ", 23, 21},
      {"Add how many MISSES to ABSOLUTE PICKS Pros: ", 27, 21},
      {"Are these CORRECT (Y/n)? ", 23, 21},
      {"C  A  U  T  I  O  N", 36, 11},
      {"This record was NOT CHANGED.", 27, 13},
      {"Hit any key to continue.", 29, 14},
      {"C  A  U  T  I  O  N", 30, 10},
      {"You have chosen to delete this individual from the", 14, 12},
      {"PLAYER file.  You will be given two chances to stop.", 14, 13},
      {"Hit the letter \"Y\" if you want to continue deletion.", 14, 14},
      {"S E C O N D     a n d     L A S T    C H A N C E", 16, 18},
      {"Hit the letter \"Y\" if you want to continue deletion.", 14, 20},
      {"Record NOT Deleted - Hit Any Key to Continue", 17, 12},
  };
  for (const Placed& p : texts) EXPECT_TRUE(ShownAt(t, p.Text, p.X, p.Y)) << p.Text << " at " << p.X << ", " << p.Y;
  EXPECT_EQ(t.Keys.Remaining(), 0u);

  // Refused totals and a refused deletion: the one record is as entered.
  const std::string bytes = t.FileBytes("players.fb");
  // Exactly one record: the refused form wrote nothing, and neither the totals nor the deletion
  // added or removed one.
  ASSERT_EQ(bytes.size(), sizeof(ParticipantRecord));
  // The first byte is the active mark, still 1 after the stopped deletion.
  EXPECT_EQ(bytes[0], '\x01');
  // The mark takes 1 byte and the five string fields, each with its length byte, take 8, 16, 11,
  // 26 and 26, so the totals begin at offset 88. They are still zero although eight ones were
  // typed.
  EXPECT_EQ(bytes.substr(88, 16), std::string(16, '\0'));
}

// Out through (O)utput and back through (R)ead: the sheet the participant
// changed lands in its own record of the day file.
TEST(PlayerSection, ASheetGoesOutAndComesBackThroughTheMenu) {
  TestProgram t;
  test::WriteParticipants(t, {test::MakeParticipant(t, "ADAMS", " ", {}), test::MakeParticipant(t, "BAKER", " ", {})});
  std::vector<GameSheetRecord> day = test::MakeDay(t, "OCT21.FB", test::ThreeGames(), {"ADAMS", "BAKER"});
  t.Run.EditAfterFind = false;  // the section sets it itself
  // BAKER is found by a lower-case name, confirmed with Y and left unchanged with N. Then come the
  // day and the name of the file to write.
  t.Keys.Type("o").Line("baker").Type("Y").Type("N").Line("oct21").Line("ann.xch").Scan(scan::F10);
  EXPECT_NO_THROW(PlayerSection(t.Run)) << test::Dump(t.Screen());
  EXPECT_TRUE(t.Keys.WasShown("Make CHANGEs in this Data (Y/n)?"));

  // The participant's side picks team 2 in game 3.
  std::string file = t.FileBytes("ann.xch");
  constexpr std::size_t kSheet = sizeof(GameSheetRecord);
  // The file holds two records. The first is the participant's sheet, the one changed below, and
  // the second goes back as it came.
  ASSERT_EQ(file.size(), 2 * kSheet);
  GameSheetRecord sheet;
  // Copies the bytes into a real record and back again instead of casting a pointer into the
  // string, which gives no promise about alignment.
  std::memcpy(&sheet, file.data(), kSheet);
  sheet.Game(3).GamePicked = 1;
  sheet.Game(3).WinnerPick = 2;
  std::memcpy(file.data(), &sheet, kSheet);
  t.WriteFile("ann.xch", file);

  // Only the file name is typed here, so the day and the person the sheet belongs to have to come
  // from the file itself.
  t.Keys.Type("r").Line("ann.xch").Scan(scan::F10);
  EXPECT_NO_THROW(PlayerSection(t.Run)) << test::Dump(t.Screen());
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  // The blank is record 0 and ADAMS is record 1, which makes BAKER record 2.
  const GameSheetRecord back = test::ReadRecord(t, "OCT21.FB", 2);
  EXPECT_EQ(std::memcmp(&back, &sheet, kSheet), 0);
  // The exchange file is removed once its sheet has been taken in.
  EXPECT_FALSE(DataFileExists(t.Dir, "ann.xch"));
}

}  // namespace
}  // namespace tolvar
