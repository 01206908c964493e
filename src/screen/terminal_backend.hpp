// The real terminal, through ncursesw: shows the 80 x 25 cells and reads
// keys. The only code that talks to the terminal.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "screen/backend.hpp"
#include "screen/terminal_colors.hpp"

struct screen;  // curses' SCREEN, kept out of this header with its macros

namespace tolvar {

// Thrown from a key read when SIGTERM, SIGHUP, SIGINT or SIGQUIT arrived, so
// the run unwinds, files close and the terminal is given back. F10 pressed
// while the window is too small to show the screen ends the run the same
// way, as Ctrl-C (SIGINT) does there.
struct QuitSignal {
  int Signal;
};

class TerminalBackend final : public Backend {
 public:
  TerminalBackend() = default;
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  // Takes over the terminal; false with a message when there is none.
  bool Start(std::string* error);
  // Gives the terminal back in its original state, leaving `finalScreen`
  // (when given) visible in the shell.
  void Stop(const TextScreen* finalScreen);

  KeyEvent WaitKey(const TextScreen& screen) override;
  std::optional<KeyEvent> PollKey(const TextScreen& screen, std::chrono::milliseconds timeout) override;
  // Brings the terminal up to date with the screen (or with the message
  // asking for a larger window).
  void Show(const TextScreen& screen) override;

 private:
  using Deadline = std::optional<std::chrono::steady_clock::time_point>;

  std::optional<KeyEvent> ReadKeyUntil(const TextScreen& screen, Deadline deadline);
  void DrawCells(const TextScreen& screen);
  void DrawTooSmallMessage();

  bool started_ = false;
  ::screen* terminal_ = nullptr;
  ColorDepth depth_ = ColorDepth::None;
  bool hasAlternateScreen_ = false;
  bool tooSmall_ = false;
  bool redrawAll_ = true;
  std::uint64_t shownRevision_ = 0;
  int quickFailures_ = 0;
  // Characters read but not yet made into a key (an escape sequence still
  // open), and when the wait for the rest of it ends.
  std::u32string input_;
  std::chrono::steady_clock::time_point sequenceEnd_;
  int escapeDelayMs_ = 25;
};

}  // namespace tolvar
