/*
 * Turns numbers into right-aligned text and compares names without regard to case. Reals and
 * ratios are both rounded half up on exact values, reals on their full decimal digits and ratios
 * in whole numbers, so no binary rounding error creeps in on the way. Everything padded ends in
 * the text form of AppendRightAligned; the Append functions add to a caller's string, and their
 * counterparts return a new one.
 */
#include "screen/format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tolvar {

// The width is a minimum: longer text goes out whole and is never cut, and a width of zero or less
// adds no padding.
void AppendRightAligned(std::string& out, std::string_view text, int width) {
  if (width > 0 && static_cast<int>(text.size()) < width)
    out.append(static_cast<std::size_t>(width) - text.size(), ' ');
  out.append(text);
}

void AppendRightAligned(std::string& out, long long value, int width) {
  // The longest value, the lowest 64-bit number, takes 20 characters with its sign, so the
  // conversion cannot run out of room.
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  AppendRightAligned(out, std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)), width);
}

std::string RightAlign(std::string_view text, int width) {
  std::string out;
  AppendRightAligned(out, text, width);
  return out;
}

std::string RightAlign(long long value, int width) {
  std::string out;
  AppendRightAligned(out, value, width);
  return out;
}

namespace {

// Rounds a non-negative decimal digit string (integer digits, then
// `fractionDigits` fraction digits) to `decimals` fraction digits, half up.
std::string RoundDecimalDigits(std::string digits, int fractionDigits, int decimals) {
  const int drop = fractionDigits - decimals;
  bool roundUp = false;
  if (drop > 0) {
    // The first dropped digit alone decides half up. "2675" with 3 fraction digits, cut to 2,
    // drops the 5 and becomes "268", placed as 2.68.
    roundUp = digits[digits.size() - static_cast<std::size_t>(drop)] >= '5';
    digits.resize(digits.size() - static_cast<std::size_t>(drop));
  } else {
    digits.append(static_cast<std::size_t>(-drop), '0');
  }
  if (roundUp) {
    // The carry runs left over nines. "9995" cut from 3 fraction digits to 2 leaves "999", which
    // turns into "000" and then, with a 1 put in front, "1000": 10.00.
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) digits.insert(digits.begin(), '1');
    else ++digits[static_cast<std::size_t>(i)];
  }
  // Place the point and strip surplus leading zeros of the integer part.
  std::string intPart = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
  const std::string fracPart = digits.substr(intPart.size());
  const auto firstNonZero = intPart.find_first_not_of('0');
  intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);
  return decimals > 0 ? intPart + "." + fracPart : intPart;
}

std::string WithSign(bool negative, std::string magnitude) {
  // A value that rounds to zero loses its sign: -0.001 with 2 decimals gives 0.00.
  if (negative && magnitude.find_first_not_of("0.") != std::string::npos) return "-" + magnitude;
  return magnitude;
}

}  // namespace

std::string FormatReal(double value, int width, int decimals) {
  if (!std::isfinite(value)) return RightAlign("?", width);
  if (decimals < 0) decimals = 0;
  // The exact decimal expansion of the double, with a point whatever the
  // locale: 1100 fraction digits hold every double's expansion in full.
  constexpr int kFractionDigits = 1100;
  // The largest double has 309 integer digits; with the point and 1100 fraction digits that is
  // 1410 characters, within the 1500 here.
  std::vector<char> buffer(static_cast<std::size_t>(kFractionDigits) + 400);
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                     std::chars_format::fixed, kFractionDigits);
  std::string text(buffer.data(), written.ptr);
  const auto point = text.find('.');
  std::string digits = text.substr(0, point) + text.substr(point + 1);
  // Rounding follows the stored value, not the literal: 2.675 is held as slightly less, so with 2
  // decimals it gives 2.67.
  return RightAlign(WithSign(value < 0, RoundDecimalDigits(digits, kFractionDigits, decimals)), width);
}

void AppendRatio(std::string& out, long long numerator, long long denominator, int width, int decimals) {
  // A zero denominator counts as 1, so 0 out of 0 prints as zero instead of dividing by zero.
  if (denominator == 0) denominator = 1;
  // The upper limit keeps the scale within 64 bits and the fraction within the text buffer below.
  decimals = std::clamp(decimals, 0, 15);
  const unsigned long long n = static_cast<unsigned long long>(std::llabs(numerator));
  const unsigned long long d = static_cast<unsigned long long>(std::llabs(denominator));
  unsigned long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // round(n / d * scale), half up, in whole numbers: the figures the
  // program divides (hits and misses) are far from overflowing this.
  const unsigned long long scaled = (2 * n * scale + d) / (2 * d);
  // A negative quotient keeps its sign unless it rounds to zero.
  const bool negative = (numerator < 0) != (denominator < 0) && scaled != 0;
  // At most a sign, 20 digits, a point and 15 decimals: 37 characters.
  char text[48];
  char* end = text;
  if (negative) *end++ = '-';
  end = std::to_chars(end, text + sizeof text, scaled / scale).ptr;
  if (decimals > 0) {
    *end++ = '.';
    // Filled from the right so that leading zeros stay: 1/20 with 3 decimals scales to 50, written
    // as "050" after "0.".
    unsigned long long fraction = scaled % scale;
    for (int i = decimals - 1; i >= 0; --i) {
      end[i] = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    end += decimals;
  }
  AppendRightAligned(out, std::string_view(text, static_cast<std::size_t>(end - text)), width);
}

std::string FormatRatio(long long numerator, long long denominator, int width, int decimals) {
  std::string out;
  AppendRatio(out, numerator, denominator, width, decimals);
  return out;
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  // The cast keeps bytes from 128 up from turning negative where char is signed.
  for (char& c : out) c = UpperKey(static_cast<std::uint8_t>(c));
  return out;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperKey(static_cast<std::uint8_t>(a[i])) != UpperKey(static_cast<std::uint8_t>(b[i]))) return false;
  }
  return true;
}

}  // namespace tolvar
