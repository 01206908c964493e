/*
 * Plays a prepared key script to the program and turns its screen cells into text that tests can
 * compare. The adders append to one queue and return the backend, so calls chain; WaitKey and
 * PollKey both take from its front. WaitKey also stores the screen through Rows, and WasShown
 * later searches those stored texts.
 */
#include "support/scripted_backend.hpp"

#include "screen/cp437.hpp"
#include "screen/keys.hpp"

namespace tolvar::test {

ScriptedBackend& ScriptedBackend::Type(std::string_view text) {
  for (char c : text) keys_.push_back(KeyEvent::Char(static_cast<std::uint8_t>(c)));
  return *this;
}
ScriptedBackend& ScriptedBackend::Line(std::string_view text) { return Type(text).Enter(); }
ScriptedBackend& ScriptedBackend::Enter() { return Char(key::Enter); }
ScriptedBackend& ScriptedBackend::Escape() { return Char(key::Escape); }
ScriptedBackend& ScriptedBackend::Char(std::uint8_t code) {
  keys_.push_back(KeyEvent::Char(code));
  return *this;
}
ScriptedBackend& ScriptedBackend::Scan(std::uint8_t scanCode) {
  keys_.push_back(KeyEvent::Scan(scanCode));
  return *this;
}

// The screen is counted and stored before the queue is checked, so the one on which the script ran
// out is in seen_ too.
KeyEvent ScriptedBackend::WaitKey(const TextScreen& screen) {
  ++shows_;
  if (keepScreens_) seen_.push_back(Rows(screen, 1, kScreenHeight, 1, kScreenWidth));
  if (keys_.empty()) throw ScriptExhausted("the key script ran out; the screen was:\n" + Dump(screen));
  const KeyEvent e = keys_.front();
  keys_.pop_front();
  return e;
}

// Ignores the timeout and leaves shows_ and seen_ alone. An empty script here means no key was
// pressed, not a failure.
std::optional<KeyEvent> ScriptedBackend::PollKey(const TextScreen&, std::chrono::milliseconds) {
  if (keys_.empty()) return std::nullopt;
  const KeyEvent e = keys_.front();
  keys_.pop_front();
  return e;
}

// Rows are joined with '\n' and lose their trailing blanks, so text running over a row end matches
// only if written that way.
bool ScriptedBackend::WasShown(std::string_view text) const {
  for (const std::string& screen : seen_)
    if (screen.find(text) != std::string::npos) return true;
  return false;
}

bool ScriptedBackend::WasShownAtOnce(std::string_view text) const {
  for (const TextScreen& screen : shownAtOnce_)
    if (Rows(screen).find(text) != std::string::npos) return true;
  return false;
}

std::string Row(const TextScreen& screen, int y, int x1, int x2) {
  std::string out;
  for (int x = x1; x <= x2; ++x) out.push_back(static_cast<char>(screen.ReadCell(x, y).Char));
  return out;
}

std::string Rows(const TextScreen& screen, int y1, int y2, int x1, int x2) {
  std::string out;
  for (int y = y1; y <= y2; ++y) {
    std::string row = Row(screen, y, x1, x2);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
    // erased.
    row.erase(row.find_last_not_of(' ') + 1);
    if (y > y1) out.push_back('\n');
    out += row;
  }
  return out;
}

std::string Dump(const TextScreen& screen) {
  std::string out;
  for (int y = 1; y <= kScreenHeight; ++y) out += Cp437ToUtf8(Row(screen, y)) + "\n";
  return out;
}

std::vector<std::uint8_t> RowAttrs(const TextScreen& screen, int y, int x1, int x2) {
  std::vector<std::uint8_t> out;
  for (int x = x1; x <= x2; ++x) out.push_back(screen.ReadCell(x, y).Attr);
  return out;
}

std::vector<Cell> AllCells(const TextScreen& screen) {
  std::vector<Cell> cells;
  for (int y = 1; y <= kScreenHeight; ++y)
    for (int x = 1; x <= kScreenWidth; ++x) cells.push_back(screen.ReadCell(x, y));
  return cells;
}

}  // namespace tolvar::test
