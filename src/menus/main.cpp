// tolvar: the football pool program. Runs in the current directory, which
// holds the pool's files; the arguments are read in command_line.cpp.
// `--fill FILE` runs the game display screen on an exchange file instead of
// the menus. TOLVAR_PRINTER names a command that printouts are piped to.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "menus/command_line.hpp"
#include "menus/fill_command.hpp"
#include "menus/main_menu.hpp"
#include "pool/program.hpp"
#include "screen/folder_lock.hpp"
#include "screen/terminal_backend.hpp"

namespace {

// Runs `body` on the terminal over the data folder `dir` and gives the
// terminal back however it ends (with the last screen left in the shell
// when `keepLastScreen`); the exit code of the run.
int RunOnTerminal(const std::filesystem::path& dir, bool keepLastScreen,
                  const std::function<int(tolvar::Program&)>& body) {
  tolvar::TerminalBackend terminal;
  std::string error;
  if (!terminal.Start(&error)) {
    std::fprintf(stderr, "tolvar: %s\n", error.c_str());
    return 1;
  }
  tolvar::Program program(terminal, dir);
  int exitCode = 0;
  try {
    exitCode = body(program);
    terminal.Stop(keepLastScreen ? &program.Screen : nullptr);
  } catch (const tolvar::QuitSignal& quit) {
    terminal.Stop(nullptr);
    exitCode = 128 + quit.Signal;
  } catch (const std::exception& failure) {
    // Give the terminal back first, so the message is seen in the shell.
    terminal.Stop(nullptr);
    std::fprintf(stderr, "tolvar: stopped by an internal error: %s\n", failure.what());
    exitCode = 70;
  }
  return exitCode;
}

// A file that is no exchange file is refused before the terminal is taken.
int RunFill(const std::string& path) {
  tolvar::ExchangeSheetFile file;
  std::string error;
  if (!tolvar::ReadExchangeSheetFile(path, file, error)) {
    std::fprintf(stderr, "tolvar: %s\n", error.c_str());
    return 2;
  }
  bool saved = false;
  const int exitCode = RunOnTerminal(file.Folder, false, [&](tolvar::Program& program) {
    saved = tolvar::FillExchangeSheet(program, file);
    return saved ? 0 : 1;
  });
  if (exitCode == 0) std::printf("tolvar: the picks were saved in %s\n", path.c_str());
  else if (!saved) std::fprintf(stderr, "tolvar: nothing was saved; %s is as it was\n", path.c_str());
  return exitCode;
}

// The menus over the pool folder, which one run at a time may change. The
// lock is only the menus': --csv only reads and --fill writes only its own
// file, so neither waits for a run in the folder nor keeps one out.
int RunMenus(const std::filesystem::path& poolFolder) {
  std::string error;
  // Before anything else, so a second run in the folder changes nothing.
  tolvar::FolderLock poolLock;
  if (!poolLock.Take(poolFolder, &error)) {
    std::fprintf(stderr, "tolvar: %s\n", error.c_str());
    return 1;
  }
  return RunOnTerminal(poolFolder, true, [](tolvar::Program& program) {
    if (const char* command = std::getenv("TOLVAR_PRINTER")) program.PrintCommand.Set(command);
    return tolvar::RunProgram(program);
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
  const tolvar::CommandLine line = tolvar::ParseCommandLine(args);
  if (const auto status = tolvar::AnswerCommandLine(line)) return *status;
  if (line.What == tolvar::CommandLine::Action::Fill) return RunFill(line.FillFile);
  std::error_code ec;
  return RunMenus(std::filesystem::current_path(ec));
}
