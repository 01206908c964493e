// A backend for tests: keys come from a script, the cells stay in memory
// for assertions. When the script runs out before the operation returns,
// the test fails with a dump of the screen instead of hanging.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "screen/backend.hpp"

namespace tolvar::test {

// Thrown when an operation wants a key the script does not have.
struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};


class ScriptedBackend final : public Backend {
 public:
  // Adds keys: every character of `text` as a typed key.
  ScriptedBackend& Type(std::string_view text);
  // Adds a typed line: the text, then Enter.
  ScriptedBackend& Line(std::string_view text);
  ScriptedBackend& Enter();
  ScriptedBackend& Escape();
  ScriptedBackend& Char(std::uint8_t code);
  ScriptedBackend& Scan(std::uint8_t scanCode);

  std::size_t Remaining() const { return keys_.size(); }
  void Clear() { keys_.clear(); }
  // How many times the screen was shown for a key wait.
  int Shows() const { return shows_; }
  // The screen's text (Rows 1..25) as it stood at each key wait, oldest first.
  const std::vector<std::string>& SeenScreens() const { return seen_; }
  // True when `text` stood on the screen at some key wait.
  bool WasShown(std::string_view text) const;
  // Whether the screens of the key waits and those shown at once are kept
  // (on unless turned off: a fuzz run of thousands of keys has no use for them).
  void KeepScreens(bool keep) { keepScreens_ = keep; }

  // The screens shown at once, without a key wait (the word of a long
  // operation while it works), oldest first: copies of the cells.
  const std::vector<TextScreen>& ShownAtOnce() const { return shownAtOnce_; }
  // True when `text` stood on one of them.
  bool WasShownAtOnce(std::string_view text) const;

  KeyEvent WaitKey(const TextScreen& screen) override;
  std::optional<KeyEvent> PollKey(const TextScreen& screen, std::chrono::milliseconds timeout) override;
  void Show(const TextScreen& screen) override {
    if (keepScreens_) shownAtOnce_.push_back(screen);
  }

 private:
  std::deque<KeyEvent> keys_;
  int shows_ = 0;
  std::vector<std::string> seen_;
  std::vector<TextScreen> shownAtOnce_;
  bool keepScreens_ = true;
};

// Rows y1..y2 joined with '\n', trailing blanks of each row removed.
std::string Rows(const TextScreen& screen, int y1 = 1, int y2 = kScreenHeight, int x1 = 1,
                 int x2 = kScreenWidth);

// Row y (1..25) of the screen as text, columns x1..x2; code page 437 bytes.
std::string Row(const TextScreen& screen, int y, int x1 = 1, int x2 = kScreenWidth);
// The whole screen as UTF-8, one line per row, for failure messages.
std::string Dump(const TextScreen& screen);
// Every attribute of row y, columns x1..x2.
std::vector<std::uint8_t> RowAttrs(const TextScreen& screen, int y, int x1, int x2);
// Every cell of the screen, row by row: what a box must give back whole.
std::vector<Cell> AllCells(const TextScreen& screen);

}  // namespace tolvar::test
