/*
 * Supplies the local date and turns backend key events into the codes the program reads. Key
 * events come from pending_ first and from the backend only when that queue is empty. ReadKey
 * keeps one more piece of state, the scan code it still owes after returning 0.
 */
#include "screen/host.hpp"

#include <ctime>

namespace tolvar {

CalendarDate SystemDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Host::Host(Backend& backend, std::filesystem::path dataDir)
    : DataDir(std::move(dataDir)), backend_(backend) {}

KeyEvent Host::NextEvent() {
  if (!pending_.empty()) {
    const KeyEvent e = pending_.front();
    pending_.pop_front();
    return e;
  }
  return backend_.WaitKey(Screen);
}

KeyEvent Host::ReadKeyEvent() { return NextEvent(); }

std::uint8_t Host::ReadKey() {
  if (pendingScan_) {
    const std::uint8_t scanCode = *pendingScan_;
    pendingScan_.reset();
    return scanCode;
  }
  KeyEvent event = NextEvent();
  if (!event.Extended && event.Code == key::Escape) {
    std::optional<KeyEvent> next;
    if (!pending_.empty()) {
      next = pending_.front();
      pending_.pop_front();
    } else {
      next = backend_.PollKey(Screen, kEscapeDigitWait);
    }
    // Escape then '3' becomes F3, returned as 0 now and 0x3D on the next call. A key that is no
    // digit goes back to the front, so it is read right after the Escape.
    if (next) {
      if (auto functionKey = EscapeDigitAsFunctionKey(*next)) event = *functionKey;
      else pending_.push_front(*next);
    }
  }
  if (event.Extended) {
    pendingScan_ = event.Code;
    return 0;
  }
  return event.Code;
}

std::string Host::DateNameProblem(std::string_view) const { return {}; }

}  // namespace tolvar
