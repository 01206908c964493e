// Key codes as the program reads them: an ordinary key is its code page 437
// character code, an extended key is 0 followed by its scan code.
#pragma once

#include <cstdint>
#include <optional>

namespace tolvar {

namespace key {
inline constexpr std::uint8_t Backspace = 8;
inline constexpr std::uint8_t Tab = 9;
inline constexpr std::uint8_t Enter = 13;
inline constexpr std::uint8_t Escape = 27;
}  // namespace key

// Scan codes of the extended keys.
namespace scan {
inline constexpr std::uint8_t F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F,
                              F6 = 0x40, F7 = 0x41, F8 = 0x42, F9 = 0x43, F10 = 0x44,
                              F11 = 0x85, F12 = 0x86;
inline constexpr std::uint8_t Home = 0x47, Up = 0x48, PgUp = 0x49, Left = 0x4B, Right = 0x4D,
                              End = 0x4F, Down = 0x50, PgDn = 0x51, Insert = 0x52,
                              Delete = 0x53;
}  // namespace scan

// One key press as a backend delivers it.
struct KeyEvent {
  bool Extended = false;   // true: Code is a scan code
  std::uint8_t Code = 0;   // character code or scan code
  bool operator==(const KeyEvent&) const = default;

  static constexpr KeyEvent Char(std::uint8_t c) { return KeyEvent{false, c}; }
  static constexpr KeyEvent Scan(std::uint8_t s) { return KeyEvent{true, s}; }
};

// Escape followed by a digit 1..9 or 0 stands for F1..F9 or F10, for
// terminals that keep the function keys for themselves. Returns the
// function key when `next` is such a digit.
std::optional<KeyEvent> EscapeDigitAsFunctionKey(KeyEvent next);

}  // namespace tolvar
