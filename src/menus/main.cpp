// tolvar: the football pool program. Runs in the current directory, which
// holds the pool's files; the arguments are read in command_line.cpp.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "menus/command_line.hpp"
#include "menus/main_menu.hpp"
#include "pool/program.hpp"
#include "screen/folder_lock.hpp"
#include "screen/terminal_backend.hpp"

int main(int argc, char** argv) {
  if (const auto status = tolvar::AnswerCommandLine(argc, argv)) return *status;
  std::error_code ec;
  const std::filesystem::path poolFolder = std::filesystem::current_path(ec);
  std::string error;
  // Before anything else, so a second run in the folder changes nothing.
  tolvar::FolderLock poolLock;
  if (!poolLock.Take(poolFolder, &error)) {
    std::fprintf(stderr, "tolvar: %s\n", error.c_str());
    return 1;
  }
  tolvar::TerminalBackend terminal;
  if (!terminal.Start(&error)) {
    std::fprintf(stderr, "tolvar: %s\n", error.c_str());
    return 1;
  }
  tolvar::Program program(terminal, poolFolder);
  int exitCode = 0;
  try {
    exitCode = tolvar::RunProgram(program);
    terminal.Stop(&program.Screen);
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
