/*
 * Turns the program's arguments into a CommandLine and answers the ones that need no terminal.
 * Parsing goes through the words from left to right, looks each option up in one table and lets
 * the entry store its result; the first problem ends the parse with a refusal. The usage text
 * builds its option list from the same table. Answering writes a text, runs the CSV table, or
 * gives no status, which tells the caller to go on to the terminal.
 */
#include "menus/command_line.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "menus/csv_command.hpp"

#ifndef TOLVAR_VERSION
#error "TOLVAR_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace tolvar {

namespace {

struct Option {
  std::string_view Name;       // "--help"
  std::string_view ValueName;  // shown in the usage; empty for an option without a value
  std::string_view Help;       // one line for the usage
  // A plain function pointer, so the lambdas in the table cannot capture anything; all they change
  // is the line passed in.
  void (*Apply)(CommandLine& line, std::string_view value);
};

// The order here is the order of the options in the usage text.
constexpr Option kOptions[] = {
    {"--help", "", "show this text and end",
     [](CommandLine& line, std::string_view) { line.What = CommandLine::Action::Help; }},
    {"--version", "", "show the version and end",
     [](CommandLine& line, std::string_view) { line.What = CommandLine::Action::Version; }},
    {"--fill", "FILE", "fill in the picks of the exchange file FILE",
     [](CommandLine& line, std::string_view file) {
       line.What = CommandLine::Action::Fill;
       line.FillFile = file;
     }},
    // The date of weekly is the word after it (ParseCommandLine takes it).
    {"--csv", "weekly DATE|season", "print a day's results or the season as CSV",
     [](CommandLine& line, std::string_view kind) {
       line.What = CommandLine::Action::Csv;
       line.CsvKind = kind;
     }},
};

// Only the whole name matches, so a shortened "--he" is unknown and gives nullptr.
const Option* FindOption(std::string_view name) {
  for (const Option& option : kOptions)
    if (option.Name == name) return &option;
  return nullptr;
}

// Starts from a fresh CommandLine, so nothing stored by earlier options survives in a refusal.
CommandLine Refused(std::string problem) {
  CommandLine line;
  line.What = CommandLine::Action::Refuse;
  line.Problem = std::move(problem);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> value;
    // Splits at the first equals sign only: "--fill=a=b" gives the name --fill and the value a=b.
    // The optional keeps "--help=" (an empty value, refused below) apart from plain "--help".
    if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    const Option* option = FindOption(name);
    if (option == nullptr) return Refused("unknown argument \"" + std::string(args[i]) + "\"");
    // One table or one fill per run.
    const bool isTask = option->Name == "--fill" || option->Name == "--csv";
    // Looks at what the options before this one have set, so it must run before Apply overwrites
    // What.
    if (isTask && (line.What == CommandLine::Action::Fill || line.What == CommandLine::Action::Csv)) {
      return Refused(std::string(name) + " cannot be given with another --fill or --csv");
    }
    if (option->ValueName.empty()) {
      if (value) return Refused(std::string(name) + " takes no value");
    } else if (!value) {
      if (i + 1 == args.size()) return Refused(std::string(name) + " needs a " + std::string(option->ValueName));
      // The next word is taken as it stands, even one that begins with dashes, and the loop then
      // skips it.
      value = args[++i];
    }
    option->Apply(line, value.value_or(""));
    // The kind is known only after Apply has stored it, so the date is taken here. "--csv weekly
    // WEEK1" and "--csv=weekly WEEK1" both arrive with i on the word before the date.
    if (option->Name == "--csv") {
      if (line.CsvKind == "weekly") {
        if (i + 1 == args.size()) return Refused("--csv weekly needs the DATE of the day");
        line.CsvDate = args[++i];
      } else if (line.CsvKind != "season") {
        return Refused("--csv takes weekly DATE or season, not \"" + line.CsvKind + "\"");
      }
    }
  }
  return line;
}

std::string UsageText() {
  std::string text =
      "Usage: tolvar [OPTION]\n"
      "\n"
      "TOLVAR runs a football pool in the terminal: participants, game days with\n"
      "favorites and point spreads, picks, scores, and the weekly and year-to-date\n"
      "summaries. It needs a terminal of at least 80 x 25.\n"
      "\n"
      "Start it in the pool's folder, without an option: it reads and writes its files\n"
      "in the current directory.\n"
      "  players.fb  the participants\n"
      "  NAME.FB     one day file per game day, named by its date name (WEEK1.FB)\n"
      "  LPT1        the printouts, appended as text (print it with lp LPT1)\n"
      "  teams.col   the college teams, one per line (the installed list when the\n"
      "              folder has none)\n"
      "\n"
      "F10 leaves a screen; on the main menu it ends TOLVAR. Where the terminal keeps\n"
      "F10 for itself, type Escape and then 0 instead.\n"
      "\n"
      "Options:\n";
  auto left = [](const Option& option) {
    std::string text = "  " + std::string(option.Name);
    if (!option.ValueName.empty()) text += " " + std::string(option.ValueName);
    return text;
  };
  std::size_t width = 16;
  // The column fits the longest entry plus two blanks: "  --csv weekly DATE|season" has 26
  // characters, so the width becomes 28. The resize below therefore only pads and never cuts.
  for (const Option& option : kOptions) width = std::max(width, left(option).size() + 2);
  for (const Option& option : kOptions) {
    std::string line = left(option);
    line.resize(width, ' ');
    text += line + std::string(option.Help) + "\n";
  }
  text +=
      "\n"
      "TOLVAR_PRINTER, when set to a printer command (lp -d office), takes every\n"
      "printout instead of LPT1.\n"
      "\n"
      "The manual page tolvar(1) tells more: man tolvar\n";
  return text;
}

std::string VersionText() { return std::string("tolvar ") + TOLVAR_VERSION + "\n"; }

std::optional<int> AnswerCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err) {
  // Skips the program's name. With argc 0 the range is empty, which parses like a start without
  // options.
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
  return AnswerCommandLine(ParseCommandLine(args), out, err);
}

std::optional<int> AnswerCommandLine(const CommandLine& line, std::FILE* out, std::FILE* err) {
  // An answer that could not be written (standard output closed or on a
  // full disk) ends with status 1, as a failed command does.
  auto print = [](std::FILE* stream, const std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    // The flush matters because fwrite may only have filled the buffer; a full disk can show up
    // first here. It comes first in the condition so that it also runs after a short write.
    return std::fflush(stream) == 0 && written;
  };
  switch (line.What) {
    case CommandLine::Action::Run:
    case CommandLine::Action::Fill: return std::nullopt;
    case CommandLine::Action::Csv: {
      std::error_code ec;
      // The error_code overload keeps a failing lookup of the current directory from throwing; the
      // path is then empty.
      return RunCsvCommand(std::filesystem::current_path(ec), line.CsvKind, line.CsvDate, out, err);
    }
    case CommandLine::Action::Help: return print(out, UsageText()) ? 0 : 1;
    case CommandLine::Action::Version: return print(out, VersionText()) ? 0 : 1;
    // The result of print is not used: a refusal ends with 2 whether or not its text could be
    // written.
    case CommandLine::Action::Refuse: print(err, "tolvar: " + line.Problem + "\n\n" + UsageText()); return 2;
  }
  // Each enumerator returns above, so this is reached only by a value outside the enum.
  return 2;
}

}  // namespace tolvar
