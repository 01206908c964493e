#include <gtest/gtest.h>

#include "screen/input.hpp"
#include "screen/keys.hpp"
#include "screen/prompts.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::AllCells;
using test::Row;
using test::TestProgram;

TEST(AskDateName, AcceptsOrRejectsTypedLines) {
  struct Case {
    std::string typed;
    std::string dateName;
    std::string message;  // "" when none
  };
  const std::string spaces = "Invalid File Name - SPACES were included";
  const std::string periods = "Invalid File Name - PERIODS were included";
  const std::string tooLong = "Invalid File Name - More than 8 characters.";
  const std::string slashes = "Invalid File Name - SLASHES were included";
  const Case cases[] = {
      {"oct21", "OCT21", ""},
      {"WEEK1", "WEEK1", ""},
      {"102194", "102194", ""},
      {"21OCT94", "21OCT94", ""},
      {"ABCDEFGH", "ABCDEFGH", ""},
      {"10-21-x", "10-21-X", ""},
      {"10/21", "", slashes},
      {"10\\21", "", slashes},
      {"../X", "", periods},
      {"OCTOBER211994", "", tooLong},
      {"OCT 21", "", spaces},
      {"JOE.21", "", periods},
      {"A B.C", "", spaces},
      {"ABCDE FGHIJKLMN", "", spaces},   // 15 characters, blank among the first 12
      {"ABCDEFGHIJKLM O", "", tooLong},  // its only blank after the 12th
      {"", "", ""},
  };
  for (const Case& c : cases) {
    TestProgram t;
    t.Keys.Line(c.typed);
    if (!c.message.empty()) t.Keys.Char('x');  // the message box's key
    std::vector<Cell> before = AllCells(t.Screen());
    AskDateName(t.Run);
    EXPECT_EQ(t.Run.DateName, c.dateName) << c.typed;
    // At most one message, and only the expected one.
    for (const std::string& m : {spaces, periods, tooLong, slashes})
      EXPECT_EQ(t.Keys.WasShown(m), m == c.message) << c.typed << ": " << m;
    EXPECT_EQ(t.Keys.Remaining(), 0u) << c.typed;
    EXPECT_EQ(AllCells(t.Screen()), before) << c.typed;  // every box closed again
  }
}

TEST(AskDateName, ShowsThePromptAndTheMessageBox) {
  TestProgram t;
  // Stop at the message box to look at it: the script runs out on its key wait.
  t.Keys.Line("oct 21");
  EXPECT_THROW(AskDateName(t.Run), test::ScriptExhausted);
  EXPECT_EQ(Row(t.Screen(), 12, 18, 57), "Invalid File Name - SPACES were included");
  EXPECT_EQ(Row(t.Screen(), 13, 18, 61), "Please read the DIRECTIONS about file names.");

  TestProgram u;
  EXPECT_THROW(AskDateName(u.Run), test::ScriptExhausted);
  EXPECT_EQ(Row(u.Screen(), 20, 14, 55), "Please Input the Correct Date/File Name _ ");
  EXPECT_EQ(u.Screen().CursorScreenX(), 56);  // right after the prompt
}

TEST(AskYesNo, IgnoresEveryKeyButYAndN) {
  struct Case {
    std::uint8_t answer;
    char lastKey;
  };
  for (const Case c : {Case{'y', 'Y'}, Case{'Y', 'Y'}, Case{'n', 'N'}, Case{'N', 'N'}}) {
    TestProgram t;
    // Scan codes 0x4E (keypad +) and 0x59 are the codes of "N" and "Y": an
    // extended key is one key press, never a letter.
    t.Keys.Enter().Escape().Type("xq 1").Scan(scan::F10).Scan(scan::Down).Scan(0x4E).Scan(0x59).Char(c.answer);
    OpenPopup(t.Run, 20, 10, 40, 5);
    AskYesNo(t.Run);
    EXPECT_EQ(t.Run.LastKey, c.lastKey);
    EXPECT_EQ(t.Keys.Remaining(), 0u);
    EXPECT_EQ(t.Run.Popups.Depth(), 0u);  // AskYesNo closed the box
    EXPECT_EQ(t.Screen().Attr(), 0x1F);
  }
}

TEST(ReadLine, EditsWithBackspaceAndEscape) {
  TestProgram t;
  t.Keys.Type("abc").Char(key::Backspace).Type("d").Escape().Type("xy").Scan(scan::Left).Type("z").Enter();
  EXPECT_EQ(ReadLine(t.Run), "xyz");
  EXPECT_EQ(Row(t.Screen(), 1, 1, 4), "xyz ");
}

TEST(ReadLine, KeepsALineLongerThanItsRoomAndShowsItsEnd) {
  TestProgram t;
  OpenPopup(t.Run, 11, 17, 58, 6);
  WriteAt(t.Run, 4, 4, "Please Input the Correct Date/File Name _ ");
  const Cell frame = t.Screen().ReadCell(69, 20);
  t.Keys.Line("ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(ReadLine(t.Run), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(t.Screen().ReadCell(69, 20), frame);  // the frame is not written over
  EXPECT_EQ(Row(t.Screen(), 20, 56, 67), "IJKLMNOPQRST");
}

// The echo at a window's last column, on its bottom row: the cursor must not
// wrap, and the window must not scroll up.
TEST(ReadLine, EchoAtTheLastColumnStaysInPlace) {
  TestProgram t;
  for (int x = 1; x <= kScreenWidth; ++x) t.Run.Screen.WriteCell(x, 24, Cell{'=', 0x17});
  t.Run.Screen.SetWindow(71, 24, 80, 25);
  t.Run.Screen.GotoXY(10, 2);
  const std::vector<Cell> before = AllCells(t.Screen());
  t.Keys.Line("AB");
  EXPECT_EQ(ReadLine(t.Run), "AB");
  EXPECT_EQ(Row(t.Screen(), 24), std::string(80, '='));
  std::vector<Cell> after = AllCells(t.Screen());
  after[24 * kScreenWidth + 79] = before[24 * kScreenWidth + 79];
  EXPECT_EQ(after, before);
  EXPECT_EQ(t.Screen().ReadCell(80, 25).Char, 'B');
  EXPECT_EQ(t.Screen().CursorScreenX(), 80);
  EXPECT_EQ(t.Screen().CursorScreenY(), 25);
}

TEST(ReadNumbers, AskAgainUntilANumberInRange) {
  TestProgram t;
  t.Keys.Line("abc").Line("").Line("40000").Line("12x").Line("-32768");
  EXPECT_EQ(ReadInteger(t.Run, -32768, 32767), -32768);
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_EQ(Row(t.Screen(), 1, 1, 8), "-32768  ");  // the wrong entries were wiped

  t.Keys.Line("3.5.1").Line(".").Line("-1").Line("3.5");
  EXPECT_EQ(ReadReal(t.Run, 0, 99.9), 3.5);
  t.Keys.Line(" 7 ");
  EXPECT_EQ(ReadReal(t.Run, 0, 99.9), 7.0);
}

TEST(ParseNumbers, AcceptOnlyWholeNumbersAndDecimals) {
  EXPECT_EQ(ParseInteger("42"), 42);
  EXPECT_EQ(ParseInteger(" -7 "), -7);
  EXPECT_EQ(ParseInteger("+3"), 3);
  for (const char* bad : {"", " ", "4 2", "1e3", "0x10", "3.0", "--1", "+-1", "-+1", "+", "99999999999999999999"})
    EXPECT_FALSE(ParseInteger(bad)) << bad;
  EXPECT_EQ(ParseReal("3.5"), 3.5);
  EXPECT_EQ(ParseReal(".5"), 0.5);
  EXPECT_EQ(ParseReal("7."), 7.0);
  EXPECT_EQ(ParseReal("-2"), -2.0);
  for (const char* bad : {"", ".", "-", "1e3", "nan", "inf", "3,5", "1.2.3", "+-1", "-+1", "+"}) EXPECT_FALSE(ParseReal(bad)) << bad;
}

TEST(Keys, EscapeThenADigitIsAFunctionKey) {
  struct Case {
    std::uint8_t digit;
    std::uint8_t scanCode;
  };
  for (const Case c : {Case{'1', scan::F1}, Case{'5', scan::F5}, Case{'9', scan::F9}, Case{'0', scan::F10}}) {
    TestProgram t;
    t.Keys.Escape().Char(c.digit);
    EXPECT_EQ(t.Run.ReadKey(), 0);
    EXPECT_EQ(t.Run.ReadKey(), c.scanCode);
  }
  // Escape followed by anything else is Escape, and the other key follows.
  TestProgram t;
  t.Keys.Escape().Char('a').Escape();
  EXPECT_EQ(t.Run.ReadKey(), key::Escape);
  EXPECT_EQ(t.Run.ReadKey(), 'a');
  EXPECT_EQ(t.Run.ReadKey(), key::Escape);  // nothing followed in time
}

}  // namespace
}  // namespace tolvar
