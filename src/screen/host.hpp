// The platform services of one run: the text screen, the keyboard (through a
// backend), the printer channel, the data directory and the date, with the
// open pop-up windows and the two prompt variables that every screen shares.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "screen/backend.hpp"
#include "screen/popup.hpp"
#include "screen/printer.hpp"
#include "screen/printer_command.hpp"
#include "screen/text_screen.hpp"

namespace tolvar {

struct CalendarDate {
  int Year = 0;   // four digits
  int Month = 0;  // 1..12
  int Day = 0;    // 1..31
};

// Today's date from the system clock, in local time.
CalendarDate SystemDate();

// How long a single-key read waits after Escape for a digit that makes it a
// function key. Long enough for a person typing Escape then a digit, and
// harmless where Escape alone means nothing.
inline constexpr std::chrono::milliseconds kEscapeDigitWait{1000};

class Host {
 public:
  Host(Backend& backend, std::filesystem::path dataDir);
  virtual ~Host() = default;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // One key code, as the program reads keys: an ordinary key gives its
  // character code; an extended key gives 0 and the next call its scan code.
  // Escape followed at once by a digit reads as F1..F10.
  std::uint8_t ReadKey();
  // One whole key press without the Escape-digit pairing (for line input).
  KeyEvent ReadKeyEvent();
  // Brings the device up to date with Screen at once (the screen otherwise
  // reaches it only when a key is awaited).
  void ShowScreen() { backend_.Show(Screen); }

  // Why a date name that is a valid file name still may not be used (it
  // would name a file of the pool that is not a day file); empty when it
  // may. AskDateName refuses the name with this message.
  virtual std::string DateNameProblem(std::string_view dateName) const;

  TextScreen Screen;
  PrinterChannel Printer;
  // When set, printouts go to this command, and to Printer only when it fails.
  PrinterCommand PrintCommand;
  const std::filesystem::path DataDir;
  PopupStack Popups;
  std::function<CalendarDate()> Today = SystemDate;
  // The clock long operations pace their word on the screen by.
  std::function<std::chrono::steady_clock::time_point()> Clock = std::chrono::steady_clock::now;

  // The last key read by prompts and menus.
  char LastKey = 0;
  // The date name read by AskDateName, upper case; empty when none.
  std::string DateName;

 private:
  KeyEvent NextEvent();

  Backend& backend_;
  std::deque<KeyEvent> pending_;   // keys read ahead while looking for a digit
  std::optional<std::uint8_t> pendingScan_;
};

}  // namespace tolvar
