// Turns what curses' get_wch reads into the key presses the program knows:
// function and cursor keys as their scan codes, typed characters as code
// page 437 codes.
#pragma once

#include <cstdint>
#include <optional>

#include "screen/keys.hpp"

namespace tolvar {

// `isKeyCode` is true when get_wch returned KEY_CODE_YES (`code` is a curses
// KEY_ value), false for a typed character (`code` is its Unicode value).
// None for what the program has no key for: KEY_RESIZE, mouse events, keys
// without a scan code and characters code page 437 lacks.
std::optional<KeyEvent> DecodeCursesKey(bool isKeyCode, std::uint32_t code);

}  // namespace tolvar
