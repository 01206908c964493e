/*
 * Maps a digit key to a function key by its distance from '1': '3' gives 0x3B + 2 = 0x3D, F3.
 */
#include "screen/keys.hpp"

namespace tolvar {

std::optional<KeyEvent> EscapeDigitAsFunctionKey(KeyEvent next) {
  if (next.Extended) return std::nullopt;
  if (next.Code >= '1' && next.Code <= '9')
    return KeyEvent::Scan(static_cast<std::uint8_t>(scan::F1 + (next.Code - '1')));
  if (next.Code == '0') return KeyEvent::Scan(scan::F10);
  return std::nullopt;
}

}  // namespace tolvar
