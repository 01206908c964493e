#include "screen/record_types.hpp"

#include <cmath>

namespace tolvar {

namespace {
constexpr int kBias = Real6::kBias;
constexpr int kFractionBits = Real6::kFractionBits;
}  // namespace

std::optional<Real6> Real6::FromDouble(double value) {
  Real6 out{};
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0.0) return out;
  const bool negative = value < 0;
  int binaryExponent = 0;
  // |value| = m * 2^k with m in [0.5, 1), so |value| = (2m) * 2^(k - 1).
  const double m = std::frexp(std::fabs(value), &binaryExponent);
  // For 10.0, frexp gives 0.625 and 4, so the exponent byte is 132 and the fraction 0.25 * 2^39;
  // byte 5 becomes 0x20, or 0xA0 for -10.0.
  int exponent = binaryExponent - 1 + kBias;
  auto fraction = static_cast<std::uint64_t>(
      std::llround(std::ldexp(2.0 * m - 1.0, kFractionBits)));
  if (fraction == (std::uint64_t{1} << kFractionBits)) {  // rounding carried into the exponent
    fraction = 0;
    ++exponent;
  }
  // Tested after the rounding carry, which can lift 255 to 256; cast to a byte, that would become
  // 0, the value zero.
  if (exponent < 1 || exponent > 255) return std::nullopt;
  if (negative) fraction |= std::uint64_t{1} << kFractionBits;
  out.Bytes[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) {
    out.Bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  return out;
}

void Real6::Set(double value) { *this = FromDouble(value).value_or(Real6{}); }

}  // namespace tolvar
