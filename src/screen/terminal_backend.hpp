// The real terminal, through ncursesw: shows the 80 x 25 cells and reads
// keys. The only code that talks to the terminal.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "screen/backend.hpp"

namespace tolvar {

// Thrown from a key read when SIGTERM, SIGHUP or SIGINT arrived, so the run
// unwinds, files close and the terminal is given back.
struct QuitSignal {
  int Signal;
};

class TerminalBackend final : public Backend {
 public:
  TerminalBackend() = default;
  ~TerminalBackend() override;

  // Takes over the terminal; false with a message when there is none.
  bool Start(std::string* error);
  // Gives the terminal back in its original state, leaving `finalScreen`
  // (when given) visible in the shell.
  void Stop(const TextScreen* finalScreen);

  KeyEvent WaitKey(const TextScreen& screen) override;
  std::optional<KeyEvent> PollKey(const TextScreen& screen, std::chrono::milliseconds timeout) override;
};

}  // namespace tolvar
