// How the screen's colour attributes show on a curses terminal. Terminals
// differ: some have 16 colours and pairs enough for every foreground on
// every background, many (xterm, linux, screen) report only 8 colours and
// 64 pairs, a few have no colour at all.
#pragma once

#include <cstdint>
#include <vector>

namespace tolvar {

enum class ColorDepth {
  None,     // no colours: bright text bold, light backgrounds reversed
  Eight,    // 8 x 8 pairs: bright text bold, background's bright bit dropped
  Sixteen,  // 16 x 8 pairs: bright text in the colours 8..15
};

// What a terminal with these capabilities can show.
ColorDepth ChooseColorDepth(bool hasColors, int colors, int colorPairs);

// The curses colour number of a screen colour 0..15. The screen counts
// black, blue, green, cyan, red, magenta, brown, light gray (then the bright
// ones); curses and ANSI count black, red, green, yellow, blue, magenta,
// cyan, white, so red and blue (and cyan and brown) trade places.
short CursesColor(int screenColor);

// How one cell's attribute is drawn.
struct CellStyle {
  short Pair = 0;
  bool Bold = false;
  bool Blink = false;
  bool Reverse = false;
  bool operator==(const CellStyle&) const = default;
};

CellStyle StyleForAttr(std::uint8_t attr, ColorDepth depth);

// A colour pair to set up at start: pair 0 through assume_default_colors,
// the others through init_pair.
struct PairColors {
  short Pair = 0;
  short Foreground = 0;
  short Background = 0;
  bool operator==(const PairColors&) const = default;
};

// Every pair StyleForAttr can return, for this depth (empty for None).
std::vector<PairColors> ColorPairTable(ColorDepth depth);

}  // namespace tolvar
