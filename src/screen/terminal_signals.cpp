#include "screen/terminal_signals.hpp"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

namespace tolvar {

namespace {

// A signal handler can reach nothing but globals; these are written before
// the handlers are installed and only read by them.
volatile std::sig_atomic_t gQuitSignal = 0;

constexpr std::size_t kMaxResetBytes = 512;
char gResetBytes[kMaxResetBytes];
std::size_t gResetLength = 0;
int gInputFd = -1;
int gOutputFd = -1;
struct termios gSavedModes;
bool gHaveSavedModes = false;

// SIGQUIT (Ctrl-\) too: a person who types it wants the program to end,
// and its default action would leave the terminal unusable.
constexpr int kQuitSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
// Every signal whose default action ends the program at once, which the
// program might receive while it holds the terminal.
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGXCPU};

struct SavedHandler {
  int Signal = 0;
  struct sigaction Action {};
  bool Saved = false;
};
SavedHandler gSavedQuit[std::size(kQuitSignals)];
SavedHandler gSavedFatal[std::size(kFatalSignals)];
SavedHandler gSavedFileSize;

extern "C" void NoteQuitSignal(int sig) { gQuitSignal = sig; }

extern "C" void RestoreTerminalAndDie(int sig) {
  // SA_RESETHAND has already put back the default action.
  std::size_t written = 0;
  while (written < gResetLength) {
    const ssize_t n = write(gOutputFd, gResetBytes + written, gResetLength - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  RestoreTerminalModes();
  // Blocked until this handler returns; then the default action runs.
  raise(sig);
}

void Install(SavedHandler& saved, int sig, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a key read is interrupted and the loop looks at once.
  action.sa_flags = flags;
  saved.Signal = sig;
  saved.Saved = sigaction(sig, &action, &saved.Action) == 0;
}

void Release(SavedHandler& saved) {
  if (saved.Saved) sigaction(saved.Signal, &saved.Action, nullptr);
  saved.Saved = false;
}

}  // namespace

void CatchQuitSignals() {
  gQuitSignal = 0;
  for (std::size_t i = 0; i < std::size(kQuitSignals); ++i)
    Install(gSavedQuit[i], kQuitSignals[i], NoteQuitSignal, 0);
}

int PendingQuitSignal() { return gQuitSignal; }

void SaveTerminalModes(int inputFd) {
  gInputFd = inputFd;
  gHaveSavedModes = tcgetattr(inputFd, &gSavedModes) == 0;
}

void RestoreTerminalModes() {
  if (gHaveSavedModes) tcsetattr(gInputFd, TCSANOW, &gSavedModes);
}

void CatchFatalSignals(int outputFd, const std::string& resetBytes) {
  gResetLength = std::min(resetBytes.size(), kMaxResetBytes);
  std::memcpy(gResetBytes, resetBytes.data(), gResetLength);
  gOutputFd = outputFd;
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
    Install(gSavedFatal[i], kFatalSignals[i], RestoreTerminalAndDie, SA_RESETHAND);
}

void IgnoreFileSizeSignal() { Install(gSavedFileSize, SIGXFSZ, SIG_IGN, 0); }

void ReleaseSignals() {
  Release(gSavedFileSize);
  for (SavedHandler& saved : gSavedFatal) Release(saved);
  for (SavedHandler& saved : gSavedQuit) Release(saved);
}

}  // namespace tolvar
