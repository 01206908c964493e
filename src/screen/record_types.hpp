// Value encodings shared by every stored record: length-prefixed strings,
// little-endian 16-bit integers and the 6-byte real. Each type is a plain
// array of bytes (alignment 1), so a record made of them has no padding and
// can be read and written as one block.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace tolvar {

// A string of at most N characters: a length byte, then N character bytes in
// code page 437. Storing a value rewrites only the length byte and the value's
// own characters; the bytes after the length keep what they held.
template <std::size_t N>
struct PString {
  static_assert(N <= 255);
  static constexpr std::size_t MaxLength = N;

  std::uint8_t Length;
  char Chars[N];

  // The stored text. A length byte above N (a damaged or foreign file) is
  // never read past the field: the text is cut to N.
  std::string Str() const { return std::string(View()); }
  // The same text where it lies in the record, for the loops over every
  // record of a big file.
  std::string_view View() const { return std::string_view(Chars, std::min<std::size_t>(Length, N)); }
  // True when the length byte lies within the field.
  bool IsValid() const { return Length <= N; }

  // Stores a value, cut to N characters.
  void Assign(std::string_view text) {
    const std::size_t n = std::min(text.size(), N);
    Length = static_cast<std::uint8_t>(n);
    std::memcpy(Chars, text.data(), n);
  }
  PString& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
};

// A 16-bit signed integer, little-endian.
struct LeInt16 {
  std::uint8_t Bytes[2];

  std::int16_t Get() const {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Bytes[0] | (Bytes[1] << 8)));
  }
  void Set(std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    Bytes[0] = static_cast<std::uint8_t>(u & 0xFF);
    Bytes[1] = static_cast<std::uint8_t>(u >> 8);
  }
  LeInt16& operator=(std::int16_t value) {
    Set(value);
    return *this;
  }
};

// The 6-byte real: byte 0 the exponent biased by 129 (0 means the value 0),
// bytes 1..5 the mantissa, least significant first, with the sign in the top
// bit of byte 5. Value = (-1)^s * (1 + f / 2^39) * 2^(e - 129).
struct Real6 {
  static constexpr int kBias = 129;
  static constexpr int kFractionBits = 39;

  std::uint8_t Bytes[6];

  // The exact value. Every bit pattern decodes to a finite number. Inline:
  // the weekly calculation decodes millions of them.
  double ToDouble() const {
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

  // The encoding of a value, rounded to the 39-bit fraction; none for a value
  // the format cannot hold (not finite, or its exponent outside 1..255).
  // Zero is stored as six zero bytes.
  static std::optional<Real6> FromDouble(double value);

  // True when the bytes are what this program writes: zero is all zero
  // bytes, and any other value has a non-zero exponent.
  bool IsCanonical() const {
    return Bytes[0] != 0 || (Bytes[1] | Bytes[2] | Bytes[3] | Bytes[4] | Bytes[5]) == 0;
  }

  // True when the magnitude is below 2^bits, read off the exponent byte
  // alone (no conversion). An exponent byte 0 is the value 0 whatever the
  // other bytes hold.
  bool IsBelowPowerOfTwo(int bits) const { return Bytes[0] < 129 + bits; }

  // Stores a value that is known to fit (whole numbers, typed scores and
  // spreads); a value that does not fit stores 0.
  void Set(double value);
  Real6& operator=(double value) {
    Set(value);
    return *this;
  }
};

static_assert(sizeof(PString<7>) == 8 && alignof(PString<7>) == 1);
static_assert(sizeof(LeInt16) == 2 && alignof(LeInt16) == 1);
static_assert(sizeof(Real6) == 6 && alignof(Real6) == 1);

}  // namespace tolvar
