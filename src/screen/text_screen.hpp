// The 80 x 25 text screen: cells of a code page 437 character and a colour
// attribute, a text window to which the cursor is relative, and the current
// colours. Plain memory; a backend shows it on a device.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tolvar {

inline constexpr int kScreenWidth = 80;
inline constexpr int kScreenHeight = 25;

// Colour numbers of the text screen.
enum Color : std::uint8_t {
  Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6, LightGray = 7,
  DarkGray = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11, LightRed = 12,
  LightMagenta = 13, Yellow = 14, White = 15,
};

// Attribute byte: bits 0-3 foreground, bits 4-6 background, bit 7 blink.
constexpr std::uint8_t MakeAttr(int foreground, int background) {
  return static_cast<std::uint8_t>((foreground & 0x0F) | ((background & 0x07) << 4));
}

struct Cell {
  std::uint8_t Char = ' ';
  std::uint8_t Attr = MakeAttr(LightGray, Black);
  bool operator==(const Cell&) const = default;
};

struct Rect {
  int X1 = 1, Y1 = 1, X2 = kScreenWidth, Y2 = kScreenHeight;
  int Width() const { return X2 - X1 + 1; }
  int Height() const { return Y2 - Y1 + 1; }
  bool operator==(const Rect&) const = default;
};

class TextScreen {
 public:
  TextScreen();

  // Text window in screen coordinates; an invalid rectangle is ignored.
  // The cursor goes to the window's top left.
  void SetWindow(int x1, int y1, int x2, int y2);
  const Rect& Window() const { return window_; }

  // Blanks in the current colours over the whole window; cursor to (1, 1).
  void Clear();
  // Blanks from the cursor to the window's right edge; the cursor stays.
  void ClearToEndOfLine();

  // Cursor in window coordinates; a position outside the window is ignored.
  void GotoXY(int x, int y);
  int WhereX() const { return cursorX_; }
  int WhereY() const { return cursorY_; }
  // Cursor in screen coordinates, for a backend.
  int CursorScreenX() const { return window_.X1 + cursorX_ - 1; }
  int CursorScreenY() const { return window_.Y1 + cursorY_ - 1; }

  // Writes code page 437 text at the cursor in the current colours. The
  // cursor advances, wraps past the right edge and scrolls the window at its
  // bottom. CR returns to column 1, LF moves down a row, BS moves left, BEL
  // is silent; every other byte is a glyph.
  void Write(std::string_view text);
  void WriteChar(std::uint8_t ch);
  // Writes every byte as its glyph, the control codes too, wrapping and
  // scrolling like Write: for text that comes from files (a name holding a
  // line feed shows the line feed's glyph; it does not move the cursor).
  void WriteGlyphs(std::string_view text);

  void SetTextColor(int color);       // 0..15, bit 7 blink kept
  void SetBackground(int color);      // 0..7
  std::uint8_t Attr() const { return attr_; }
  void SetAttr(std::uint8_t attr) { attr_ = attr; }

  // Direct cell access in screen coordinates (1-based), independent of the
  // text window. Positions outside the screen read a blank and write nothing.
  Cell ReadCell(int x, int y) const;
  void WriteCell(int x, int y, Cell cell);

  // Bumped on every change of a cell, so a backend can skip an unchanged frame.
  std::uint64_t Revision() const { return revision_; }

 private:
  void PutGlyph(std::uint8_t ch);
  void NewLine();
  void ScrollWindowUp();

  std::array<std::array<Cell, kScreenWidth>, kScreenHeight> cells_{};
  Rect window_{};
  int cursorX_ = 1;
  int cursorY_ = 1;
  std::uint8_t attr_ = MakeAttr(LightGray, Black);
  std::uint64_t revision_ = 0;
};

}  // namespace tolvar
