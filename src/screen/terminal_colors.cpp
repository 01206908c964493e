#include "screen/terminal_colors.hpp"

#include <array>

namespace tolvar {

namespace {

// Curses numbers of the eight base screen colours, in screen order.
constexpr std::array<short, 8> kBaseColor = {
    0,  // black
    4,  // blue
    2,  // green
    6,  // cyan
    1,  // red
    5,  // magenta
    3,  // brown (curses "yellow")
    7,  // light gray (curses "white")
};

constexpr int kEightPairs = 8 * 8;
constexpr int kSixteenPairs = 16 * 8;

}  // namespace

ColorDepth ChooseColorDepth(bool hasColors, int colors, int colorPairs) {
  if (!hasColors) return ColorDepth::None;
  if (colors >= 16 && colorPairs >= kSixteenPairs) return ColorDepth::Sixteen;
  if (colors >= 8 && colorPairs >= kEightPairs) return ColorDepth::Eight;
  return ColorDepth::None;
}

short CursesColor(int screenColor) {
  const short base = kBaseColor[screenColor & 7];
  return static_cast<short>((screenColor & 8) ? base + 8 : base);
}

CellStyle StyleForAttr(std::uint8_t attr, ColorDepth depth) {
  const int foreground = attr & 0x0F;
  const int background = (attr >> 4) & 0x07;
  const bool bright = (foreground & 8) != 0;
  CellStyle style;
  style.Blink = (attr & 0x80) != 0;
  switch (depth) {
    case ColorDepth::Sixteen:
      style.Pair = static_cast<short>(CursesColor(background) * 16 + CursesColor(foreground));
      break;
    case ColorDepth::Eight:
      style.Pair = static_cast<short>(CursesColor(background) * 8 + CursesColor(foreground & 7));
      style.Bold = bright;
      break;
    case ColorDepth::None:
      // Pop-ups and legends stand on light gray; reversed, they still stand
      // out from the body text.
      style.Bold = bright;
      style.Reverse = background == 7;
      break;
  }
  return style;
}

std::vector<PairColors> ColorPairTable(ColorDepth depth) {
  std::vector<PairColors> pairs;
  const int foregrounds = depth == ColorDepth::Sixteen ? 16 : depth == ColorDepth::Eight ? 8 : 0;
  for (short background = 0; background < 8 && foregrounds > 0; ++background)
    for (short foreground = 0; foreground < foregrounds; ++foreground)
      pairs.push_back(PairColors{static_cast<short>(background * foregrounds + foreground), foreground,
                                 background});
  return pairs;
}

}  // namespace tolvar
