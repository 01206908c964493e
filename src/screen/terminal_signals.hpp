// Signals while the program holds the terminal. SIGTERM, SIGHUP, SIGINT and
// SIGQUIT are only noted; the key loop sees them and the run ends in order.
// A fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL and the like)
// gives the terminal back at once, with nothing but async-signal-safe calls,
// and then takes its default course.
#pragma once

#include <string>

namespace tolvar {

// Installs the quit handlers. Call before curses starts, so that curses
// leaves these signals to us.
void CatchQuitSignals();
// The quit signal that arrived, or 0.
int PendingQuitSignal();

// Keeps the terminal modes of `inputFd` as the shell left them. Call
// before curses starts.
void SaveTerminalModes(int inputFd);
// Puts the saved modes back (safe to call from a signal handler).
void RestoreTerminalModes();

// Installs the fatal-signal handlers. `resetBytes` is written to
// `outputFd` as it stands (the terminal's own strings for leaving the
// alternate screen, showing the cursor and resetting attributes), then the
// saved terminal modes are put back.
void CatchFatalSignals(int outputFd, const std::string& resetBytes);

// Ignores SIGXFSZ, which a write past the file-size limit (ulimit -f)
// raises and whose default action ends the program at once: the write
// fails with EFBIG instead and is reported like any other failed write.
void IgnoreFileSizeSignal();

// Puts back the handlers found before, for every signal above.
void ReleaseSignals();

}  // namespace tolvar
