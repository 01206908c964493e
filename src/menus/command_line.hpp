// The program's arguments: none starts the program in the pool folder;
// --help and --version answer and end; --fill FILE runs the game display
// screen on an exchange file; --csv weekly DATE and --csv season print a
// table and end; anything else is refused with the usage. Each option is one entry of the table in command_line.cpp, so a
// new one (with or without a value) is one entry and one field here.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tolvar {

struct CommandLine {
  enum class Action { Run, Help, Version, Fill, Csv, Refuse };
  Action What = Action::Run;
  // For Refuse: what was wrong, as one line.
  std::string Problem;
  // For Fill: the exchange file to fill in.
  std::string FillFile;
  // For Csv: "weekly" with the date name of the day, or "season".
  std::string CsvKind;
  std::string CsvDate;
};

// Reads the arguments after the program's name. An option's value is
// given as `--name VALUE` or `--name=VALUE`.
CommandLine ParseCommandLine(std::span<const std::string_view> args);

// The text --help prints (and a refusal prints on standard error).
std::string UsageText();
// The line --version prints: "tolvar " and the version of the build.
std::string VersionText();

// Answers what needs no terminal: prints the usage or the version on
// `out`, the CSV table of --csv on `out` (or its one-line problem on
// `err`), or the problem and the usage on `err`. Gives the exit status (0
// after an answer, 2 after a refusal), or none when the program is to run
// on the terminal (the menus, or --fill).
std::optional<int> AnswerCommandLine(const CommandLine& line, std::FILE* out = stdout, std::FILE* err = stderr);
// The same for argv as main receives it.
std::optional<int> AnswerCommandLine(int argc, char** argv, std::FILE* out = stdout,
                                     std::FILE* err = stderr);

}  // namespace tolvar
