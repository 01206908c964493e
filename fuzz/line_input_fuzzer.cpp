// The line input over any stream of key presses, at any cursor position of
// any text window: it returns the line typed up to Enter, and its echo stays
// on the cursor's row inside the room it has.
//
// Input: a byte choosing the text window (whole screen or a sub-window), four
// bytes for the window's corners, two for the cursor, then the keys.
#include <string>
#include <vector>

#include "fuzz_support.hpp"
#include "screen/input.hpp"
#include "screen/text_screen.hpp"

using namespace tolvar;

namespace {

constexpr std::size_t kHeaderBytes = 7;
// Longer key streams only repeat what shorter ones reach, more slowly.
constexpr std::size_t kMaxKeyBytes = 1024;

// A screen whose every cell differs from its neighbours, so a stray write shows.
void FillPattern(TextScreen& screen) {
  for (int y = 1; y <= kScreenHeight; ++y)
    for (int x = 1; x <= kScreenWidth; ++x)
      screen.WriteCell(x, y, Cell{static_cast<std::uint8_t>('A' + (x + 2 * y) % 26), 0x17});
}

int Pick(std::uint8_t byte, int low, int high) { return low + byte % (high - low + 1); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHeaderBytes || size > kHeaderBytes + kMaxKeyBytes) return 0;
  fuzz::KeyboardRun t;
  TextScreen& screen = t.Run.Screen;
  FillPattern(screen);
  const TextScreen before = screen;
  if (data[0] & 1) {
    const int x1 = Pick(data[1], 1, kScreenWidth);
    const int y1 = Pick(data[2], 1, kScreenHeight);
    screen.SetWindow(x1, y1, Pick(data[3], x1, kScreenWidth), Pick(data[4], y1, kScreenHeight));
  }
  const Rect window = screen.Window();
  screen.GotoXY(Pick(data[5], 1, window.Width()), Pick(data[6], 1, window.Height()));
  const int startX = screen.CursorScreenX();
  const int row = screen.CursorScreenY();
  const int room = std::max(1, window.Width() - screen.WhereX() - 1);

  std::vector<KeyEvent> keys = fuzz::KeysFromBytes(data + kHeaderBytes, size - kHeaderBytes);
  keys.push_back(KeyEvent::Char(key::Enter));
  fuzz::AddKeys(t.Keys, keys);
  const fuzz::TypedLine expected = fuzz::TypeLine(keys, 0);

  const std::string line = ReadLine(t.Run);
  FUZZ_CHECK(line == expected.Text);
  FUZZ_CHECK(t.Keys.Remaining() == keys.size() - expected.KeysUsed);

  // Every cell but the room after the cursor is as it was; the room shows
  // the line's last part once a key was echoed.
  for (int y = 1; y <= kScreenHeight; ++y) {
    for (int x = 1; x <= kScreenWidth; ++x) {
      if (y == row && x >= startX && x < startX + room) continue;
      FUZZ_CHECK(screen.ReadCell(x, y) == before.ReadCell(x, y));
    }
  }
  if (expected.Echoed) {
    const std::size_t shown = std::min(line.size(), static_cast<std::size_t>(room));
    const std::string visible = line.substr(line.size() - shown);
    for (int i = 0; i < room; ++i) {
      const std::uint8_t want = i < static_cast<int>(shown) ? static_cast<std::uint8_t>(visible[i]) : ' ';
      FUZZ_CHECK(screen.ReadCell(startX + i, row).Char == want);
    }
  }
  return 0;
}
