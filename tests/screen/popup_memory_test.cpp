// Pop-up windows when memory runs out. This file replaces the global
// allocation function for the test program, with a switch that makes the
// next allocations fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "screen/popup.hpp"
#include "screen/prompts.hpp"
#include "support/test_program.hpp"

namespace {
int failingAllocations = 0;  // how many of the next allocations fail
}  // namespace

void* operator new(std::size_t size) {
  if (failingAllocations > 0) {
    --failingAllocations;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tolvar {
namespace {

using test::AllCells;
using test::TestProgram;

TEST(PopupMemory, AFailedAllocationGivesBackTheReserveAndTheBoxStillRestores) {
  TestProgram t;
  for (int x = 1; x <= 80; ++x) t.Run.Screen.WriteCell(x, 12, Cell{'#', 0x4E});
  const auto before = AllCells(t.Screen());
  failingAllocations = 1;
  OpenPopup(t.Run, 15, 10, 50, 6);
  failingAllocations = 0;
  EXPECT_NE(AllCells(t.Screen()), before);  // the box is drawn
  ClosePopup(t.Run);
  EXPECT_EQ(AllCells(t.Screen()), before);
}

TEST(PopupMemory, NoMemoryAtAllLeavesTheScreenAsItWasAndGoesOn) {
  TestProgram t;
  for (int x = 1; x <= 80; ++x) t.Run.Screen.WriteCell(x, 12, Cell{'#', 0x4E});
  OpenPopup(t.Run, 10, 5, 40, 10);  // an outer box that did get its memory
  const auto before = AllCells(t.Screen());
  failingAllocations = 1000;
  EXPECT_NO_THROW(OpenPopup(t.Run, 15, 10, 50, 6));
  failingAllocations = 0;
  EXPECT_EQ(AllCells(t.Screen()), before);  // nothing was drawn that could not be undone
  EXPECT_NO_THROW(RestorePopup(t.Run));
  EXPECT_EQ(AllCells(t.Screen()), before);
  EXPECT_EQ(t.Run.Popups.Depth(), 1u);
  ClosePopup(t.Run);
}

}  // namespace
}  // namespace tolvar
