// The program's arguments: none starts the program in the pool folder;
// --help and --version answer and end; anything else is refused with the
// usage. Each option is one entry of the table in command_line.cpp, so a
// new one (with or without a value) is one entry and one field here.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tolvar {

struct CommandLine {
  enum class Action { Run, Help, Version, Refuse };
  Action What = Action::Run;
  // For Refuse: what was wrong, as one line.
  std::string Problem;
};

// Reads the arguments after the program's name. An option's value is
// given as `--name VALUE` or `--name=VALUE`.
CommandLine ParseCommandLine(std::span<const std::string_view> args);

// The text --help prints (and a refusal prints on standard error).
std::string UsageText();
// The line --version prints: "tolvar " and the version of the build.
std::string VersionText();

// Parses argv and answers what needs no terminal: prints the usage or the
// version on `out`, or the problem and the usage on `err`. Gives the exit
// status (0 after an answer, 2 after a refusal), or none when the program
// is to run.
std::optional<int> AnswerCommandLine(int argc, char** argv, std::FILE* out = stdout,
                                     std::FILE* err = stderr);

}  // namespace tolvar
