#include "screen/terminal_backend.hpp"

namespace tolvar {
// Placeholder until the ncursesw backend lands.
TerminalBackend::~TerminalBackend() = default;
bool TerminalBackend::Start(std::string* error) {
  if (error) *error = "no terminal backend yet";
  return false;
}
void TerminalBackend::Stop(const TextScreen*) {}
KeyEvent TerminalBackend::WaitKey(const TextScreen&) { return KeyEvent::Scan(0x44); }
std::optional<KeyEvent> TerminalBackend::PollKey(const TextScreen&, std::chrono::milliseconds) { return std::nullopt; }
}  // namespace tolvar
