// The number input over any stream of key presses: whole numbers and numbers
// with a fraction in any range. It returns the first line typed that is a
// number of the range, and takes a line as a number exactly when it is
// blanks, an optional sign, digits (and for a fraction one point), blanks.
//
// Input: a byte choosing whole or fraction, two bytes for the low end of the
// range and two for its span, then the keys. The keys end with a line
// holding the low end, so every run ends.
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.hpp"
#include "screen/input.hpp"

using namespace tolvar;

namespace {

constexpr std::size_t kHeaderBytes = 5;
constexpr std::size_t kMaxKeyBytes = 1024;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The number form of a line, with a point allowed or not.
bool IsNumberForm(std::string_view s, bool fraction) {
  s = TrimBlanks(s);
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
  bool digit = false;
  bool point = false;
  for (char c : s) {
    if (IsDigit(c)) digit = true;
    else if (c == '.' && fraction && !point) point = true;
    else return false;
  }
  return digit;
}

// The parsers take exactly the number forms, with their values.
void CheckParsers(const std::string& line) {
  const std::optional<long> whole = ParseInteger(line);
  if (whole) {
    FUZZ_CHECK(IsNumberForm(line, false));
    FUZZ_CHECK(*whole == std::strtol(line.c_str(), nullptr, 10));
  } else if (IsNumberForm(line, false)) {
    // Refused only when it does not fit.
    errno = 0;
    std::strtol(line.c_str(), nullptr, 10);
    FUZZ_CHECK(errno == ERANGE);
  }
  const std::optional<double> real = ParseReal(line);
  FUZZ_CHECK(real.has_value() == IsNumberForm(line, true));
  if (real) FUZZ_CHECK(*real == std::strtod(line.c_str(), nullptr));
}

std::string TenthsText(int tenths) {
  const int magnitude = tenths < 0 ? -tenths : tenths;
  return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHeaderBytes || size > kHeaderBytes + kMaxKeyBytes) return 0;
  const bool fraction = data[0] & 1;
  const int low = static_cast<std::int16_t>(data[1] | (data[2] << 8));
  const int span = data[3] | (data[4] << 8);

  std::vector<KeyEvent> keys = fuzz::KeysFromBytes(data + kHeaderBytes, size - kHeaderBytes);
  // Whatever is left half typed is cleared, then the low end is typed.
  keys.push_back(KeyEvent::Char(key::Enter));
  keys.push_back(KeyEvent::Char(key::Escape));
  for (char c : fraction ? TenthsText(low) : std::to_string(low)) keys.push_back(KeyEvent::Char(static_cast<std::uint8_t>(c)));
  keys.push_back(KeyEvent::Char(key::Enter));

  fuzz::KeyboardRun t;
  fuzz::AddKeys(t.Keys, keys);
  t.Run.Screen.GotoXY(10, 10);

  // The first line that is a number of the range is the one returned.
  const double min = fraction ? low / 10.0 : low;
  const double max = fraction ? (low + span) / 10.0 : low + span;
  std::size_t at = 0;
  double expected = min;
  for (;;) {
    const fuzz::TypedLine line = fuzz::TypeLine(keys, at);
    FUZZ_CHECK(line.Ended);
    at += line.KeysUsed;
    CheckParsers(line.Text);
    const std::optional<double> value =
        fraction ? ParseReal(line.Text) : std::optional<double>(ParseInteger(line.Text));
    if (value && *value >= min && *value <= max) {
      expected = *value;
      break;
    }
  }

  const double got = fraction ? ReadReal(t.Run, min, max) : static_cast<double>(ReadInteger(t.Run, low, low + span));
  FUZZ_CHECK(got >= min && got <= max);
  FUZZ_CHECK(got == expected);
  FUZZ_CHECK(t.Keys.Remaining() == keys.size() - at);
  return 0;
}
