/*
 * Drives the directions, start-up, framed and exit pages with scripted keys and checks what is
 * left on the text screen. Each test queues its keys in a TestProgram first, because a page reads
 * them while it runs, then calls the page function with t.Run and inspects t.Screen(). A read
 * beyond the script throws ScriptExhausted: an error where a page should have returned, and a
 * means of stopping on a page where a test wants to look at it. Keys.Remaining() shows that no key
 * was left over and Keys.Shows() counts the waits, including one that throws.
 */
#include "menus/info_pages.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "screen/keys.hpp"
#include "screen/prompts.hpp"
#include "support/test_program.hpp"

namespace tolvar::test {
namespace {

constexpr std::uint8_t kNormal = 0x1F;  // white on blue
constexpr std::string_view kDirectionsPrompt =
    "  hit any key to continue with directions or \"Q\" to return to the main menu";

// A whole screen row holding only `text` from column x.
std::string OnlyText(int x, std::string_view text) {
  // Columns count from 1 and string offsets from 0, hence x - 1. OnlyText(34, "T O L V A R")
  // writes 11 characters at offset 33, columns 34 to 44. The text must end within the screen
  // width, or the row grows longer and can match no real row.
  std::string row(kScreenWidth, ' ');
  row.replace(x - 1, text.size(), text);
  return row;
}

// Nothing reaches columns 79 and 80 above the prompt row, so no line can have
// wrapped; the prompt row holds the prompt alone, in the normal colours.
void ExpectPageFits(const TextScreen& screen, int promptX, int promptY, std::string_view prompt) {
  // A prompt on row 24 lies inside this range and is skipped here, since it gets its own
  // comparison below.
  for (int y = 1; y <= 24; ++y) {
    if (y == promptY) continue;
    EXPECT_EQ(Row(screen, y, 79, 80), "  ") << "row " << y << "\n" << Dump(screen);
  }
  EXPECT_EQ(Row(screen, promptY), OnlyText(promptX, prompt)) << Dump(screen);
  EXPECT_EQ(RowAttrs(screen, promptY, promptX, promptX), std::vector<std::uint8_t>{kNormal});
  // With the prompt on row 24 the bottom row is covered by neither check above, so it must be
  // proved blank here. With the prompt on the bottom row it has already been compared.
  if (promptY != kScreenHeight) {
    EXPECT_EQ(Row(screen, kScreenHeight), std::string(kScreenWidth, ' '));
  }
}

// Counts the rows from 1 to 24 that hold anything, each comparison adding 0 or 1. A prompt on row
// 25 is not counted, but one on row 24 is.
int TextRows(const TextScreen& screen) {
  int rows = 0;
  for (int y = 1; y <= 24; ++y) rows += Row(screen, y) != std::string(kScreenWidth, ' ');
  return rows;
}

// ---------------------------------------------------------------- Directions

struct DirectionsCase {
  // Counts from 1 and is also the number of key waits expected up to and including this page.
  int Page;
  int X, Y;               // where the page's fixed line stands
  std::string_view Fixed;
};

// GoogleTest finds this overload by its argument type and uses it to name the parameter in a
// failure.
void PrintTo(const DirectionsCase& c, std::ostream* os) { *os << "page " << c.Page; }

class DirectionsPages : public ::testing::TestWithParam<DirectionsCase> {};

// Any key n-1 times, then Q: the Directions end on page n, having read no key
// more, and the page shown fits the screen with its fixed line in place.
TEST_P(DirectionsPages, QuitsAtOnceOnEachPage) {
  const DirectionsCase& c = GetParam();
  TestProgram t;
  // Alternates two unrelated keys to show that the choice of key does not matter. Page 3 gets a
  // space, then x, then the closing q, which makes three keys for three waits.
  for (int i = 1; i < c.Page; ++i) t.Keys.Char(i % 2 ? ' ' : 'x');
  // Page 12 returns on any key; on the others q works like Q.
  if (c.Page == 12) t.Keys.Enter();
  else t.Keys.Char(c.Page % 2 ? 'q' : 'Q');

  // A page that waited once more than the script allows would throw here, so this is the check for
  // reading too many keys, and the empty script below is the one for too few.
  EXPECT_NO_THROW(ShowDirections(t.Run));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_EQ(t.Keys.Shows(), c.Page);

  const TextScreen& s = t.Screen();
  // The last column is inclusive, so it is X + size - 1: for page 1 that is 34 + 10 - 1 = 43.
  EXPECT_EQ(Row(s, c.Y, c.X, c.X + static_cast<int>(c.Fixed.size()) - 1), c.Fixed) << Dump(s);
  ExpectPageFits(s, 1, 25, kDirectionsPrompt);
  // ExpectPageFits would accept a page with nothing but its prompt, so a minimum of body rows is
  // asked for as well.
  EXPECT_GE(TextRows(s), 10) << Dump(s);
}

// Parameter names must be unique and made of letters, digits or underscores, which "Page" and the
// number satisfy.
INSTANTIATE_TEST_SUITE_P(
    AllPages, DirectionsPages,
    ::testing::Values(DirectionsCase{1, 34, 6, "DIRECTIONS"},
                      DirectionsCase{2, 1, 13, "     The major sections of TOLVAR are:"},
                      DirectionsCase{3, 12, 21, "VERY FIRST THING"},
                      DirectionsCase{4, 29, 2, "The BASIC POOL Scenario"},
                      DirectionsCase{5, 3, 2, "THE COORDINATOR'S WEEK"},
                      DirectionsCase{6, 3, 2, "FILE NAMES"},
                      DirectionsCase{7, 3, 2, "EXCHANGE FILES"},
                      DirectionsCase{8, 3, 2, "OUTPUTS"},
                      DirectionsCase{9, 29, 2, "The BASICS of TOLVAR"},
                      DirectionsCase{10, 3, 2, "CHANGING A GAME DAY"},
                      DirectionsCase{11, 3, 2, "AFTER THE GAMES"},
                      DirectionsCase{12, 23, 2, "P R A C T I C E    S E S S I O N S"}),
    [](const auto& info) { return "Page" + std::to_string(info.param.Page); });

// The title is compared as a whole row, so anything else written to row 1 of the first page fails
// too.
TEST(Directions, FirstPageKeepsTheTitleHeadingAndSecondPageClearsIt) {
  TestProgram t;
  t.Keys.Type("Q");
  ShowDirections(t.Run);
  EXPECT_EQ(Row(t.Screen(), 1), OnlyText(19, "* * * * *     T  O  L  V  A  R     * * * * *"));
  EXPECT_EQ(Row(t.Screen(), 3, 12, 68), "A Program to Help Track How Individuals Make Sports Picks");

  // The first run has used up its script and left its screen behind, so the second page is reached
  // in a fresh program: the space turns page 1 and Q leaves from page 2.
  TestProgram second;
  second.Keys.Type(" Q");
  ShowDirections(second.Run);
  EXPECT_EQ(Row(second.Screen(), 1, 19, 27), "         ") << Dump(second.Screen());
}

TEST(Directions, VeryFirstThingStandsInYellowOnPageThree) {
  TestProgram t;
  t.Keys.Type("  Q");
  ShowDirections(t.Run);
  // Reads 18 cells: the 16 of the phrase in columns 12 to 27 and one neighbour on each side. The
  // neighbours must be normal, which catches yellow starting too early or running on.
  const auto attrs = RowAttrs(t.Screen(), 21, 11, 28);
  EXPECT_EQ(attrs.front(), kNormal);
  EXPECT_EQ(attrs.back(), kNormal);
  // 0x1E differs from the normal 0x1F only in the foreground half, so the blue background has to
  // stay.
  EXPECT_EQ(std::vector<std::uint8_t>(attrs.begin() + 1, attrs.end() - 1),
            std::vector<std::uint8_t>(16, 0x1E));
}

// An extended key is one key: PgDn's scan code (0x51, the code of "Q") must
// not be taken as a second key on the next page.
TEST(Directions, ExtendedKeyTurnsOnePage) {
  TestProgram t;
  // PgDn turns page 1, F1 turns page 2 and q leaves from page 3. Were the scan code read
  // separately, it would end the run on page 2 with keys still queued.
  t.Keys.Scan(scan::PgDn).Scan(scan::F1).Type("q");
  EXPECT_NO_THROW(ShowDirections(t.Run));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_EQ(t.Keys.Shows(), 3);
  EXPECT_EQ(Row(t.Screen(), 21, 12, 27), "VERY FIRST THING") << Dump(t.Screen());
}

// The date prompt sends a refused name to "the DIRECTIONS about file names":
// the FILE NAMES page must explain every reason a name is refused for.
TEST(Directions, FileNamesPageExplainsEveryRefusalOfTheDatePrompt) {
  TestProgram pages;
  // Five spaces turn pages 1 to 5, so Q is read on page 6. A page inserted before FILE NAMES needs
  // one more space here.
  pages.Keys.Type("     Q");
  ShowDirections(pages.Run);
  const std::string fileNames = Rows(pages.Screen(), 1, 24);
  // Stops the test if another page was reached, since the searches below would then say nothing
  // about file names.
  ASSERT_NE(fileNames.find("FILE NAMES"), std::string::npos) << fileNames;

  // Ties the name typed at the prompt to the message it must cause and to the words that must
  // stand on the FILE NAMES page. A new reason for refusal needs a row here.
  struct Refusal {
    std::string_view Typed, Message, Explained;
  };
  const Refusal refusals[] = {
      {"OCT 21", "Invalid File Name - SPACES were included", "no spaces"},
      {"JOE.21", "Invalid File Name - PERIODS were included", "periods"},
      {"OCT/21", "Invalid File Name - SLASHES were included", "slashes"},
      {"OCTOBER21", "Invalid File Name - More than 8 characters.", "at most 8 characters"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.Typed);
    TestProgram t;
    // The extra space answers the wait after the refusal. OCTOBER21 has 9 characters, one more
    // than allowed, and none of the other forbidden ones, so only the length can refuse it.
    t.Keys.Line(r.Typed).Type(" ");
    ASSERT_NO_THROW(AskDateName(t.Run));
    EXPECT_TRUE(t.Run.DateName.empty());
    EXPECT_TRUE(t.Keys.WasShown(r.Message));
    EXPECT_TRUE(t.Keys.WasShown("Please read the DIRECTIONS about file names."));
    EXPECT_NE(fileNames.find(r.Explained), std::string::npos) << fileNames;
  }
}

// ------------------------------------------------------------ Start-up pages

struct StartPageCase {
  // Counts from 0, so the page under test is KeysBefore + 1.
  int KeysBefore;  // keys pressed before the page is reached
  int X, Y;
  std::string_view Prompt;
};

void PrintTo(const StartPageCase& c, std::ostream* os) { *os << "start page " << c.KeysBefore + 1; }

class StartPages : public ::testing::TestWithParam<StartPageCase> {};

TEST_P(StartPages, EachPageWaitsWithItsPrompt) {
  const StartPageCase& c = GetParam();
  TestProgram t;
  for (int i = 0; i < c.KeysBefore; ++i) t.Keys.Char('x');
  // The script is one key short on purpose. For page 3 two keys are given, the third wait throws,
  // and the page is still on the screen for the checks below.
  EXPECT_THROW(ShowStartPages(t.Run), ScriptExhausted);
  EXPECT_EQ(t.Keys.Shows(), c.KeysBefore + 1);
  ExpectPageFits(t.Screen(), c.X, c.Y, c.Prompt);
  EXPECT_GE(TextRows(t.Screen()), 5) << Dump(t.Screen());
}

INSTANTIATE_TEST_SUITE_P(
    FivePages, StartPages,
    ::testing::Values(StartPageCase{0, 18, 25, "Please Hit Any Key to Continue with TOLVAR"},
                      StartPageCase{1, 28, 25, "Hit Any Key to Continue"},
                      StartPageCase{2, 28, 24, "Hit Any Key to Continue"},
                      StartPageCase{3, 28, 24, "Hit Any Key to Continue"},
                      StartPageCase{4, 28, 25, "Hit Any Key to Continue"}),
    [](const auto& info) { return "Page" + std::to_string(info.param.KeysBefore + 1); });

TEST(StartPagesRun, TitlePageHoldsNameAndRelease) {
  TestProgram t;
  // One key leaves the first start page, so the rows below are those of the second, where the
  // script runs out.
  t.Keys.Char('x');
  EXPECT_THROW(ShowStartPages(t.Run), ScriptExhausted);
  EXPECT_EQ(Row(t.Screen(), 9), OnlyText(34, "T O L V A R"));
  EXPECT_EQ(Row(t.Screen(), 11), OnlyText(33, "release  1.1"));
  EXPECT_EQ(Row(t.Screen(), 1, 19, 27), "* * * * *");
}

// Five keys, ordinary or extended, and nothing left pending for the menu.
TEST(StartPagesRun, TakeExactlyFiveKeys) {
  for (bool extended : {false, true}) {
    TestProgram t;
    for (int i = 0; i < 5; ++i) {
      if (extended) t.Keys.Scan(scan::Down);
      else t.Keys.Enter();
    }
    EXPECT_NO_THROW(ShowStartPages(t.Run));
    EXPECT_EQ(t.Keys.Remaining(), 0u);
    EXPECT_EQ(t.Keys.Shows(), 5);
    // Reads once more after the pages have returned. If only half of an extended key had been
    // taken, its scan code would come back here instead of the exception.
    EXPECT_THROW(t.Run.ReadKey(), ScriptExhausted) << "a scan code was left for the next read";
  }
}

// -------------------------------------------------------------- Framed page

TEST(FramedPage, DoubleFrameTitleAndPrompt) {
  TestProgram t;
  t.Keys.Scan(scan::Down);  // the scan code of Down is the code of "P"
  EXPECT_NO_THROW(ShowFramedPage(t.Run));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_THROW(t.Run.ReadKey(), ScriptExhausted) << "a scan code was left for the main menu";

  const TextScreen& s = t.Screen();
  // ReadCell takes the column first, while Row takes the row first. The cast makes the character
  // code compare and print as a number.
  auto at = [&](int x, int y) { return static_cast<int>(s.ReadCell(x, y).Char); };
  // These are code page 437 double-line characters: 201, 187, 200 and 188 are the corners, and 204
  // and 185 join the divider on row 5 to the sides.
  EXPECT_EQ(at(1, 1), 201);
  EXPECT_EQ(at(80, 1), 187);
  EXPECT_EQ(at(1, 24), 200);
  EXPECT_EQ(at(80, 24), 188);
  EXPECT_EQ(at(1, 5), 204);
  EXPECT_EQ(at(80, 5), 185);
  for (int y : {1, 5, 24}) EXPECT_EQ(Row(s, y, 2, 79), std::string(78, '\xCD')) << "row " << y;
  for (int y = 2; y <= 23; ++y) {
    // The ends of row 5 are the two joints checked above, not the plain side character 186.
    if (y == 5) continue;
    EXPECT_EQ(at(1, y), 186) << "row " << y;
    EXPECT_EQ(at(80, y), 186) << "row " << y;
  }
  // OnlyText builds a full row, and substr(1, 78) drops columns 1 and 80, where the frame stands,
  // to match the 78 columns read.
  EXPECT_EQ(Row(s, 3, 2, 79), OnlyText(32, "T  O  L  V  A  R").substr(1, 78));
  EXPECT_EQ(Row(s, 25), OnlyText(20, "please hit any key to continue with TOLVAR"));
  // The body stays on rows 7 to 22.
  for (int y : {6, 23}) EXPECT_EQ(Row(s, y, 2, 79), std::string(78, ' ')) << "row " << y;
  int bodyRows = 0;
  for (int y = 7; y <= 22; ++y) bodyRows += Row(s, y, 2, 79) != std::string(78, ' ');
  EXPECT_GE(bodyRows, 6) << Dump(s);
  for (int y = 1; y <= 25; ++y) {
    EXPECT_EQ(RowAttrs(s, y, 1, 80), std::vector<std::uint8_t>(80, kNormal)) << "row " << y;
  }
}

// ---------------------------------------------------------------- Exit page

TEST(ExitPage, AsteriskBoxInWhiteOnBlackWithoutAKeyWait) {
  TestProgram t;
  // Fills the screen with white on blue first, so the page can end up white on black only by
  // recolouring every cell itself.
  t.Run.Screen.SetAttr(kNormal);
  t.Run.Screen.Clear();
  EXPECT_NO_THROW(ShowExitPage(t.Run));
  EXPECT_EQ(t.Keys.Shows(), 0);

  const TextScreen& s = t.Screen();
  const std::string stars(39, '*');
  const std::string sides = "*" + std::string(37, ' ') + "*";
  // Rows leaves off trailing blanks and puts a newline between rows. Four newlines skip rows 1 to
  // 4, the box fills rows 5 to 11 from column 20, and the last 14 stand for the empty rows 12 to
  // 25, giving the 24 separators of 25 rows.
  EXPECT_EQ(Rows(s, 1, 25, 1, 80),
            "\n\n\n\n" + std::string(19, ' ') + stars + "\n" +          //
                std::string(19, ' ') + sides + "\n" +                   //
                std::string(19, ' ') + "*    Thanks for Using this Product    *\n" +
                std::string(19, ' ') + sides + "\n" +                   //
                std::string(19, ' ') + "*      from VASKORN ENTERPRISES       *\n" +
                std::string(19, ' ') + sides + "\n" +                   //
                std::string(19, ' ') + stars + std::string(14, '\n'));
  for (int y = 1; y <= 25; ++y) {
    EXPECT_EQ(RowAttrs(s, y, 1, 80), std::vector<std::uint8_t>(80, 0x0F)) << "row " << y;
  }
  EXPECT_EQ(s.CursorScreenX(), 1);
  EXPECT_EQ(s.CursorScreenY(), 25);
}

}  // namespace
}  // namespace tolvar::test
