// Line input with echo at the cursor, and numbers read from a line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvar {

class Host;

// The longest line the keyboard takes; a field keeps what it needs of it.
inline constexpr std::size_t kMaxLineLength = 127;

// Reads one line with echo at the cursor in the current colours: Backspace
// removes the last character, Escape clears the line, Enter ends it.
// Extended keys are ignored. The echo stays on the cursor's row inside the
// text window: a line longer than the room shows its last part.
std::string ReadLine(Host& host);

// Reads a whole number in min..max. Text that is not a number, or a number
// out of range, is wiped from the field and asked again.
long ReadInteger(Host& host, long min, long max);

// Reads a number that may have a fraction (3.5) in min..max, asked again
// like ReadInteger.
double ReadReal(Host& host, double min, double max);

// The parsing behind them: optional blanks, an optional sign, digits (and
// for a real one optional point and fraction digits); nothing else.
std::optional<long> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

}  // namespace tolvar
