// What the program needs of a device: show the screen's cells and cursor,
// and deliver key presses. The real terminal and the test script both
// implement it; nothing above this line knows which one runs.
#pragma once

#include <chrono>
#include <optional>

#include "screen/keys.hpp"
#include "screen/text_screen.hpp"

namespace tolvar {

class Backend {
 public:
  virtual ~Backend() = default;

  // Shows the screen, then blocks until a key is pressed.
  virtual KeyEvent WaitKey(const TextScreen& screen) = 0;

  // Shows the screen, then returns the next key if one arrives within the
  // timeout.
  virtual std::optional<KeyEvent> PollKey(const TextScreen& screen,
                                          std::chrono::milliseconds timeout) = 0;

  // Shows the screen now, without waiting for a key: for the word a long
  // operation gives while it works.
  virtual void Show(const TextScreen& screen) = 0;
};

}  // namespace tolvar
