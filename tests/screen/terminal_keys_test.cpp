#include <gtest/gtest.h>

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "screen/terminal_keys.hpp"

namespace tolvar {
namespace {

struct KeyCase {
  const char* What;
  bool IsKeyCode;
  std::uint32_t Code;
  std::optional<KeyEvent> Expected;
};

void ExpectDecodes(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    const auto got = DecodeCursesKey(c.IsKeyCode, c.Code);
    EXPECT_EQ(got.has_value(), c.Expected.has_value()) << c.What;
    if (got && c.Expected) {
      EXPECT_EQ(got->Extended, c.Expected->Extended) << c.What;
      EXPECT_EQ(int(got->Code), int(c.Expected->Code)) << c.What;
    }
  }
}

TEST(DecodeCursesKey, FunctionAndCursorKeysGiveTheirScanCodes) {
  std::vector<KeyCase> cases = {
      {"F11", true, KEY_F(11), KeyEvent::Scan(0x85)},
      {"F12", true, KEY_F(12), KeyEvent::Scan(0x86)},
      {"Home", true, KEY_HOME, KeyEvent::Scan(0x47)},
      {"Up", true, KEY_UP, KeyEvent::Scan(0x48)},
      {"PgUp", true, KEY_PPAGE, KeyEvent::Scan(0x49)},
      {"Left", true, KEY_LEFT, KeyEvent::Scan(0x4B)},
      {"Right", true, KEY_RIGHT, KeyEvent::Scan(0x4D)},
      {"End", true, KEY_END, KeyEvent::Scan(0x4F)},
      {"Down", true, KEY_DOWN, KeyEvent::Scan(0x50)},
      {"PgDn", true, KEY_NPAGE, KeyEvent::Scan(0x51)},
      {"Insert", true, KEY_IC, KeyEvent::Scan(0x52)},
      {"Delete", true, KEY_DC, KeyEvent::Scan(0x53)},
      {"keypad 7", true, KEY_A1, KeyEvent::Scan(0x47)},
      {"keypad 9", true, KEY_A3, KeyEvent::Scan(0x49)},
      {"keypad 1", true, KEY_C1, KeyEvent::Scan(0x4F)},
      {"keypad 3", true, KEY_C3, KeyEvent::Scan(0x51)},
      {"vt220 Find", true, KEY_FIND, KeyEvent::Scan(0x47)},
      {"vt220 Select", true, KEY_SELECT, KeyEvent::Scan(0x4F)},
  };
  const std::uint8_t f1ToF10[] = {0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44};
  for (int n = 1; n <= 10; ++n)
    cases.push_back({"F1..F10", true, static_cast<std::uint32_t>(KEY_F(n)), KeyEvent::Scan(f1ToF10[n - 1])});
  ExpectDecodes(cases);
}

TEST(DecodeCursesKey, EnterBackspaceAndControlKeysAreCharacters) {
  ExpectDecodes({
      {"KEY_ENTER", true, KEY_ENTER, KeyEvent::Char(13)},
      {"newline", false, '\n', KeyEvent::Char(13)},
      {"return", false, '\r', KeyEvent::Char(13)},
      {"KEY_BACKSPACE", true, KEY_BACKSPACE, KeyEvent::Char(8)},
      {"DEL", false, 127, KeyEvent::Char(8)},
      {"Ctrl-H", false, 8, KeyEvent::Char(8)},
      {"Escape stays a plain key", false, 27, KeyEvent::Char(27)},
      {"Tab", false, 9, KeyEvent::Char(9)},
      {"Ctrl-A", false, 1, KeyEvent::Char(1)},
  });
}

TEST(DecodeCursesKey, TypedCharactersBecomeCodePage437) {
  ExpectDecodes({
      {"letter", false, 'a', KeyEvent::Char('a')},
      {"digit after Escape is just a digit here", false, '0', KeyEvent::Char('0')},
      {"tilde", false, '~', KeyEvent::Char('~')},
      {"blank", false, ' ', KeyEvent::Char(' ')},
      {"e acute", false, 0x00E9, KeyEvent::Char(0x82)},
      {"u umlaut", false, 0x00FC, KeyEvent::Char(0x81)},
      {"N tilde", false, 0x00D1, KeyEvent::Char(0xA5)},
      {"pound sign", false, 0x00A3, KeyEvent::Char(0x9C)},
      {"no-break space", false, 0x00A0, KeyEvent::Char(0xFF)},
  });
}

TEST(DecodeCursesKey, WhatTheProgramHasNoKeyForIsIgnored) {
  ExpectDecodes({
      {"resize", true, KEY_RESIZE, std::nullopt},
      {"mouse", true, KEY_MOUSE, std::nullopt},
      {"F13", true, static_cast<std::uint32_t>(KEY_F(13)), std::nullopt},
      {"keypad centre", true, KEY_B2, std::nullopt},
      {"Ctrl-Space gives 0, which would read as an extended key", false, 0, std::nullopt},
      {"euro sign is not in code page 437", false, 0x20AC, std::nullopt},
      {"CJK", false, 0x4E2D, std::nullopt},
      {"C1 control", false, 0x85, std::nullopt},
      {"glyph of a control code is not typed text", false, 0x263A, std::nullopt},
  });
}

}  // namespace
}  // namespace tolvar
