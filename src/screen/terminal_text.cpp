/*
 * Builds plain strings from screen cells and from a fixed notice, without touching the terminal.
 * ScreenAsText converts code page 437 characters to UTF-8 and leaves colours out. TooSmallMessage
 * passes its sentences one at a time to WrapInto, which appends to a shared list, so each sentence
 * starts on a new line.
 */
#include "screen/terminal_text.hpp"

#include <sstream>

#include "screen/cp437.hpp"

namespace tolvar {

namespace {

bool IsBlank(std::uint8_t ch) { return ch == ' ' || ch == 0; }

// Words of `text` wrapped into lines of at most `width` characters; a word
// longer than that is cut.
void WrapInto(std::vector<std::string>& lines, const std::string& text, std::size_t width) {
  std::istringstream words(text);
  std::string word;
  std::string line;
  while (words >> word) {
    // At width 4, "columns" gives the line "colu" and leaves "mns" to be placed below. The width
    // must be at least 1: at 0, erase would remove nothing and the loop would not end.
    while (word.size() > width) {
      if (!line.empty()) lines.push_back(line), line.clear();
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > width) lines.push_back(line), line.clear();
    line += line.empty() ? word : " " + word;
  }
  if (!line.empty()) lines.push_back(line);
}

}  // namespace

std::string ScreenAsText(const TextScreen& screen) {
  int lastRow = 0;
  std::vector<std::string> rows;
  for (int y = 1; y <= kScreenHeight; ++y) {
    int lastColumn = 0;
    for (int x = 1; x <= kScreenWidth; ++x)
      if (!IsBlank(screen.ReadCell(x, y).Char)) lastColumn = x;
    std::string row;
    for (int x = 1; x <= lastColumn; ++x) AppendUtf8(row, Cp437ToUnicode(screen.ReadCell(x, y).Char));
    // Blank rows are stored too, so gaps between text rows survive; only those after lastRow are
    // left out.
    if (lastColumn > 0) lastRow = y;
    rows.push_back(std::move(row));
  }
  std::string text;
  for (int y = 1; y <= lastRow; ++y) text += rows[y - 1] + '\n';
  return text;
}

std::vector<std::string> TooSmallMessage(int columns, int rows) {
  const std::size_t width = columns > 0 ? static_cast<std::size_t>(columns) : 1;
  std::vector<std::string> lines;
  WrapInto(lines, "TOLVAR needs a terminal of at least 80 columns and 25 rows.", width);
  WrapInto(lines, "This one has " + std::to_string(columns) + " columns and " + std::to_string(rows) +
                      " rows.", width);
  WrapInto(lines, "Please make the window larger.", width);
  WrapInto(lines, "Or press F10 or Ctrl-C to end TOLVAR now.", width);
  return lines;
}

}  // namespace tolvar
