#include "screen/input.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "screen/host.hpp"
#include "screen/keys.hpp"

namespace tolvar {

namespace {

// Columns from the cursor that the echo may use: up to the window's
// right edge, keeping clear of a pop-up's frame and shadow column.
int EchoRoom(const TextScreen& screen) {
  const int room = screen.Window().Width() - screen.WhereX() - 1;
  return room < 1 ? 1 : room;
}

void Echo(TextScreen& screen, int startX, int startY, int room, const std::string& line) {
  const std::string visible =
      line.size() > static_cast<std::size_t>(room) ? line.substr(line.size() - static_cast<std::size_t>(room)) : line;
  screen.GotoXY(startX, startY);
  // Cell by cell, not through the cursor: writing the window's last column
  // would wrap the cursor and, on the bottom row, scroll the window. What a
  // shorter line leaves behind is blanked, inside the room only.
  const int x = screen.CursorScreenX();
  const int y = screen.CursorScreenY();
  for (int i = 0; i < room; ++i) {
    const char ch = static_cast<std::size_t>(i) < visible.size() ? visible[i] : ' ';
    screen.WriteCell(x + i, y, Cell{static_cast<std::uint8_t>(ch), screen.Attr()});
  }
  screen.GotoXY(std::min(startX + static_cast<int>(visible.size()), screen.Window().Width()), startY);
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string ReadLine(Host& host) {
  TextScreen& screen = host.Screen;
  const int startX = screen.WhereX();
  const int startY = screen.WhereY();
  const int room = EchoRoom(screen);
  // Only what the line has drawn is repainted, so the prompt's own room is
  // left as it was until the first key.
  std::string line;
  for (;;) {
    const KeyEvent event = host.ReadKeyEvent();
    if (event.Extended) continue;
    if (event.Code == key::Enter) break;
    if (event.Code == key::Backspace || event.Code == 127) {
      if (!line.empty()) line.pop_back();
    } else if (event.Code == key::Escape) {
      line.clear();
    } else if (event.Code >= 32 && line.size() < kMaxLineLength) {
      line.push_back(static_cast<char>(event.Code));
    } else {
      continue;
    }
    Echo(screen, startX, startY, room, line);
  }
  return line;
}

std::optional<long> ParseInteger(std::string_view text) {
  text = Trim(text);
  // One sign at most: a plus is dropped only before a digit, and from_chars
  // takes a minus itself.
  if (text.size() > 1 && text.front() == '+' && text[1] >= '0' && text[1] <= '9') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseReal(std::string_view text) {
  text = Trim(text);
  std::string_view body = text;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
  bool digit = false;
  bool point = false;
  for (char c : body) {
    if (c >= '0' && c <= '9') digit = true;
    else if (c == '.' && !point) point = true;
    else return std::nullopt;
  }
  if (!digit) return std::nullopt;
  // from_chars reads the decimal point whatever the locale says.
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

namespace {

template <typename T, typename Parse>
T ReadNumber(Host& host, T min, T max, Parse parse) {
  TextScreen& screen = host.Screen;
  const int startX = screen.WhereX();
  const int startY = screen.WhereY();
  const int room = EchoRoom(screen);
  for (;;) {
    const std::string line = ReadLine(host);
    if (const auto value = parse(line); value && *value >= min && *value <= max) return *value;
    Echo(screen, startX, startY, room, "");
  }
}

}  // namespace

long ReadInteger(Host& host, long min, long max) { return ReadNumber(host, min, max, ParseInteger); }

double ReadReal(Host& host, double min, double max) { return ReadNumber(host, min, max, ParseReal); }

}  // namespace tolvar
