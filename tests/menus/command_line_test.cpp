/*
 * Feeds argument lists to ParseCommandLine and checks the action chosen, the words kept for --fill
 * and --csv, and the message for a refused line. The parser only returns a CommandLine and carries
 * nothing out, so each case is a plain call with no program behind it. The usage text is checked
 * for the same options.
 */
#include <gtest/gtest.h>

#include <string>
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
  // One action per line: a second option is refused, except that --help wins over --version.
  // Spelling and case must be exact. Weekly needs a date and season takes none, while a value may
  // follow --fill or --csv after an equals sign or as the next argument.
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
      {{"--fill", "bob.xch"}, Action::Fill},
      {{"--fill=bob.xch"}, Action::Fill},
      {{"--fill"}, Action::Refuse},
      {{"--csv", "weekly", "week1"}, Action::Csv},
      {{"--csv=weekly", "week1"}, Action::Csv},
      {{"--csv", "season"}, Action::Csv},
      {{"--csv", "weekly"}, Action::Refuse},
      {{"--csv", "monthly"}, Action::Refuse},
      {{"--csv"}, Action::Refuse},
      {{"--csv", "season", "week1"}, Action::Refuse},
      {{"--fill", "bob.xch", "--csv", "season"}, Action::Refuse},
      {{"--csv", "season", "--csv", "season"}, Action::Refuse},
  };
  for (const ArgsCase& c : cases) {
    const CommandLine line = ParseCommandLine(c.Args);
    // Joins the arguments in brackets so that a failure names its case; an empty argument shows as
    // [].
    std::string shown;
    for (std::string_view arg : c.Args) shown += " [" + std::string(arg) + "]";
    EXPECT_EQ(line.What, c.Expected) << shown;
    // A problem text is present exactly when the line is refused.
    EXPECT_EQ(line.Problem.empty(), c.Expected != Action::Refuse) << shown;
  }
}

TEST(ParseCommandLine, FillAndCsvKeepTheirWords) {
  // The space belongs to the file name, since the argument arrives already split off.
  const std::vector<std::string_view> fill = {"--fill", "my file.xch"};
  EXPECT_EQ(ParseCommandLine(fill).FillFile, "my file.xch");
  const std::vector<std::string_view> weekly = {"--csv", "weekly", "week1"};
  const CommandLine line = ParseCommandLine(weekly);
  EXPECT_EQ(line.CsvKind, "weekly");
  EXPECT_EQ(line.CsvDate, "week1");
  const std::vector<std::string_view> monthly = {"--csv", "monthly"};
  EXPECT_EQ(ParseCommandLine(monthly).Problem, "--csv takes weekly DATE or season, not \"monthly\"");
}

TEST(UsageText, NamesTheOptionsTheEnvironmentAndTheManualPage) {
  const std::string usage = UsageText();
  for (const char* word : {"--fill FILE", "--csv weekly DATE|season", "TOLVAR_PRINTER", "tolvar(1)"})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
}

TEST(ParseCommandLine, TheProblemNamesTheArgument) {
  // The valid option in front does not hide the unknown one, and the message quotes the unknown
  // one.
  const std::vector<std::string_view> args = {"--help", "--colour"};
  EXPECT_EQ(ParseCommandLine(args).Problem, "unknown argument \"--colour\"");
  // The message names the option without its "=2".
  const std::vector<std::string_view> valued = {"--version=2"};
  EXPECT_EQ(ParseCommandLine(valued).Problem, "--version takes no value");
}

}  // namespace
}  // namespace tolvar
