#include "screen/terminal_keys.hpp"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "screen/cp437.hpp"

namespace tolvar {

namespace {

std::optional<KeyEvent> DecodeKeyCode(std::uint32_t code) {
  const int keyCode = static_cast<int>(code);
  if (keyCode >= KEY_F(1) && keyCode <= KEY_F(10))
    return KeyEvent::Scan(static_cast<std::uint8_t>(scan::F1 + (keyCode - KEY_F(1))));
  switch (keyCode) {
    case KEY_F(11): return KeyEvent::Scan(scan::F11);
    case KEY_F(12): return KeyEvent::Scan(scan::F12);
    // The keypad keys, where a terminal reports them apart from the cursor
    // block, and the vt220 names some terminals give Home and End.
    case KEY_HOME: case KEY_A1: case KEY_FIND: return KeyEvent::Scan(scan::Home);
    case KEY_END: case KEY_C1: case KEY_SELECT: return KeyEvent::Scan(scan::End);
    case KEY_PPAGE: case KEY_A3: return KeyEvent::Scan(scan::PgUp);
    case KEY_NPAGE: case KEY_C3: return KeyEvent::Scan(scan::PgDn);
    case KEY_UP: return KeyEvent::Scan(scan::Up);
    case KEY_DOWN: return KeyEvent::Scan(scan::Down);
    case KEY_LEFT: return KeyEvent::Scan(scan::Left);
    case KEY_RIGHT: return KeyEvent::Scan(scan::Right);
    case KEY_IC: return KeyEvent::Scan(scan::Insert);
    case KEY_DC: return KeyEvent::Scan(scan::Delete);
    case KEY_BACKSPACE: return KeyEvent::Char(key::Backspace);
    case KEY_ENTER: return KeyEvent::Char(key::Enter);
    default: return std::nullopt;
  }
}

std::optional<KeyEvent> DecodeCharacter(std::uint32_t code) {
  switch (code) {
    case '\n': case '\r': return KeyEvent::Char(key::Enter);
    case 127: case 8: return KeyEvent::Char(key::Backspace);
    // Code 0 would read as the start of an extended key.
    case 0: return std::nullopt;
    default: break;
  }
  // Control keys (Escape, Tab, Ctrl with a letter) keep their codes, as
  // the keyboard gave them before.
  if (code < 0x20) return KeyEvent::Char(static_cast<std::uint8_t>(code));
  if (const auto byte = UnicodeToCp437(static_cast<char32_t>(code))) return KeyEvent::Char(*byte);
  return std::nullopt;
}

}  // namespace

std::optional<KeyEvent> DecodeCursesKey(bool isKeyCode, std::uint32_t code) {
  return isKeyCode ? DecodeKeyCode(code) : DecodeCharacter(code);
}

}  // namespace tolvar
