/*
 * Checks the conversion between double and the six-byte Real6, and the text that the number
 * formatters produce. In a Real6, byte 0 is the exponent, with 0x81 standing for 2 to the power 0,
 * and byte 5 holds the sign in its top bit above the highest fraction bits. Comparing with fixed
 * bytes catches a mistake that encoder and decoder share, which a round trip alone would hide. The
 * formatting cases centre on ties and on values just beside them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "screen/format.hpp"
#include "screen/record_types.hpp"

namespace tolvar {
namespace {

std::string Hex(const Real6& r) {
  std::string out;
  // Room for two digits, the blank and the terminating zero.
  char buf[4];
  for (auto b : r.Bytes) {
    std::snprintf(buf, sizeof buf, "%02X ", b);
    out += buf;
  }
  out.pop_back();
  return out;
}

TEST(Real6, EncodesToTheNearestFraction) {
  // 0.1 lies between two 39-bit fractions; the nearer one ends in ...CD 4C.
  const std::uint8_t tenth[6] = {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C};
  const Real6 r = *Real6::FromDouble(0.1);
  EXPECT_EQ(std::memcmp(r.Bytes, tenth, 6), 0);
}

TEST(Real6, EncodesTheKnownExamplesAndZero) {
  struct Case { double value; const char* bytes; };
  // For example, 3.5 is 1.75 times 2: the exponent byte is 0x81 + 1 = 0x82, and the fraction 0.75
  // times 128 gives 0x60 in the last byte.
  const Case cases[] = {
      {1.0, "81 00 00 00 00 00"},
      {3.5, "82 00 00 00 00 60"},
      {0.0, "00 00 00 00 00 00"},
      {-1.0, "81 00 00 00 00 80"},
      {0.5, "80 00 00 00 00 00"},
      {100.0, "87 00 00 00 00 48"},
  };
  for (const Case& c : cases) {
    const auto encoded = Real6::FromDouble(c.value);
    ASSERT_TRUE(encoded) << c.value;
    EXPECT_EQ(Hex(*encoded), c.bytes) << c.value;
    EXPECT_EQ(encoded->ToDouble(), c.value);
  }
}

TEST(Real6, EveryTypableScoreAndSpreadRoundTrips) {
  for (int tenths = -10000; tenths <= 10000; ++tenths) {
    // Scores are whole, spreads come in halves and tenths as typed.
    const double value = tenths / 10.0;
    const auto encoded = Real6::FromDouble(value);
    ASSERT_TRUE(encoded);
    // Rounding to 39 fraction bits errs by at most about 1e-12 of the value, well inside this
    // bound. For 0 the bound is 0, so the result must be exact.
    EXPECT_NEAR(encoded->ToDouble(), value, std::fabs(value) * 1e-11);
    // Multiples of five tenths are whole or half numbers, which binary holds exactly.
    if (tenths % 5 == 0) {
      EXPECT_EQ(encoded->ToDouble(), value);
    }
  }
}

TEST(Real6, RefusesWhatTheFormatCannotHold) {
  EXPECT_FALSE(Real6::FromDouble(1e40));
  EXPECT_FALSE(Real6::FromDouble(1e-40));
  EXPECT_FALSE(Real6::FromDouble(NAN));
  EXPECT_FALSE(Real6::FromDouble(INFINITY));
  // Just under the upper limit of 2 to the power 127, about 1.701e38.
  EXPECT_TRUE(Real6::FromDouble(1.7e38));
}

TEST(Real6, DecodesEveryPatternToAFiniteNumber) {
  Real6 r{};
  for (int e = 0; e < 256; e += 17) {
    for (int top = 0; top < 256; top += 51) {
      r.Bytes[0] = static_cast<std::uint8_t>(e);
      r.Bytes[5] = static_cast<std::uint8_t>(top);
      // Keeps the pattern from being all zeros, so with exponent byte 0 it is a zero with stray
      // bits and not canonical.
      r.Bytes[2] = 0xA5;
      EXPECT_TRUE(std::isfinite(r.ToDouble()));
      EXPECT_EQ(r.IsCanonical(), e != 0);
    }
  }
}

TEST(Real6, TellsAMagnitudeBelowAPowerOfTwoFromTheExponent) {
  struct Case { double value; bool below; };
  // The limit is 2 to the power 15, 32768, which itself does not count as below; the sign is
  // ignored.
  for (const Case c : {Case{0, true}, Case{1, true}, Case{-999, true}, Case{32767.5, true},
                       Case{32768, false}, Case{-32768, false}, Case{1e9, false}, Case{0.001, true}}) {
    EXPECT_EQ(Real6::FromDouble(c.value)->IsBelowPowerOfTwo(15), c.below) << c.value;
  }
  // An exponent byte 0 is the value 0, whatever the other bytes hold.
  Real6 stray{};
  stray.Bytes[3] = 1;
  stray.Bytes[5] = 0x80;
  EXPECT_TRUE(stray.IsBelowPowerOfTwo(15));
  EXPECT_EQ(stray.ToDouble(), 0.0);
}

TEST(Format, RealsRoundHalfUpOnTheExactValue) {
  struct Case { double value; int width; int decimals; const char* text; };
  const Case cases[] = {
      {0.0625, 0, 3, "0.063"},   // printf would give 0.062
      {7, 0, 1, "7.0"},
      {3.5, 5, 1, "  3.5"},
      {10, 3, 1, "10.0"},        // printed whole when longer than the width
      {0.6665, 0, 3, "0.666"},   // 0.6665 is just below in binary
      {2.5, 0, 0, "3"},
      {0.9995, 0, 3, "1.000"},   // 0.9995 is just above in binary
      {9.96, 0, 1, "10.0"},
      {-3.25, 0, 1, "-3.3"},
      {-0.04, 0, 1, "0.0"},
      {0, 6, 3, " 0.000"},
  };
  // Ties move away from zero, so -3.25 gives -3.3, and a result that rounds to zero loses its
  // minus sign.
  for (const Case& c : cases) EXPECT_EQ(FormatReal(c.value, c.width, c.decimals), c.text) << c.value;
}

TEST(Format, RatiosRoundHalfUpOnTheExactQuotient) {
  struct Case { long long n, d; const char* text; };
  const Case cases[] = {
      {1, 16, "0.063"}, {2, 3, "0.667"}, {3, 5, "0.600"}, {0, 0, "0.000"}, {3, 0, "3.000"},
      {1, 2000, "0.001"}, {1999, 2000, "1.000"}, {-3, 0, "-3.000"}, {1, -3, "-0.333"}, {5, 5, "1.000"},
  };
  // A zero denominator gives the numerator itself, so 3/0 prints as 3.000. The tie 1/2000 = 0.0005
  // goes up to 0.001.
  for (const Case& c : cases) EXPECT_EQ(FormatRatio(c.n, c.d, 0, 3), c.text) << c.n << "/" << c.d;
  EXPECT_EQ(FormatRatio(1, 3, 7, 3), "  0.333");
}

TEST(Format, RightAlignsAndUpperCasesLettersOnly) {
  EXPECT_EQ(RightAlign("AB", 5), "   AB");
  EXPECT_EQ(RightAlign("ABCDEF", 3), "ABCDEF");
  EXPECT_EQ(RightAlign(-42, 5), "  -42");
  // Byte 0x84, an accented small letter in the DOS code page, must stay as it is: only a to z
  // change.
  EXPECT_EQ(UpperCase("oct21 \x84z-"), "OCT21 \x84Z-");
}

}  // namespace
}  // namespace tolvar
