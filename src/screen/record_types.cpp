#include "screen/record_types.hpp"

#include <bit>
#include <cmath>

namespace tolvar {

namespace {
constexpr int kBias = 129;
constexpr int kFractionBits = 39;
}  // namespace

double Real6::ToDouble() const {
  const int exponent = Bytes[0];
  if (exponent == 0) return 0.0;
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | Bytes[i];
  const std::uint64_t sign = (fraction >> kFractionBits) & 1U;
  fraction &= (std::uint64_t{1} << kFractionBits) - 1;
  // The same number as a double, bit for bit: every exponent 1..255 is a
  // normal double exponent, and the 39 fraction bits fit in its 52.
  const std::uint64_t bits = (sign << 63) |
                             (static_cast<std::uint64_t>(exponent - kBias + 1023) << 52) |
                             (fraction << (52 - kFractionBits));
  return std::bit_cast<double>(bits);
}

std::optional<Real6> Real6::FromDouble(double value) {
  Real6 out{};
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0.0) return out;
  const bool negative = value < 0;
  int binaryExponent = 0;
  // |value| = m * 2^k with m in [0.5, 1), so |value| = (2m) * 2^(k - 1).
  const double m = std::frexp(std::fabs(value), &binaryExponent);
  int exponent = binaryExponent - 1 + kBias;
  auto fraction = static_cast<std::uint64_t>(
      std::llround(std::ldexp(2.0 * m - 1.0, kFractionBits)));
  if (fraction == (std::uint64_t{1} << kFractionBits)) {  // rounding carried into the exponent
    fraction = 0;
    ++exponent;
  }
  if (exponent < 1 || exponent > 255) return std::nullopt;
  if (negative) fraction |= std::uint64_t{1} << kFractionBits;
  out.Bytes[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) {
    out.Bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  return out;
}

bool Real6::IsCanonical() const {
  if (Bytes[0] != 0) return true;
  for (int i = 1; i <= 5; ++i)
    if (Bytes[i] != 0) return false;
  return true;
}

void Real6::Set(double value) { *this = FromDouble(value).value_or(Real6{}); }

}  // namespace tolvar
