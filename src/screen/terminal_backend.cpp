#include "screen/terminal_backend.hpp"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <langinfo.h>

#include "screen/cp437.hpp"
#include "screen/terminal_keys.hpp"
#include "screen/terminal_signals.hpp"
#include "screen/terminal_text.hpp"

// Last: term.h defines a macro for every terminal capability name.
#include <term.h>
#undef lines
#undef columns

namespace tolvar {

namespace {

// Long enough to keep an arrow key's bytes together over a slow link, short
// enough that Escape alone answers at once. The curses default is a second.
constexpr int kEscapeDelayMs = 25;
// Key reads wake this often to look for a quit signal.
constexpr int kSignalCheckMs = 100;

// The terminal's string capability `name`, or empty.
std::string Capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

// tputs writes through a character callback; this one collects into a string.
std::string* gCollected = nullptr;
extern "C" int CollectByte(int ch) {
  gCollected->push_back(static_cast<char>(ch));
  return ch;
}

// The bytes that leave the terminal usable after a crash: attributes reset,
// cursor shown, keypad mode off, alternate screen left.
std::string ResetBytes() {
  std::string bytes;
  gCollected = &bytes;
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    const std::string value = Capability(name);
    if (!value.empty()) tputs(value.c_str(), 1, CollectByte);
  }
  gCollected = nullptr;
  return bytes;
}

// Wide characters need a UTF-8 locale. When the environment names none
// (LANG unset, as under many service managers and containers), the
// terminal is still almost certainly UTF-8, so the frames are drawn for it.
void UseUtf8Characters() {
  // Only the character type follows the environment: numbers are read and
  // written with a decimal point whatever LC_NUMERIC says.
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  if (codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0) return;
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "C.utf8");
}

void SetUpColors(ColorDepth depth) {
  if (depth == ColorDepth::None) return;
  for (const PairColors& pair : ColorPairTable(depth)) {
    if (pair.Pair == 0) assume_default_colors(pair.Foreground, pair.Background);
    else init_pair(pair.Pair, pair.Foreground, pair.Background);
  }
}

attr_t CursesAttrs(const CellStyle& style) {
  attr_t attrs = A_NORMAL;
  if (style.Bold) attrs |= A_BOLD;
  if (style.Blink) attrs |= A_BLINK;
  if (style.Reverse) attrs |= A_REVERSE;
  return attrs;
}

bool BigEnough() { return COLS >= kScreenWidth && LINES >= kScreenHeight; }

}  // namespace

TerminalBackend::~TerminalBackend() { Stop(nullptr); }

bool TerminalBackend::Start(std::string* error) {
  if (started_) return true;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    if (error) *error = "needs a terminal: standard input and output must be a terminal";
    return false;
  }
  UseUtf8Characters();
  SaveTerminalModes(STDIN_FILENO);
  CatchQuitSignals();
  IgnoreFileSizeSignal();
  terminal_ = newterm(nullptr, stdout, stdin);
  if (terminal_ == nullptr) {
    ReleaseSignals();
    const char* type = std::getenv("TERM");
    if (error) {
      if (type == nullptr || *type == '\0')
        *error = "the terminal type is not set (TERM is empty)";
      else
        *error = std::string("cannot use the terminal type \"") + type +
                 "\" (no terminfo entry for it is installed)";
    }
    return false;
  }
  set_term(terminal_);
  // Without cursor addressing (TERM=dumb, a printing terminal) nothing of
  // the screen could be placed, and keys would change data unseen.
  if (Capability("cup").empty()) {
    endwin();
    delscreen(terminal_);
    terminal_ = nullptr;
    RestoreTerminalModes();
    ReleaseSignals();
    const char* type = std::getenv("TERM");
    if (error)
      *error = std::string("cannot use the terminal type \"") + (type ? type : "") +
               "\" (it cannot place the cursor)";
    return false;
  }
  // Until a screen has once been left with endwin and entered again,
  // ncurses takes it for a low-level terminfo user and flushes its output
  // after every cursor movement: an update went out in as many writes as
  // it had moves. Leaving and entering once, before anything is drawn,
  // lets each update reach the terminal in one write.
  endwin();
  refresh();
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // The keys' escape sequences are read whole by the program itself (see
  // terminal_keys.hpp), not matched by curses against the terminal
  // description.
  keypad(stdscr, FALSE);
  // A delay the user chose through ESCDELAY is kept.
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(kEscapeDelayMs);
  escapeDelayMs_ = get_escdelay();
  input_.clear();
  if (has_colors() && start_color() == OK)
    depth_ = ChooseColorDepth(true, COLORS, COLOR_PAIRS);
  else
    depth_ = ColorDepth::None;
  SetUpColors(depth_);
  curs_set(1);
  hasAlternateScreen_ = !Capability("smcup").empty() && !Capability("rmcup").empty();
  CatchFatalSignals(STDOUT_FILENO, ResetBytes());
  started_ = true;
  redrawAll_ = true;
  tooSmall_ = false;
  return true;
}

void TerminalBackend::Stop(const TextScreen* finalScreen) {
  if (!started_) return;
  started_ = false;
  if (finalScreen && !hasAlternateScreen_) {
    // The terminal keeps what it shows: draw the final screen and leave it.
    redrawAll_ = true;
    tooSmall_ = false;
    if (BigEnough()) DrawCells(*finalScreen);
    move(LINES - 1, 0);
  } else {
    // Leaving the alternate screen brings back the shell's screen; where a
    // terminal ignores it, nothing of the program's screen is left over.
    erase();
  }
  refresh();
  endwin();
  if (finalScreen && hasAlternateScreen_) {
    const std::string text = ScreenAsText(*finalScreen);
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
  std::fflush(stdout);
  delscreen(terminal_);
  terminal_ = nullptr;
  RestoreTerminalModes();
  ReleaseSignals();
}

KeyEvent TerminalBackend::WaitKey(const TextScreen& screen) {
  for (;;) {
    if (const auto key = ReadKeyUntil(screen, std::nullopt)) return *key;
  }
}

std::optional<KeyEvent> TerminalBackend::PollKey(const TextScreen& screen, std::chrono::milliseconds timeout) {
  return ReadKeyUntil(screen, std::chrono::steady_clock::now() + timeout);
}

std::optional<KeyEvent> TerminalBackend::ReadKeyUntil(const TextScreen& screen, Deadline deadline) {
  if (!started_) throw std::logic_error("a key was read from a terminal that is not taken over");
  Show(screen);
  for (;;) {
    if (const int sig = PendingQuitSignal()) throw QuitSignal{sig};
    // What has arrived first: a key is given as soon as it is whole; an
    // escape sequence still open waits at most the escape delay for more.
    const bool waited = !input_.empty() && std::chrono::steady_clock::now() >= sequenceEnd_;
    const TerminalInputStep step = DecodeTerminalInput(input_, waited);
    if (step.Used > 0) {
      input_.erase(0, step.Used);
      if (step.Key && tooSmall_) {
        // Keys typed while the screen cannot be seen are dropped, but for
        // F10, which leaves from there as Ctrl-C does.
        if (*step.Key == KeyEvent::Scan(scan::F10)) throw QuitSignal{SIGINT};
        continue;
      }
      if (step.Key) return step.Key;
      continue;
    }
    int waitMs = kSignalCheckMs;
    if (!input_.empty()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          sequenceEnd_ - std::chrono::steady_clock::now());
      waitMs = static_cast<int>(std::max<long long>(1, left.count() + 1));
    } else if (deadline) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          *deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      if (left.count() < waitMs) waitMs = static_cast<int>(left.count());
    }
    wtimeout(stdscr, waitMs);
    const auto before = std::chrono::steady_clock::now();
    wint_t code = 0;
    errno = 0;
    const int status = wget_wch(stdscr, &code);
    if (status == ERR) {
      // A read that fails at once, again and again, with no signal behind
      // it means the terminal is gone (its input closed): end as on hang-up.
      const auto spent = std::chrono::steady_clock::now() - before;
      const bool quick = waitMs >= kSignalCheckMs / 2 && spent < std::chrono::milliseconds(waitMs / 4);
      if (quick && errno != EINTR) {
        if (++quickFailures_ >= 20) throw QuitSignal{SIGHUP};
      } else {
        quickFailures_ = 0;
      }
      continue;
    }
    quickFailures_ = 0;
    if (status == KEY_CODE_YES) {
      if (code == KEY_RESIZE) {
        redrawAll_ = true;
        Show(screen);
      }
      continue;
    }
    input_.push_back(static_cast<char32_t>(code));
    sequenceEnd_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(escapeDelayMs_);
  }
}

void TerminalBackend::Show(const TextScreen& screen) {
  if (!started_) return;
  if (!BigEnough()) {
    if (!tooSmall_ || redrawAll_) DrawTooSmallMessage();
    tooSmall_ = true;
    redrawAll_ = false;
    refresh();
    return;
  }
  if (tooSmall_) {
    tooSmall_ = false;
    redrawAll_ = true;
  }
  if (redrawAll_ || screen.Revision() != shownRevision_) DrawCells(screen);
  move(screen.CursorScreenY() - 1, screen.CursorScreenX() - 1);
  refresh();
}

void TerminalBackend::DrawCells(const TextScreen& screen) {
  if (redrawAll_) {
    // After a resize or the size message the terminal may hold anything:
    // clear it and send every cell.
    bkgdset(' ' | COLOR_PAIR(0));
    erase();
    clearok(curscr, TRUE);
    redrawAll_ = false;
  }
  for (int y = 1; y <= kScreenHeight; ++y) {
    for (int x = 1; x <= kScreenWidth; ++x) {
      const Cell cell = screen.ReadCell(x, y);
      const CellStyle style = StyleForAttr(cell.Attr, depth_);
      const wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.Char)), L'\0'};
      cchar_t shown;
      setcchar(&shown, glyph, CursesAttrs(style), style.Pair, nullptr);
      // The bottom right cell reports an error (the cursor cannot move on)
      // but is drawn all the same.
      mvadd_wch(y - 1, x - 1, &shown);
    }
  }
  shownRevision_ = screen.Revision();
}

void TerminalBackend::DrawTooSmallMessage() {
  attrset(A_NORMAL);
  bkgdset(' ');
  erase();
  clearok(curscr, TRUE);
  const std::vector<std::string> lines = TooSmallMessage(COLS, LINES);
  int row = 0;
  for (const std::string& line : lines) {
    if (row >= LINES) break;
    mvaddnstr(row++, 0, line.c_str(), COLS);
  }
  move(row < LINES ? row : LINES - 1, 0);
}

}  // namespace tolvar
