/*
 * Draws a menu from its table and reads keys against the same table. ReadMenuKey and
 * ChooseFromMenu both pass a key press through MenuKeyOf, which reduces it to one character, with
 * 0 for a key that means nothing here. ChooseFromMenu loops until that character is a line's
 * letter or an accepted way out.
 */
#include "screen/menu.hpp"

#include <string>

#include "screen/format.hpp"
#include "screen/host.hpp"
#include "screen/keys.hpp"
#include "screen/prompts.hpp"

namespace tolvar {

void DrawMenu(Host& host, const MenuScreen& menu) {
  WriteLegend(host, menu.LegendColumn, menu.Legend);
  if (!menu.Heading.empty()) WriteAt(host, menu.HeadingColumn, 5, menu.Heading);
  for (const MenuLine& line : menu.Lines) WriteAt(host, menu.TextColumn, line.Row, line.Text);
  // A second pass, since writing a line's text would cover a letter coloured earlier.
  for (const MenuLine& line : menu.Lines)
    WriteYellow(host, menu.TextColumn + 1, line.Row, std::string_view(&line.Letter, 1));
  NormalColors(host);
  host.Screen.GotoXY(menu.CursorColumn, kScreenHeight);
}

namespace {

// The menu's reading of one key press (see ReadMenuKey).
char MenuKeyOf(const MenuScreen& menu, std::uint8_t code, std::uint8_t scanCode) {
  if (code != 0) return UpperKey(code);
  // Tested before the letter reading, because F10's scan code 0x44 would otherwise count as 'D'.
  if (scanCode == scan::F10) return kMenuLeave;
  return menu.ScanCodesAreLetters ? static_cast<char>(scanCode) : 0;
}

}  // namespace

char ReadMenuKey(Host& host, const MenuScreen& menu) {
  std::uint8_t scanCode = 0;
  const std::uint8_t code = ReadWholeKey(host, &scanCode);
  return MenuKeyOf(menu, code, scanCode);
}

char ChooseFromMenu(Host& host, const MenuScreen& menu) {
  for (;;) {
    std::uint8_t scanCode = 0;
    const std::uint8_t code = ReadWholeKey(host, &scanCode);
    const char menuKey = MenuKeyOf(menu, code, scanCode);
    if (menuKey == 0) continue;
    // A typed "~" reads like F10; only the main menu takes it as the way out.
    if (menuKey == kMenuLeave && (code == 0 || menu.TildeLeaves)) return kMenuLeave;
    // LastKey changes only when a line is chosen; leaving the menu keeps its old value.
    for (const MenuLine& line : menu.Lines) {
      if (line.Letter == menuKey) {
        host.LastKey = menuKey;
        return menuKey;
      }
    }
  }
}

}  // namespace tolvar
