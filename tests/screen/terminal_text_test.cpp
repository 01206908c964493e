/*
 * Checks the plain-text copy of a screen and the message for a terminal that is too small. The
 * copy turns cells into UTF-8 rows, cutting blanks at row ends and empty rows after the last text,
 * but keeping empty rows above it so that text stays on its row.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "screen/terminal_text.hpp"

namespace tolvar {
namespace {

TEST(ScreenAsText, GivesRowsAsUtf8WithoutTrailingBlanksOrEmptyRows) {
  TextScreen screen;
  screen.SetAttr(MakeAttr(White, Black));
  screen.Clear();
  screen.GotoXY(3, 2);
  screen.Write("\xC9\xCD\xBB  ");     // a double-line frame's top, then blanks
  screen.GotoXY(3, 3);
  screen.Write("\xBA\x18\xBA");       // arrow up between the sides
  screen.GotoXY(1, 5);
  screen.Write("Caf\x82 \x9C" "5");  // cafe with e acute, pound sign
  screen.WriteCell(80, 5, Cell{0, MakeAttr(White, Black)});  // a zero shows as a blank
  EXPECT_EQ(ScreenAsText(screen),
            "\n"
            "  \u2554\u2550\u2557\n"
            "  \u2551\u2191\u2551\n"
            "\n"
            "Caf\u00e9 \u00a35\n");
}

TEST(ScreenAsText, KeepsTextInTheLastColumnAndRow) {
  TextScreen screen;
  screen.WriteCell(80, 25, Cell{'*', MakeAttr(White, Black)});
  const std::string text = ScreenAsText(screen);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  // The tail is 82 characters: the newline of row 24, 79 blanks, the star and its own newline.
  EXPECT_EQ(text.substr(text.size() - 82), "\n" + std::string(79, ' ') + "*\n");
}

TEST(ScreenAsText, BlankScreenGivesNothing) {
  TextScreen screen;
  EXPECT_EQ(ScreenAsText(screen), "");
}

TEST(TooSmallMessage, NamesTheSizesAndFitsTheWidth) {
  for (int columns : {80, 40, 12, 5}) {
    const std::vector<std::string> lines = TooSmallMessage(columns, 10);
    ASSERT_FALSE(lines.empty());
    std::string all;
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << line;
      // Joining the lines with blanks finds a phrase even where it was wrapped. At width 5 only
      // the lengths are checked, as "columns" alone has 7 letters.
      all += line + " ";
    }
    if (columns >= 12) {
      EXPECT_NE(all.find("80 columns and 25 rows"), std::string::npos) << all;
      EXPECT_NE(all.find(std::to_string(columns) + " columns and 10 rows"), std::string::npos) << all;
      EXPECT_NE(all.find("F10 or Ctrl-C to end TOLVAR"), std::string::npos) << all;
    }
  }
}

}  // namespace
}  // namespace tolvar
