#include <gtest/gtest.h>

#include <vector>

#include "menus/command_line.hpp"

namespace tolvar {
namespace {

struct ArgsCase {
  std::vector<std::string_view> Args;
  CommandLine::Action Expected;
};

TEST(ParseCommandLine, EachArgumentGivesItsAction) {
  using Action = CommandLine::Action;
  const ArgsCase cases[] = {
      {{}, Action::Run},
      {{"--help"}, Action::Help},
      {{"--version"}, Action::Version},
      {{"--version", "--help"}, Action::Help},
      {{"-h"}, Action::Refuse},
      {{"--HELP"}, Action::Refuse},
      {{"--help=now"}, Action::Refuse},
      {{"--help", "extra"}, Action::Refuse},
      {{"extra", "--help"}, Action::Refuse},
      {{""}, Action::Refuse},
      {{"--"}, Action::Refuse},
  };
  for (const ArgsCase& c : cases) {
    const CommandLine line = ParseCommandLine(c.Args);
    std::string shown;
    for (std::string_view arg : c.Args) shown += " [" + std::string(arg) + "]";
    EXPECT_EQ(line.What, c.Expected) << shown;
    EXPECT_EQ(line.Problem.empty(), c.Expected != Action::Refuse) << shown;
  }
}

TEST(ParseCommandLine, TheProblemNamesTheArgument) {
  const std::vector<std::string_view> args = {"--help", "--colour"};
  EXPECT_EQ(ParseCommandLine(args).Problem, "unknown argument \"--colour\"");
  const std::vector<std::string_view> valued = {"--version=2"};
  EXPECT_EQ(ParseCommandLine(valued).Problem, "--version takes no value");
}

}  // namespace
}  // namespace tolvar
