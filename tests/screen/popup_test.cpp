#include <gtest/gtest.h>

#include "screen/popup.hpp"
#include "screen/prompts.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::AllCells;
using test::Row;
using test::TestProgram;

// A screen where every cell differs from its neighbours, in character and colour.
void FillPattern(TextScreen& screen) {
  for (int y = 1; y <= kScreenHeight; ++y)
    for (int x = 1; x <= kScreenWidth; ++x)
      screen.WriteCell(x, y, Cell{static_cast<std::uint8_t>('A' + (x * 7 + y) % 26),
                                  static_cast<std::uint8_t>((x + y * 3) % 256)});
}

TEST(Popup, BoxAt15_10_50_6HasFrameShadowAndUntouchedCorners) {
  TestProgram t;
  TextScreen& s = t.Run.Screen;
  FillPattern(s);
  const Cell topLeft = s.ReadCell(15, 10);
  const Cell bottomRight = s.ReadCell(65, 16);
  OpenPopup(t.Run, 15, 10, 50, 6);

  const std::uint8_t box = MakeAttr(Black, LightGray);
  const std::uint8_t shadow = MakeAttr(Black, Black);
  // Frame on columns 16..65, rows 10..15.
  EXPECT_EQ(s.ReadCell(16, 10), (Cell{201, box}));
  EXPECT_EQ(s.ReadCell(65, 10), (Cell{187, box}));
  EXPECT_EQ(s.ReadCell(16, 15), (Cell{200, box}));
  EXPECT_EQ(s.ReadCell(65, 15), (Cell{188, box}));
  for (int x = 17; x <= 64; ++x) {
    EXPECT_EQ(s.ReadCell(x, 10), (Cell{205, box})) << x;
    EXPECT_EQ(s.ReadCell(x, 15), (Cell{205, box})) << x;
  }
  for (int y = 11; y <= 14; ++y) {
    EXPECT_EQ(s.ReadCell(16, y), (Cell{186, box})) << y;
    EXPECT_EQ(s.ReadCell(65, y), (Cell{186, box})) << y;
    for (int x = 17; x <= 64; ++x) EXPECT_EQ(s.ReadCell(x, y), (Cell{' ', box}));
  }
  // Shadow on column 15, rows 11..16, and row 16, columns 15..64.
  for (int y = 11; y <= 16; ++y) EXPECT_EQ(s.ReadCell(15, y), (Cell{' ', shadow})) << y;
  for (int x = 15; x <= 64; ++x) EXPECT_EQ(s.ReadCell(x, 16), (Cell{' ', shadow})) << x;
  // The two corners of the rectangle keep what was there.
  EXPECT_EQ(s.ReadCell(15, 10), topLeft);
  EXPECT_EQ(s.ReadCell(65, 16), bottomRight);
  // Window position (1, 1) is screen (15, 10); colours black on light gray.
  EXPECT_EQ(s.Window(), (Rect{15, 10, 65, 16}));
  EXPECT_EQ(s.Attr(), box);
  WriteAt(t.Run, 4, 3, "Hi");
  EXPECT_EQ(Row(s, 12, 18, 19), "Hi");
}

TEST(Popup, NestedBoxesClosedInReverseOrderRestoreEveryCell) {
  TestProgram t;
  TextScreen& s = t.Run.Screen;
  FillPattern(s);
  const auto before = AllCells(s);

  OpenPopup(t.Run, 10, 5, 40, 10);
  WriteAt(t.Run, 4, 3, "outer box text");
  const auto withOuter = AllCells(s);
  // The inner box overlaps the outer one; its shadow falls on the outer box and beyond.
  OpenPopup(t.Run, 30, 12, 45, 8);
  WriteAt(t.Run, 4, 3, "inner");
  EXPECT_EQ(t.Run.Popups.Depth(), 2u);

  RestorePopup(t.Run);
  EXPECT_EQ(AllCells(s), withOuter);
  EXPECT_EQ(s.Window(), (Rect{}));  // whole screen after a close
  EXPECT_EQ(s.WhereX(), 1);
  EXPECT_EQ(s.WhereY(), 1);
  EXPECT_EQ(s.Attr(), MakeAttr(Black, LightGray));  // colours unchanged
  ClosePopup(t.Run);
  EXPECT_EQ(AllCells(s), before);
  EXPECT_EQ(s.Attr(), 0x1F);
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
}

TEST(Popup, NestsWithoutAFixedDepth) {
  TestProgram t;
  TextScreen& s = t.Run.Screen;
  FillPattern(s);
  const auto before = AllCells(s);
  for (int i = 0; i < 200; ++i) OpenPopup(t.Run, 1 + i % 20, 1 + i % 10, 30 + i % 30, 5 + i % 9);
  for (int i = 0; i < 200; ++i) RestorePopup(t.Run);
  EXPECT_EQ(AllCells(s), before);
}

TEST(Popup, WriteAtOutsideTheWindowMovesNothing) {
  TestProgram t;
  OpenPopup(t.Run, 11, 17, 58, 6);
  WriteAt(t.Run, 4, 4, "ab");
  WriteAt(t.Run, 70, 4, "cd");  // column 70 lies outside the 59-column window
  EXPECT_EQ(Row(t.Screen(), 20, 14, 17), "abcd");
}

}  // namespace
}  // namespace tolvar
