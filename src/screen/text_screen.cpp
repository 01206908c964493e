/*
 * Models a text screen in memory: output passes through a window, a cursor and a colour attribute
 * into a grid of cells. The cursor counts from 1 inside the window, while ReadCell and WriteCell
 * take screen coordinates from 1. Written text ends up in WriteCell, which also counts revisions.
 */
#include "screen/text_screen.hpp"

namespace tolvar {

TextScreen::TextScreen() = default;

void TextScreen::SetWindow(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kScreenWidth || y2 > kScreenHeight || x1 > x2 || y1 > y2) return;
  window_ = Rect{x1, y1, x2, y2};
  cursorX_ = 1;
  cursorY_ = 1;
}

void TextScreen::Clear() {
  for (int y = window_.Y1; y <= window_.Y2; ++y)
    for (int x = window_.X1; x <= window_.X2; ++x) WriteCell(x, y, Cell{' ', attr_});
  cursorX_ = 1;
  cursorY_ = 1;
}

void TextScreen::ClearToEndOfLine() {
  const int y = CursorScreenY();
  for (int x = CursorScreenX(); x <= window_.X2; ++x) WriteCell(x, y, Cell{' ', attr_});
}

void TextScreen::GotoXY(int x, int y) {
  if (x < 1 || y < 1 || x > window_.Width() || y > window_.Height()) return;
  cursorX_ = x;
  cursorY_ = y;
}

void TextScreen::Write(std::string_view text) {
  for (char c : text) WriteChar(static_cast<std::uint8_t>(c));
}

void TextScreen::WriteChar(std::uint8_t ch) {
  switch (ch) {
    case '\r': cursorX_ = 1; return;
    // Keeps the column; only '\r' returns to the left edge.
    case '\n': NewLine(); return;
    case '\b': if (cursorX_ > 1) --cursorX_; return;
    case '\a': return;
    default: break;
  }
  PutGlyph(ch);
}

void TextScreen::WriteGlyphs(std::string_view text) {
  for (char c : text) PutGlyph(static_cast<std::uint8_t>(c));
}

void TextScreen::PutGlyph(std::uint8_t ch) {
  WriteCell(CursorScreenX(), CursorScreenY(), Cell{ch, attr_});
  // Wrapping happens at once, so filling the window's bottom right cell scrolls it and leaves the
  // cursor at column 1 of the last row.
  if (++cursorX_ > window_.Width()) {
    cursorX_ = 1;
    NewLine();
  }
}

void TextScreen::NewLine() {
  if (cursorY_ < window_.Height()) {
    ++cursorY_;
  } else {
    ScrollWindowUp();
  }
}

void TextScreen::ScrollWindowUp() {
  // Goes top down, so each row is copied before it is overwritten.
  for (int y = window_.Y1; y < window_.Y2; ++y)
    for (int x = window_.X1; x <= window_.X2; ++x) WriteCell(x, y, ReadCell(x, y + 1));
  for (int x = window_.X1; x <= window_.X2; ++x) WriteCell(x, window_.Y2, Cell{' ', attr_});
}

void TextScreen::SetTextColor(int color) {
  // Bit 7, the blink bit, comes from the colour: attribute 0x1F with colour 0x8E becomes 0x9E, and
  // a later colour 14 clears it to 0x1E.
  attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (color & 0x8F));
}

void TextScreen::SetBackground(int color) {
  attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | ((color & 0x07) << 4));
}

Cell TextScreen::ReadCell(int x, int y) const {
  if (x < 1 || y < 1 || x > kScreenWidth || y > kScreenHeight) return Cell{};
  return cells_[y - 1][x - 1];
}

void TextScreen::WriteCell(int x, int y, Cell cell) {
  if (x < 1 || y < 1 || x > kScreenWidth || y > kScreenHeight) return;
  Cell& target = cells_[y - 1][x - 1];
  // An identical cell leaves the revision unchanged, so rewriting the same text does not count as
  // a change.
  if (target == cell) return;
  target = cell;
  ++revision_;
}

}  // namespace tolvar
