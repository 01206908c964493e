// Pop-up windows: a framed box with a shadow drawn over the screen. The
// cells under a box are held aside while it is open and put back exactly
// (characters and colours) when it closes; boxes nest and close in the
// reverse order of opening.
#pragma once

#include <memory>
#include <vector>

#include "screen/text_screen.hpp"

namespace tolvar {

class Host;

// The saved cells of every open pop-up window, last opened on top.
class PopupStack {
 public:
  struct Saved {
    Rect Area;                 // X1 = X, X2 = X + Width, Y1 = Y, Y2 = Y + Height
    std::vector<Cell> Cells;   // row by row, left to right; empty if memory failed
    bool CellsSaved = false;
  };

  PopupStack();
  std::size_t Depth() const { return stack_.size(); }

  // Saves the cells of `area`. When memory cannot be had even after the
  // reserve is given back, the box is recorded as unsaved: it will not be
  // drawn, so closing it has nothing to restore and the screen stays whole.
  Saved& Push(const TextScreen& screen, Rect area);
  Saved Pop();

 private:
  std::vector<Saved> stack_;
  // Memory held back at start and released when an allocation fails, so
  // the message boxes that follow can still open.
  std::unique_ptr<char[]> reserve_;
};

// Opens a box of Width x Height at (X + 1, Y) with its shadow one column to
// the left and one row below; the text window becomes the whole rectangle
// X..X + Width, Y..Y + Height, and the colours black on light gray.
void OpenPopup(Host& host, int x, int y, int width, int height);
// Closes the most recently opened box, restoring its cells; the text window
// becomes the whole screen, cursor at (1, 1); colours unchanged.
void RestorePopup(Host& host);
// Black text on light gray.
void PopupColors(Host& host);

}  // namespace tolvar
