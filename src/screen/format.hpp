// Formatted output shared by the screen and the printer: values right-aligned
// in a width, printed whole when longer than it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvar {

std::string RightAlign(std::string_view text, int width);
std::string RightAlign(long long value, int width);
// The same, appended to `out` (no string of their own, for the loops
// that format tens of thousands of lines).
void AppendRightAligned(std::string& out, std::string_view text, int width);
void AppendRightAligned(std::string& out, long long value, int width);

// A real with the given number of decimals, rounded on the exact binary
// value with a 5 in the next digit rounding away from zero (0.0625 with 3
// decimals is 0.063; plain printf rounds it to even). Right-aligned in width.
std::string FormatReal(double value, int width, int decimals);

// numerator / denominator with the given decimals, rounded half up on the
// exact quotient (1/16 is 0.063, 2/3 is 0.667). A zero denominator counts
// as 1. Right-aligned in width.
std::string FormatRatio(long long numerator, long long denominator, int width, int decimals);
void AppendRatio(std::string& out, long long numerator, long long denominator, int width, int decimals);

// Upper case for the letters a..z only; every other byte stays.
std::string UpperCase(std::string_view text);
// True when the two texts differ at most in the case of the letters a..z,
// as the pool's file names are compared.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);
// The same for one key code, as a menu or a question reads a typed letter.
constexpr char UpperKey(std::uint8_t code) {
  return code >= 'a' && code <= 'z' ? static_cast<char>(code - 'a' + 'A') : static_cast<char>(code);
}

}  // namespace tolvar
