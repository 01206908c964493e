// A printer command (TOLVAR_PRINTER, for instance "lp -d office"): every
// printout is piped whole to it instead of being appended to the printer
// file. The command is split into words here and started directly, so no
// shell reads the command or the printout; the printout goes to its
// standard input only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

class Host;
class Report;

class PrinterCommand {
 public:
  // The command's words are the text split at blanks and tabs; there is no
  // quoting. Blank text means no command.
  void Set(std::string_view commandText);
  bool IsSet() const { return !words_.empty(); }
  // The words joined by single blanks, for messages.
  std::string Text() const;

  // Runs the command with the report on its standard input (UTF-8 with the
  // form feeds, as the printer file gets it) and waits for it to end. What
  // the command writes itself is kept from the screen. False, with
  // LastError, when it could not be started, did not take the whole
  // printout, or ended with a non-zero status or by a signal.
  bool Send(Report& report);
  const std::string& LastError() const { return error_; }
  // The last line the command wrote itself when it failed ("" when none).
  const std::string& LastOutput() const { return output_; }

 private:
  std::vector<std::string> words_;
  std::string error_;
  std::string output_;
};

// Sends the report to the host's printer command and says so in a box;
// when the command fails, appends it to the printer file as without a
// command and the box says both. False when it reached neither.
bool PrintThroughCommand(Host& host, Report& report);

}  // namespace tolvar
