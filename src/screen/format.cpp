#include "screen/format.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tolvar {

std::string RightAlign(std::string_view text, int width) {
  std::string out;
  if (width > 0 && static_cast<int>(text.size()) < width)
    out.assign(static_cast<std::size_t>(width) - text.size(), ' ');
  out.append(text);
  return out;
}

std::string RightAlign(long long value, int width) {
  return RightAlign(std::to_string(value), width);
}

namespace {

// Rounds a non-negative decimal digit string (integer digits, then
// `fractionDigits` fraction digits) to `decimals` fraction digits, half up.
std::string RoundDecimalDigits(std::string digits, int fractionDigits, int decimals) {
  const int drop = fractionDigits - decimals;
  bool roundUp = false;
  if (drop > 0) {
    roundUp = digits[digits.size() - static_cast<std::size_t>(drop)] >= '5';
    digits.resize(digits.size() - static_cast<std::size_t>(drop));
  } else {
    digits.append(static_cast<std::size_t>(-drop), '0');
  }
  if (roundUp) {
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
  if (negative && magnitude.find_first_not_of("0.") != std::string::npos) return "-" + magnitude;
  return magnitude;
}

}  // namespace

std::string FormatReal(double value, int width, int decimals) {
  if (!std::isfinite(value)) return RightAlign("?", width);
  if (decimals < 0) decimals = 0;
  // glibc prints the exact decimal expansion of a double; 1100 fraction
  // digits hold every double's expansion in full.
  constexpr int kFractionDigits = 1100;
  std::vector<char> buffer(static_cast<std::size_t>(kFractionDigits) + 400);
  std::snprintf(buffer.data(), buffer.size(), "%.*f", kFractionDigits, std::fabs(value));
  std::string text(buffer.data());
  const auto point = text.find('.');
  std::string digits = text.substr(0, point) + text.substr(point + 1);
  return RightAlign(WithSign(value < 0, RoundDecimalDigits(digits, kFractionDigits, decimals)), width);
}

std::string FormatRatio(long long numerator, long long denominator, int width, int decimals) {
  if (denominator == 0) denominator = 1;
  if (decimals < 0) decimals = 0;
  const bool negative = (numerator < 0) != (denominator < 0) && numerator != 0;
  const unsigned long long n = static_cast<unsigned long long>(std::llabs(numerator));
  const unsigned long long d = static_cast<unsigned long long>(std::llabs(denominator));
  unsigned long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // round(n / d * scale), half up, in whole numbers: the figures the
  // program divides (hits and misses) are far from overflowing this.
  const unsigned long long scaled = (2 * n * scale + d) / (2 * d);
  std::string digits = std::to_string(scaled % scale);
  std::string text = std::to_string(scaled / scale);
  if (decimals > 0) text += "." + std::string(static_cast<std::size_t>(decimals) - digits.size(), '0') + digits;
  return RightAlign(WithSign(negative, std::move(text)), width);
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace tolvar
