#include "screen/printer_command.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "screen/cp437.hpp"
#include "screen/host.hpp"
#include "screen/popup.hpp"
#include "screen/prompts.hpp"
#include "screen/report.hpp"

extern char** environ;

namespace tolvar {

namespace {

// The longest part of a message line a box shows.
constexpr std::size_t kBoxText = 54;

std::string Cut(std::string text, std::size_t length = kBoxText) {
  if (text.size() > length) text.resize(length);
  return text;
}

// Writes all of `data` to the pipe; false (errno set) when the reader has
// gone or the write failed.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// While the printout is written, a command that stops reading must not end
// this program with SIGPIPE: the signal is held back, and one that came is
// taken off again before the old mask returns.
class HeldBrokenPipe {
 public:
  HeldBrokenPipe() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &old_);
  }
  ~HeldBrokenPipe() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    const timespec now{0, 0};
    while (sigtimedwait(&pipe, nullptr, &now) == SIGPIPE) {
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  HeldBrokenPipe(const HeldBrokenPipe&) = delete;
  HeldBrokenPipe& operator=(const HeldBrokenPipe&) = delete;

 private:
  sigset_t old_;
};

// The last line the command wrote (on its standard output or error), for
// the message when it fails.
std::string LastLineOf(std::FILE* output) {
  std::string text;
  if (std::fseek(output, 0, SEEK_SET) != 0) return text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, output)) > 0;) {
    text.append(buffer, n);
    if (text.size() > 64 * 1024) text.erase(0, text.size() - 4096);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  const std::size_t start = text.find_last_of('\n');
  return start == std::string::npos ? text : text.substr(start + 1);
}

// How the command ended, as a message; "" for a success.
std::string EndOf(const std::string& name, int status) {
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) == 0) return "";
    return name + " ended with status " + std::to_string(WEXITSTATUS(status));
  }
  if (WIFSIGNALED(status)) return name + " was ended by signal " + std::to_string(WTERMSIG(status));
  return name + " ended abnormally";
}

}  // namespace

void PrinterCommand::Set(std::string_view text) {
  words_.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = text.find_first_not_of(" \t", i);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
    words_.emplace_back(text.substr(start, end - start));
    i = end;
  }
}

std::string PrinterCommand::Text() const {
  std::string text;
  for (const std::string& word : words_) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

bool PrinterCommand::Send(Report& report) {
  error_.clear();
  output_.clear();
  if (!report.Ok()) {
    error_ = report.Error();
    return false;
  }
  if (words_.empty()) {
    error_ = "no printer command";
    return false;
  }
  const std::string& name = words_.front();
  // What the command says goes to a file of its own, never to the screen.
  std::FILE* output = std::tmpfile();
  int pipeFds[2];
  if (output == nullptr || ::pipe2(pipeFds, O_CLOEXEC) != 0) {
    error_ = std::string("cannot start ") + name + ": " + std::strerror(errno);
    if (output != nullptr) std::fclose(output);
    return false;
  }
  ::fcntl(::fileno(output), F_SETFD, FD_CLOEXEC);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ::fileno(output), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ::fileno(output), STDERR_FILENO);
  // The command starts with every signal at its default and none blocked,
  // whatever this program ignores or holds back.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  for (const std::string& word : words_) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(pipeFds[0]);
  if (spawned != 0) {
    ::close(pipeFds[1]);
    std::fclose(output);
    error_ = "cannot start " + name + ": " + std::strerror(spawned);
    return false;
  }

  bool taken = true;
  int writeError = 0;
  {
    HeldBrokenPipe held;
    std::string utf8;
    taken = report.ForEachPiece([&](std::string_view piece) {
      utf8.clear();
      AppendCp437AsUtf8(utf8, piece, Cp437Controls::Kept);
      if (WriteAll(pipeFds[1], utf8)) return true;
      writeError = errno;
      return false;
    });
    ::close(pipeFds[1]);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  const std::string said = LastLineOf(output);
  std::fclose(output);

  error_ = EndOf(name, status);
  if (error_.empty() && !taken) {
    error_ = writeError != 0 ? name + " did not take the whole printout: " + std::strerror(writeError)
                             : report.Error();
  }
  if (error_.empty()) return true;
  output_ = said;
  return false;
}

bool PrintThroughCommand(Host& host, Report& report) {
  const std::string command = Cut(host.PrintCommand.Text(), 50);
  if (host.PrintCommand.Send(report)) {
    OpenPopup(host, 12, 10, 56, 7);
    WriteAt(host, 4, 3, "The printout was sent to the printer with");
    WriteAt(host, 4, 4, command + ".");
    WriteAt(host, 4, 5, "Hit any key to continue.");
    WaitAnyKey(host);
    ClosePopup(host);
    return true;
  }
  // One row each, cut to the box: the problem box has four.
  const std::string failed = Cut("Printing with " + host.PrintCommand.Text() + " failed:");
  const std::string why = Cut(host.PrintCommand.LastError());
  if (host.Printer.Print(report)) {
    ShowProblem(host, {failed, why, Cut(host.PrintCommand.LastOutput()),
                       Cut("It was added to the file " + host.Printer.Path().filename().string() +
                           " in this folder instead.")});
    return true;
  }
  ShowProblem(host, {failed, why, "Nor could it be added to the printer file:", Cut(host.Printer.LastError())});
  return false;
}

}  // namespace tolvar
