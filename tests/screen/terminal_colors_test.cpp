/*
 * Checks how attribute bytes become curses colours and styles on terminals with sixteen colours,
 * eight or none. The path runs from the terminal's colour and pair counts to a ColorDepth, from
 * that to a table of colour pairs, and from an attribute byte to a CellStyle whose pair number is
 * looked up in the table. Style and table must be made for the same depth, or the number may name
 * another pair or none. The style tests compare the colours a cell ends up with, so that pairs
 * other than 0 may be renumbered freely.
 */
#include <gtest/gtest.h>

#include <set>

#include "screen/terminal_colors.hpp"
#include "screen/text_screen.hpp"

namespace tolvar {
namespace {

// Curses colour numbers, spelled out so the tests do not lean on the table
// under test.
constexpr short kCursesBlack = 0, kCursesRed = 1, kCursesGreen = 2, kCursesYellow = 3,
                kCursesBlue = 4, kCursesMagenta = 5, kCursesCyan = 6, kCursesWhite = 7;

// Both counts must suffice. Each foreground needs a pair with each of eight backgrounds, so
// sixteen colours take 16 x 8 = 128 pairs and eight take 8 x 8 = 64. Hence 16 colours with 64
// pairs fall back to Eight, and 8 colours with 63 pairs to None.
TEST(TerminalColors, DepthFollowsColoursAndPairs) {
  struct Case { bool hasColors; int colors; int pairs; ColorDepth expected; };
  const Case cases[] = {
      {true, 256, 65536, ColorDepth::Sixteen},  // xterm-256color, tmux-256color
      {true, 16, 256, ColorDepth::Sixteen},
      {true, 16, 128, ColorDepth::Sixteen},
      {true, 16, 64, ColorDepth::Eight},        // 16 colours but not enough pairs
      {true, 8, 64, ColorDepth::Eight},         // xterm, linux, screen
      {true, 8, 63, ColorDepth::None},
      {true, 0, 0, ColorDepth::None},
      {false, 8, 64, ColorDepth::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseColorDepth(c.hasColors, c.colors, c.pairs), c.expected)
        << c.colors << " colours, " << c.pairs << " pairs";
}

// Attribute colours keep blue in bit 0 and red in bit 2, curses the other way round. So 1 (blue)
// becomes 4 and 6 (brown) becomes 3, while 5 (magenta) stays 5; 8 to 15 repeat this with 8 added.
TEST(TerminalColors, ScreenColoursSwapRedAndBlueAgainstCurses) {
  const short expected[16] = {kCursesBlack, kCursesBlue, kCursesGreen, kCursesCyan,
                              kCursesRed, kCursesMagenta, kCursesYellow, kCursesWhite,
                              8 + kCursesBlack, 8 + kCursesBlue, 8 + kCursesGreen, 8 + kCursesCyan,
                              8 + kCursesRed, 8 + kCursesMagenta, 8 + kCursesYellow, 8 + kCursesWhite};
  for (int color = 0; color < 16; ++color) EXPECT_EQ(CursesColor(color), expected[color]) << color;
}

// The pair a style names, looked up in the table set up at start.
PairColors PairOf(const CellStyle& style, const std::vector<PairColors>& table) {
  for (const PairColors& pair : table)
    if (pair.Pair == style.Pair) return pair;
  // An ASSERT cannot be used in a function that returns a value. The failure is recorded and an
  // empty pair returned, so the caller's comparisons still run.
  ADD_FAILURE() << "pair " << style.Pair << " is not set up";
  return {};
}

struct StyleCase {
  const char* What;
  std::uint8_t Attr;
  short Foreground;  // curses colour the cell shows in
  short Background;
  bool Bold;
  bool Blink;
};

void ExpectStyles(ColorDepth depth, const std::vector<StyleCase>& cases) {
  const std::vector<PairColors> table = ColorPairTable(depth);
  for (const StyleCase& c : cases) {
    const CellStyle style = StyleForAttr(c.Attr, depth);
    const PairColors pair = PairOf(style, table);
    EXPECT_EQ(pair.Foreground, c.Foreground) << c.What;
    EXPECT_EQ(pair.Background, c.Background) << c.What;
    EXPECT_EQ(style.Bold, c.Bold) << c.What;
    EXPECT_EQ(style.Blink, c.Blink) << c.What;
    // With colours at hand a light background is shown by its pair; reversing as well would swap
    // the two colours.
    EXPECT_FALSE(style.Reverse) << c.What;
  }
}

TEST(TerminalColors, SixteenColourTerminalShowsBrightColoursAsThemselves) {
  ExpectStyles(ColorDepth::Sixteen, {
      {"body: white on blue", MakeAttr(White, Blue), 8 + kCursesWhite, kCursesBlue, false, false},
      {"menu letter: yellow on blue", MakeAttr(Yellow, Blue), 8 + kCursesYellow, kCursesBlue, false, false},
      {"legend: red on light gray", MakeAttr(Red, LightGray), kCursesRed, kCursesWhite, false, false},
      {"pop-up: black on light gray", MakeAttr(Black, LightGray), kCursesBlack, kCursesWhite, false, false},
      {"exit page: white on black", MakeAttr(White, Black), 8 + kCursesWhite, kCursesBlack, false, false},
      {"black on black", MakeAttr(Black, Black), kCursesBlack, kCursesBlack, false, false},
      {"brown on cyan", MakeAttr(Brown, Cyan), kCursesYellow, kCursesCyan, false, false},
      {"light red on magenta", MakeAttr(LightRed, Magenta), 8 + kCursesRed, kCursesMagenta, false, false},
      {"dark gray on green", MakeAttr(DarkGray, Green), 8 + kCursesBlack, kCursesGreen, false, false},
      {"blinking light cyan on red", static_cast<std::uint8_t>(0x80 | MakeAttr(LightCyan, Red)),
       8 + kCursesCyan, kCursesRed, false, true},
  });
}

// Eight colours leave three bits for the foreground, and bold stands in for the fourth: yellow is
// 14, 14 & 7 = 6 is curses yellow, plus bold. Dark gray on black lands on the black-on-black pair,
// where bold alone tells it from black.
TEST(TerminalColors, EightColourTerminalShowsBrightTextBoldAndDropsBrightBackgrounds) {
  ExpectStyles(ColorDepth::Eight, {
      {"body: white on blue", MakeAttr(White, Blue), kCursesWhite, kCursesBlue, true, false},
      {"menu letter: yellow on blue", MakeAttr(Yellow, Blue), kCursesYellow, kCursesBlue, true, false},
      {"legend: red on light gray", MakeAttr(Red, LightGray), kCursesRed, kCursesWhite, false, false},
      {"pop-up: black on light gray", MakeAttr(Black, LightGray), kCursesBlack, kCursesWhite, false, false},
      {"brown on cyan", MakeAttr(Brown, Cyan), kCursesYellow, kCursesCyan, false, false},
      {"dark gray on black", MakeAttr(DarkGray, Black), kCursesBlack, kCursesBlack, true, false},
      {"blinking white on red", static_cast<std::uint8_t>(0x80 | MakeAttr(White, Red)), kCursesWhite,
       kCursesRed, true, true},
  });
}

TEST(TerminalColors, EveryAttributeHasItsOwnPairWithinTheTerminalsLimits) {
  struct Case { ColorDepth depth; std::size_t pairs; int foregrounds; };
  for (const Case c : {Case{ColorDepth::Eight, 64, 8}, Case{ColorDepth::Sixteen, 128, 16}}) {
    const std::vector<PairColors> table = ColorPairTable(c.depth);
    // Must stop the test here, since front() on an empty table below would be undefined.
    ASSERT_EQ(table.size(), c.pairs);
    std::set<short> numbers;
    for (const PairColors& pair : table) {
      EXPECT_GE(pair.Pair, 0);
      EXPECT_LT(pair.Pair, static_cast<short>(c.pairs));
      numbers.insert(pair.Pair);
    }
    EXPECT_EQ(numbers.size(), c.pairs) << "pair numbers repeat";
    // Pair 0 cannot be changed with init_pair; it must be black on black,
    // the colours it is given at start.
    EXPECT_EQ(table.front(), (PairColors{0, kCursesBlack, kCursesBlack}));
    // Stops at 127 because bit 7 is blink and not part of the colours. Attribute 0x1E has
    // foreground 14 on background 1: with sixteen colours that is curses 11 on 4, with eight it is
    // 3 on 4, the same pair colours as for 0x16.
    for (int attr = 0; attr < 128; ++attr) {
      const PairColors pair = PairOf(StyleForAttr(static_cast<std::uint8_t>(attr), c.depth), table);
      const int foreground = c.foregrounds == 16 ? (attr & 0x0F) : (attr & 0x07);
      EXPECT_EQ(pair.Foreground, CursesColor(foreground)) << "attr " << attr;
      EXPECT_EQ(pair.Background, CursesColor((attr >> 4) & 0x07)) << "attr " << attr;
    }
  }
}

TEST(TerminalColors, WithoutColoursLightBackgroundsAreReversed) {
  struct Case { std::uint8_t attr; bool bold; bool reverse; };
  const Case cases[] = {
      {MakeAttr(White, Blue), true, false},
      {MakeAttr(LightGray, Black), false, false},
      {MakeAttr(Black, LightGray), false, true},
      {MakeAttr(Red, LightGray), false, true},
      {MakeAttr(Yellow, LightGray), true, true},
  };
  for (const Case& c : cases) {
    const CellStyle style = StyleForAttr(c.attr, ColorDepth::None);
    // Without colours the table is empty, so PairOf would report a failure; the style is checked
    // directly. The int() keeps the byte from being printed as a character.
    EXPECT_EQ(style.Pair, 0) << int(c.attr);
    EXPECT_EQ(style.Bold, c.bold) << int(c.attr);
    EXPECT_EQ(style.Reverse, c.reverse) << int(c.attr);
  }
  EXPECT_TRUE(ColorPairTable(ColorDepth::None).empty());
}

}  // namespace
}  // namespace tolvar
