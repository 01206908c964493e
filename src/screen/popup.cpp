/*
 * Opens and closes framed boxes over the text screen, keeping the covered cells on a stack.
 * OpenPopup pushes the rectangle's cells before it draws anything, and RestorePopup pops the
 * latest record and writes them back. Each open therefore needs one matching restore, in reverse
 * order. A box whose cells could not be saved still gets a record, which keeps the pairing intact.
 */
#include "screen/popup.hpp"

#include <new>
#include <string>

#include "screen/host.hpp"

namespace tolvar {

namespace {
constexpr std::size_t kReserveBytes = 256 * 1024;

constexpr std::uint8_t kTopLeft = 201, kHorizontal = 205, kTopRight = 187, kVertical = 186,
                       kBottomLeft = 200, kBottomRight = 188;
}  // namespace

// Room for far more open boxes than any screen nests, taken at start, so
// recording a box never needs memory of its own.
constexpr std::size_t kRecordedBoxes = 64;

PopupStack::PopupStack() : reserve_(new (std::nothrow) char[kReserveBytes]) { stack_.reserve(kRecordedBoxes); }

PopupStack::Saved& PopupStack::Push(const TextScreen& screen, Rect area) {
  Saved saved;
  saved.Area = area;
  // The first failed allocation frees the reserve and the loop tries once more; a second failure
  // leaves CellsSaved false.
  for (int attempt = 0; attempt < 2 && !saved.CellsSaved; ++attempt) {
    try {
      if (stack_.capacity() == stack_.size()) stack_.reserve(stack_.size() * 2);
      saved.Cells.reserve(static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()));
      saved.CellsSaved = true;
    } catch (const std::bad_alloc&) {
      reserve_.reset();
    }
  }
  if (saved.CellsSaved) {
    for (int y = area.Y1; y <= area.Y2; ++y)
      for (int x = area.X1; x <= area.X2; ++x) saved.Cells.push_back(screen.ReadCell(x, y));
  }
  // The slot was made room for above, or lies within the room taken at start.
  stack_.push_back(std::move(saved));
  return stack_.back();
}

PopupStack::Saved PopupStack::Pop() {
  // The stack must not be empty here; RestorePopup checks Depth first.
  Saved top = std::move(stack_.back());
  stack_.pop_back();
  return top;
}

void PopupColors(Host& host) {
  host.Screen.SetTextColor(Black);
  host.Screen.SetBackground(LightGray);
}

void OpenPopup(Host& host, int x, int y, int width, int height) {
  TextScreen& screen = host.Screen;
  const Rect area{x, y, x + width, y + height};
  const bool saved = host.Popups.Push(screen, area).CellsSaved;

  PopupColors(host);
  if (saved) {
    // The clearing leaves out the left column and bottom row, where the shadow goes. The shadow
    // misses the top left and bottom right corners, so those two cells still show the screen
    // beneath.
    screen.SetWindow(area.X1 + 1, area.Y1, area.X2, area.Y2 - 1);
    screen.Clear();
  }
  screen.SetWindow(area.X1, area.Y1, area.X2, area.Y2);
  if (!saved) return;

  const int w = width;
  const int h = height;
  screen.GotoXY(2, 1);
  screen.WriteChar(kTopLeft);
  screen.Write(std::string(static_cast<std::size_t>(w - 2), static_cast<char>(kHorizontal)));
  screen.GotoXY(w + 1, 1);
  screen.WriteChar(kTopRight);
  for (int r = 2; r <= h; ++r) {
    screen.GotoXY(2, r);
    screen.WriteChar(kVertical);
    screen.GotoXY(w + 1, r);
    screen.WriteChar(kVertical);
  }
  screen.GotoXY(2, h);
  screen.WriteChar(kBottomLeft);
  screen.Write(std::string(static_cast<std::size_t>(w - 2), static_cast<char>(kHorizontal)));
  screen.GotoXY(w + 1, h);
  screen.WriteChar(kBottomRight);

  screen.SetBackground(Black);
  for (int r = 2; r <= h + 1; ++r) {
    screen.GotoXY(1, r);
    screen.WriteChar(' ');
  }
  // With width 56 the window has 57 columns and these 55 blanks fill columns 2 to 56. Stopping
  // short of the last column keeps the cursor from wrapping on the bottom row, which would scroll
  // the window.
  screen.GotoXY(2, h + 1);
  screen.Write(std::string(static_cast<std::size_t>(w - 1), ' '));
  screen.SetBackground(LightGray);
}

void RestorePopup(Host& host) {
  TextScreen& screen = host.Screen;
  screen.SetWindow(1, 1, kScreenWidth, kScreenHeight);
  if (host.Popups.Depth() == 0) return;
  const PopupStack::Saved top = host.Popups.Pop();
  // An unsaved record holds no cells, so the loop below would read past an empty vector.
  if (!top.CellsSaved) return;
  // Last saved first: from the bottom right back to the top left.
  auto cell = top.Cells.rbegin();
  for (int y = top.Area.Y2; y >= top.Area.Y1; --y)
    for (int x = top.Area.X2; x >= top.Area.X1; --x) screen.WriteCell(x, y, *cell++);
}

}  // namespace tolvar
