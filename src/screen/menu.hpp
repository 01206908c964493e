// A menu screen: lines of text, each chosen by the letter in its
// parentheses, a heading, a key legend on the bottom row, and F10 to
// leave. The main menu, the player section and the review section are
// each one table of this kind.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tolvar {

class Host;

struct MenuLine {
  char Letter;  // upper case; the line's text shows it at its second column
  int Row;
  std::string_view Text;
};

struct MenuScreen {
  std::span<const MenuLine> Lines;
  int TextColumn = 0;          // every line starts here; its letter is yellow
  std::string_view Heading{};  // on row 5, when there is one
  int HeadingColumn = 0;
  std::string_view Legend;     // red on light gray on row 25
  int LegendColumn = 0;
  int CursorColumn = 0;        // the cursor waits on row 25
  // The main menu reads an extended key as the letter of its scan code, so
  // that F9 chooses (C) and Home (G), and takes a typed "~" for F10.
  bool ScanCodesAreLetters = false;
  bool TildeLeaves = false;
};

// What ReadMenuKey gives for F10, the way out of every menu.
inline constexpr char kMenuLeave = '~';

// The menu over a screen that already shows the title; the cursor is left
// on row 25 at CursorColumn, the colours normal.
void DrawMenu(Host& host, const MenuScreen& menu);
// One key press as the menu reads it: a typed key upper-cased, F10 as
// kMenuLeave, another extended key as its scan code's letter where the
// menu reads them so and as 0 elsewhere.
char ReadMenuKey(Host& host, const MenuScreen& menu);
// Reads keys until one chooses a line or leaves the menu; returns the
// line's letter (also left in LastKey) or kMenuLeave. Other keys change
// nothing on the screen.
char ChooseFromMenu(Host& host, const MenuScreen& menu);

}  // namespace tolvar
