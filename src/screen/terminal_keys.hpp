// Turns what the terminal sends into the key presses the program knows:
// function and cursor keys as their scan codes, typed characters as code
// page 437 codes.
//
// The escape sequences are read here, not by curses from the terminal
// description: terminfo lists one sequence per key, while terminals send
// others for the same key (tmux sends ESC [ 1 ~ for Home whatever TERM
// says, a VT100 description has no F5 at all). A whole sequence is read
// (CSI: ESC [ parameters final byte; SS3: ESC O letter; the Linux console's
// ESC [ [ letter) and then looked up; one the program has no key for is
// dropped whole, so its bytes never arrive as typed characters.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "screen/keys.hpp"

namespace tolvar {

// What the start of the terminal's input makes.
struct TerminalInputStep {
  // Characters taken from the front of the input. 0 only when the input
  // is the start of an escape sequence that may still go on.
  std::size_t Used = 0;
  // The key they make; none when they make no key the program knows.
  std::optional<KeyEvent> Key;
};

// The longest open escape sequence kept while waiting for its end; a
// longer one is dropped as it stands. (No key's sequence comes near it.)
inline constexpr std::size_t kMaxEscapeSequence = 256;

// Reads one key from the front of `input` (characters as the terminal sent
// them, as Unicode values; the escape sequences are plain ASCII).
// `complete` says that nothing more follows for now (the escape delay has
// passed): an open sequence is then ended as it stands (a lone Escape is
// the Escape key, a cut sequence is dropped). Escape followed at once by a
// digit is F1..F10, as it is when a person types it.
TerminalInputStep DecodeTerminalInput(std::u32string_view input, bool complete);

}  // namespace tolvar
